// A label with a one-pixel border line in the window-text colour, whatever
// the colour of its own text: the message line and the three counters.
#pragma once

#include <QLabel>

namespace ui {

class BorderedLabel : public QLabel {
    Q_OBJECT

public:
    // Empty until setCaption() gives it a text.
    explicit BorderedLabel(QWidget *parent = nullptr);

    // Shows `text`; screen readers read `name` ("Computer 1" for a
    // counter showing "1").
    void setCaption(const QString &text, const QString &name);

    // Text colour; the border keeps the window-text colour.
    void setTextColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor border_;
};

}  // namespace ui
