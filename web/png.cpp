/*
 * Writes a picture as a palette PNG in memory. png() makes one pass over the pixels, building the
 * palette and the rows of indices together, then wraps header, palette, alpha and compressed rows
 * in chunks. The order of the chunks matters: the palette and its alpha must stand before the
 * image data.
 */
#include "web/png.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace web {

namespace {

// The CRC-32 that PNG asks for, over `bytes` from index `from` to the end. The table holds the
// effect of each byte value, worked out bit by bit on the first call.
std::uint32_t crc32(const std::string &bytes, std::size_t from)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Most significant byte first, whatever the machine's own order: 12 becomes 00 00 00 0c.
void bigEndian(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

void chunk(std::string &out, const char *type, const std::string &data)
{
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts after the four
    // length bytes.
    const std::size_t start = out.size();
    out += type;
    out += data;
    bigEndian(out, crc32(out, start));
}

// zlib data of `raw`, compressed as tightly as zlib can.
std::string compressed(const std::string &raw)
{
    // The buffer starts at zlib's upper bound for this input; compress2 sets `size` to the bytes
    // really written, and the string is cut to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        throw std::runtime_error("zlib could not compress a picture");
    out.resize(size);
    return out;
}

}  // namespace

std::string png(const design::Image &image)
{
    // Entry 0 is transparent; the picture's colours follow as they come.
    std::vector<design::Rgb> palette{{0, 0, 0}};
    std::string rows;
    for (int y = 0; y < image.height; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < image.width; ++x) {
            std::size_t index = 0;
            if (image.opaqueAt(x, y)) {
                const design::Rgb colour = image.colourAt(x, y);
                // The search starts at 1, so an opaque black pixel gets its own entry and never
                // falls on the transparent entry 0, which is black too.
                index = 1;
                while (index < palette.size() && !(palette[index] == colour))
                    ++index;
                if (index == palette.size())
                    palette.push_back(colour);
            }
            // An index must fit one byte: 255 opaque colours fill entries 1 to 255, and the next
            // would get 256.
            if (index > 255)
                throw std::invalid_argument("a picture of more than 256 colours");
            rows += static_cast<char>(index);
        }
    }

    std::string header;
    bigEndian(header, static_cast<std::uint32_t>(image.width));
    bigEndian(header, static_cast<std::uint32_t>(image.height));
    header += {'\x08', '\x03', '\0', '\0', '\0'};  // 8-bit palette indices, no interlace
    std::string colours, alpha{'\0'};
    for (const design::Rgb &rgb : palette)
        colours += {static_cast<char>(rgb.red), static_cast<char>(rgb.green), static_cast<char>(rgb.blue)};
    // Entry 0 keeps alpha 0 and the rest become opaque: a palette of three gives 00 ff ff.
    alpha.resize(palette.size(), '\xff');

    std::string out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", header);
    chunk(out, "PLTE", colours);
    chunk(out, "tRNS", alpha);
    chunk(out, "IDAT", compressed(rows));
    chunk(out, "IEND", "");
    return out;
}

}  // namespace web
