// A label with a one-pixel border line in the window-text colour, whatever
// the colour of its own text: the message line and the three counters.
#pragma once

#include <QLabel>

namespace ui {

class BorderedLabel : public QLabel {
    Q_OBJECT

public:
    explicit BorderedLabel(const QString &text, QWidget *parent = nullptr);

    // Shows `text`; screen readers read the label's meaning, if it has
    // one, and then the text.
    void setCaption(const QString &text);
    // What the label's text counts ("Computer"), read before it.
    void setMeaning(const QString &meaning);

    // Text colour; the border keeps the window-text colour.
    void setTextColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor border_;
    QString meaning_;
};

}  // namespace ui
