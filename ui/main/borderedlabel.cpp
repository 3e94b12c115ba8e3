#include "borderedlabel.h"

#include "outline.h"

#include <QPainter>

namespace ui {

BorderedLabel::BorderedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , border_(palette().color(QPalette::Active, QPalette::WindowText))
{
    setContentsMargins(1, 1, 1, 1);
    setAccessibleName(text);
}

void BorderedLabel::setCaption(const QString &text)
{
    setText(text);
    setAccessibleName(meaning_.isEmpty() ? text : meaning_ + QLatin1Char(' ') + text);
}

void BorderedLabel::setMeaning(const QString &meaning)
{
    meaning_ = meaning;
    setCaption(text());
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
