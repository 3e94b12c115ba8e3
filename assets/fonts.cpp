/*
 * Builds a QFont in SansFace from a design font's size and style.
 */
#include "fonts.h"

namespace assets {

QFont font(const design::Font &font)
{
    QFont qfont(QString::fromLatin1(SansFace));
    qfont.setPointSizeF(font.points);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    return qfont;
}

}  // namespace assets
