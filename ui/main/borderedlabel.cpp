/*
 * Lets QLabel paint the text, then outlines the whole widget in a colour copied at construction,
 * before setTextColor() can change the palette.
 */
#include "borderedlabel.h"

#include "outline.h"

#include <QPainter>

namespace ui {

BorderedLabel::BorderedLabel(QWidget *parent)
    : QLabel(parent)
    , border_(palette().color(QPalette::Active, QPalette::WindowText))
{
    // Keeps the text off the outermost pixels, where paintEvent() draws the border.
    setContentsMargins(1, 1, 1, 1);
}

void BorderedLabel::setCaption(const QString &text, const QString &name)
{
    setText(text);
    setAccessibleName(name);
}

void BorderedLabel::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void BorderedLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    drawOutline(p, rect(), border_);
}

}  // namespace ui
