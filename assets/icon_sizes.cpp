/*
 * Maps each pixel of the requested picture back to one icon pixel, or to none. iconAtSize() picks
 * the mapping by size and resampled() carries it out, so colours are copied and never blended.
 */
#include "assets/icon_sizes.h"

#include "assets/icon_reductions.h"

#include <cstddef>
#include <functional>

namespace {

constexpr int IconSize = assets::IconReductionFrom;

// An n x n picture whose pixel (x, y) is the icon's pixel `from(x, y)`, or
// transparent where that gives nothing.
design::Image resampled(const design::Image &icon, int n, const std::function<std::optional<int>(int, int)> &from)
{
    // The pixels are appended row by row, the same order that index() below assumes for the icon.
    design::Image out{n, n, {}, {}};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const std::optional<int> at = from(x, y);
            out.colour.push_back(at ? icon.colour[static_cast<std::size_t>(*at)] : design::Rgb{0, 0, 0});
            out.opaque.push_back(at ? icon.opaque[static_cast<std::size_t>(*at)] : 0);
        }
    }
    return out;
}

}  // namespace

namespace assets {

std::optional<design::Image> iconAtSize(const design::Image &icon, int n)
{
    // Column 3 of row 2 is 2 * 32 + 3 = 67.
    const auto index = [](int x, int y) { return std::optional<int>(y * IconSize + x); };
    if (icon.width != IconSize || icon.height != IconSize || n < 1)
        return std::nullopt;
    if (n == IconSize)
        return icon;
    if (n % IconSize == 0) {
        // At 64, k is 2: output columns 6 and 7 both read icon column 3.
        const int k = n / IconSize;
        return resampled(icon, n, [&](int x, int y) { return index(x / k, y / k); });
    }
    if (n > IconSize) {
        // At 48 the margin is 8, so columns 8 to 39 show the icon; an odd difference leaves the
        // extra line at the right and bottom.
        const int margin = (n - IconSize) / 2;
        return resampled(icon, n, [&](int x, int y) -> std::optional<int> {
            const int ix = x - margin;
            const int iy = y - margin;
            if (ix < 0 || iy < 0 || ix >= IconSize || iy >= IconSize)
                return std::nullopt;
            return index(ix, iy);
        });
    }
    for (const IconReduction &r : IconReductions) {
        if (r.size == n)
            return resampled(icon, n, [&](int x, int y) {
                // At 16, output pixel (3, 3) reads icon column 6, row 7.
                return index(r.columns[static_cast<std::size_t>(x)], r.rows[static_cast<std::size_t>(y)]);
            });
    }
    return std::nullopt;
}

}  // namespace assets
