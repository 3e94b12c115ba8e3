#include "classicframe.h"

#include "outline.h"
#include "ui/colours.h"

#include <QPainter>

namespace ui {

ClassicFrame::ClassicFrame(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{}

void ClassicFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int lineTop = fm.height() / 2;
    const QRect box = rect().adjusted(0, lineTop, 0, 0);

    // Etched line: dark grey, with a white line one pixel right and below.
    drawOutline(p, box.adjusted(1, 1, 0, 0), colours::White);
    drawOutline(p, box.adjusted(0, 0, -1, -1), colours::DarkGrey);

    // The caption interrupts the top line, on the frame's own ground.
    const int textLeft = 8;
    const QRect textRect(textLeft, 0, fm.horizontalAdvance(title()) + 2, fm.height());
    p.fillRect(textRect, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace ui
