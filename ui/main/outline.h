// One-pixel outlines drawn as filled strips: exact at any screen scale,
// where a pen-drawn rectangle may land half a pixel off its edge.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace ui {

inline void drawOutline(QPainter &p, const QRect &r, const QColor &color)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

}  // namespace ui
