// Build-time tool of the Windows build: writes the board icon as one .ico
// file holding every size the program's icon resource offers, made by the
// same rules as the desktop icons (assets/icon_sizes.h). Plain C++: the
// cross build compiles it for the machine that builds, without Qt.
// Usage: ttt_export_ico <file.ico> <size>...
//
// Each entry is an uncompressed bitmap followed by its AND mask, the form
// every Windows version reads at every size (256 included): palette
// indices where the picture's colours fit in 16 or 256, BGRA otherwise;
// the mask says what is drawn.
#include "assets/icon_sizes.h"
#include "design/pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes &out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(Bytes &out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The picture's opaque colours, in their first order of appearance.
std::vector<design::Rgb> paletteOf(const design::Image &picture)
{
    std::vector<design::Rgb> palette;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.opaqueAt(x, y)
                && std::find(palette.begin(), palette.end(), picture.colourAt(x, y)) == palette.end())
                palette.push_back(picture.colourAt(x, y));
    return palette;
}

// Bits per pixel of an entry: a palette of 16 or 256 colours where the
// picture's colours fit, so that the large sizes cost a quarter or an
// eighth of their 32-bit size; 32 bits (BGRA) otherwise.
int bitsFor(const design::Image &picture)
{
    const std::size_t colours = paletteOf(picture).size();
    return colours <= 16 ? 4 : colours <= 256 ? 8 : 32;
}

// One icon entry: BITMAPINFOHEADER (its height counts the colour rows and
// the mask rows), the palette, the colour rows bottom-up (palette indices,
// or BGRA), then the mask rows bottom-up, one bit per pixel (1:
// transparent); every row padded to 32 bits.
Bytes iconEntry(const design::Image &picture)
{
    const int n = picture.width;
    const int bits = bitsFor(picture);
    std::vector<design::Rgb> palette = paletteOf(picture);
    const std::size_t paletteSize = bits <= 8 ? std::size_t{1} << bits : 0;
    palette.resize(paletteSize, design::Rgb{0, 0, 0});
    const int colourRowBytes = (n * bits + 31) / 32 * 4;
    const int maskRowBytes = (n + 31) / 32 * 4;
    const auto colourBytes = static_cast<std::uint32_t>(colourRowBytes * n);
    const auto maskBytes = static_cast<std::uint32_t>(maskRowBytes * n);
    Bytes out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(n));
    put32(out, static_cast<std::uint32_t>(2 * n));
    put16(out, 1);  // planes
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);  // BI_RGB
    put32(out, colourBytes + maskBytes);
    put32(out, 0);  // resolution
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(paletteSize));
    put32(out, 0);
    for (const design::Rgb &c : palette)
        out.insert(out.end(), {c.blue, c.green, c.red, 0});
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(colourRowBytes), 0);
        for (int x = 0; x < n; ++x) {
            const bool drawn = picture.opaqueAt(x, y);
            const design::Rgb c = drawn ? picture.colourAt(x, y) : design::Rgb{0, 0, 0};
            if (bits == 32) {
                const auto at = static_cast<std::size_t>(x * 4);
                row[at] = c.blue;
                row[at + 1] = c.green;
                row[at + 2] = c.red;
                row[at + 3] = drawn ? 0xff : 0;
                continue;
            }
            // A transparent pixel takes index 0; the mask hides it.
            const auto index =
                drawn ? static_cast<unsigned>(std::find(palette.begin(), palette.end(), c) - palette.begin()) : 0u;
            if (bits == 8)
                row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(index);
            else
                row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(maskRowBytes), 0);
        for (int x = 0; x < n; ++x) {
            if (!picture.opaqueAt(x, y))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// ICONDIR, one ICONDIRENTRY per picture (a width or height of 256 is
// written as 0), then the entries themselves.
Bytes iconFile(const std::vector<design::Image> &pictures)
{
    std::vector<Bytes> entries;
    for (const design::Image &p : pictures)
        entries.push_back(iconEntry(p));
    Bytes out;
    put16(out, 0);
    put16(out, 1);  // icon, not cursor
    put16(out, static_cast<unsigned>(pictures.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto side = static_cast<std::uint8_t>(pictures[i].width & 0xff);
        const int bits = bitsFor(pictures[i]);
        const auto colours = static_cast<std::uint8_t>(bits == 4 ? 16 : 0);  // 0: none, or 256
        out.insert(out.end(), {side, side, colours, 0});
        put16(out, 1);
        put16(out, static_cast<unsigned>(bits));
        put32(out, static_cast<std::uint32_t>(entries[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(entries[i].size());
    }
    for (const Bytes &e : entries)
        out.insert(out.end(), e.begin(), e.end());
    return out;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <file.ico> <size>...\n", argv[0]);
        return 2;
    }
    const design::Image &icon = design::image(design::Picture::BoardIcon);
    std::vector<design::Image> pictures;
    for (int i = 2; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        std::optional<design::Image> p = n <= 256 ? assets::iconAtSize(icon, n) : std::nullopt;
        if (!p) {
            std::fprintf(stderr, "%s: no icon rule for size %s (or above 256)\n", argv[0], argv[i]);
            return 2;
        }
        pictures.push_back(std::move(*p));
    }
    const Bytes bytes = iconFile(pictures);
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
