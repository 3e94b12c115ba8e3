// Pixel comparison for the tests that check drawing to the pixel: a failure
// names the first pixel that differs.
#pragma once

#include <QImage>
#include <QString>

namespace testimage {

// Where `shown` first differs from `expected` (both RGB32), as "x, y:
// shown instead of expected"; empty where the two are the same.
inline QString firstDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("%1 x %2 instead of %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("%1, %2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

}  // namespace testimage
