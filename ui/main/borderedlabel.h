// A label with a one-pixel border line in the window-text colour, whatever
// the colour of its own text: the message line and the three counters.
#pragma once

#include <QLabel>

namespace ui {

class BorderedLabel : public QLabel {
    Q_OBJECT

public:
    explicit BorderedLabel(const QString &text, QWidget *parent = nullptr);

    // Shows `text` and tells it to screen readers as the label's state.
    void setCaption(const QString &text);

    // Text colour; the border keeps the window-text colour.
    void setTextColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor border_;
};

}  // namespace ui
