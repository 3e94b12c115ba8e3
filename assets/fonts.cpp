#include "fonts.h"

namespace assets {

QFont msSansSerif(qreal pointSize, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(SansFace));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont systemFont()
{
    return msSansSerif(9.75, true);
}

}  // namespace assets
