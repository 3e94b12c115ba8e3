/*
 * Turns XPM text into arrays of colours and mask bits. The first call of image decodes every
 * source, makes the red cross from the finished X and keeps the results in a static array; later
 * calls only index it. decodeXpm reads the header first, since its counts tell where the colour
 * lines end and how many pixel rows follow. Malformed text raises std::invalid_argument.
 */
#include "design/pictures.h"

#include "design/colours.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

#include "design/xpm/board_icon.xpm"
#include "design/xpm/check_mark.xpm"
#include "design/xpm/fel.xpm"
#include "design/xpm/inf.xpm"
#include "design/xpm/lettering.xpm"
#include "design/xpm/o.xpm"
#include "design/xpm/picture1.xpm"
#include "design/xpm/x.xpm"

// The XPM data of each picture, in the order of design::Picture. Vc has
// none of its own: it is X with its black turned red.
constexpr std::array<const char *const *, design::PictureCount> Sources{
    x_xpm, o_xpm, nullptr, fel_xpm, inf_xpm, board_icon_xpm, picture1_xpm, check_mark_xpm, lettering_xpm,
};

// Takes either letter case: 'c' and 'C' both give 12.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::invalid_argument(std::string("XPM: not a hex digit: ") + c);
}

// The flag is kept apart from the colour because "None" and "#000000" both store black.
struct Entry {
    bool opaque;
    design::Rgb rgb;
};

// "#RRGGBB" or "None".
Entry colourValue(std::string_view value)
{
    if (value == "None" || value == "none")
        return {false, design::colours::Black};
    if (value.size() != 7 || value[0] != '#')
        throw std::invalid_argument("XPM: colour is not #RRGGBB or None: " + std::string(value));
    // Reads two digits from index `at`; the length check above keeps both in range. "#C08000"
    // gives 192, 128 and 0.
    auto byte = [&](std::size_t at) {
        return static_cast<std::uint8_t>(hexDigit(value[at]) * 16 + hexDigit(value[at + 1]));
    };
    return {true, {byte(1), byte(3), byte(5)}};
}

// The words of `text`, split at blanks and tabs.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        // For the last word find_first_of returns npos, which min cuts to the text's length.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// A whole word as a number; false when it is not one.
bool numberOf(std::string_view word, int &number)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character that does not fit, so "32x" parses as 32 and only
    // the end check rejects it. `number` may then have changed despite the false result.
    return error == std::errc{} && end == word.data() + word.size();
}

}  // namespace

namespace design {

// The array carries no length, so it must hold 1 + colours + height strings, as its own header
// announces.
Image decodeXpm(const char *const xpm[])
{
    // No stream: a stream would bring the whole locale machinery into
    // every program that shows a picture.
    const std::vector<std::string_view> header = wordsOf(xpm[0]);
    int width = 0;
    int height = 0;
    int colours = 0;
    int perPixel = 0;
    // The size test comes first so that the four indexed words exist. Further header words are
    // ignored.
    if (header.size() < 4 || !numberOf(header[0], width) || !numberOf(header[1], height)
        || !numberOf(header[2], colours) || !numberOf(header[3], perPixel) || width <= 0 || height <= 0 || colours <= 0)
        throw std::invalid_argument(std::string("XPM: bad header: ") + xpm[0]);
    if (perPixel != 1)
        throw std::invalid_argument("XPM: only one character per pixel is read");

    std::array<Entry, 256> key{};
    // Tells a listed character from an unlisted one, whose zeroed key entry would otherwise pass
    // as transparent black.
    std::array<bool, 256> known{};
    for (int i = 1; i <= colours; ++i) {
        // "<char> c <value>"
        const std::string_view line(xpm[i]);
        // The key character is cut off before splitting because it may itself be a blank: "  c
        // None" gives the key ' ' and the words "c" and "None". An empty line is passed as it is,
        // since substr(1) would throw std::out_of_range.
        const std::vector<std::string_view> fields = wordsOf(line.empty() ? line : line.substr(1));
        if (line.empty() || fields.size() < 2 || fields[0] != "c")
            throw std::invalid_argument("XPM: bad colour line: " + std::string(line));
        const std::string value(fields[1]);
        // Plain char may be signed, and a negative value must not index the tables. A character
        // listed twice keeps its last colour.
        const auto letter = static_cast<unsigned char>(line[0]);
        key[letter] = colourValue(value);
        known[letter] = true;
    }

    Image image;
    image.width = width;
    image.height = height;
    image.colour.reserve(static_cast<std::size_t>(width * height));
    image.opaque.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        // Rows follow the header and the colour lines: with 5 colours, row 0 is xpm[6].
        const std::string_view row(xpm[1 + colours + y]);
        if (row.size() != static_cast<std::size_t>(width))
            throw std::invalid_argument("XPM: row " + std::to_string(y) + " is not " + std::to_string(width) + " wide");
        for (const char c : row) {
            const auto letter = static_cast<unsigned char>(c);
            if (!known[letter])
                throw std::invalid_argument(std::string("XPM: pixel of no colour: ") + c);
            image.colour.push_back(key[letter].rgb);
            image.opaque.push_back(key[letter].opaque ? 1 : 0);
        }
    }
    return image;
}

// Works on its own copy, so the caller's picture stays as it was. The mask is tested too because
// transparent pixels are also stored as black.
Image blackToRed(Image image)
{
    for (std::size_t i = 0; i < image.colour.size(); ++i)
        if (image.opaque[i] && image.colour[i] == colours::Black)
            image.colour[i] = colours::Red;
    return image;
}

// If decoding throws, the static stays uninitialised and the next call tries again.
const Image &image(Picture picture)
{
    // Decoded together the first time one is asked for.
    static const std::array<Image, PictureCount> images = [] {
        std::array<Image, PictureCount> all;
        for (std::size_t i = 0; i < Sources.size(); ++i)
            if (Sources[i])
                all[i] = decodeXpm(Sources[i]);
        // Must follow the loop: it copies the decoded X into the slot that the null source left
        // empty.
        all[static_cast<std::size_t>(Picture::Vc)] = blackToRed(all[static_cast<std::size_t>(Picture::X)]);
        return all;
    }();
    return images[static_cast<std::size_t>(picture)];
}

}  // namespace design
