#include "borderedlabel.h"

#include "outline.h"

#include <QPainter>

namespace ui {

BorderedLabel::BorderedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , border_(palette().color(QPalette::Active, QPalette::WindowText))
{
    setContentsMargins(1, 1, 1, 1);
    setAccessibleDescription(text);
}

void BorderedLabel::setCaption(const QString &text)
{
    setText(text);
    setAccessibleDescription(text);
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
