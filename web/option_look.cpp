/*
 * Draws the option button's round box as a small picture, in any mix of chosen and enabled. One
 * character map holds the shape for all four states; optionBox walks it row by row and turns each
 * letter into a colour, with only the inside and the dot depending on the state.
 */
#include "web/option_look.h"

#include "design/colours.h"

#include <array>
#include <string_view>

namespace web {

namespace {

// s: shadow, k: dark shadow, w: highlight, l: light, i: the inside, o: the
// dot, '.': transparent.
// clang-format off
constexpr std::array<std::string_view, OptionBoxSize> Box{
    "....ssss....",
    "..sskkkkss..",
    ".sskiiiiklw.",
    ".skiiiiiilw.",
    "skiiiooiiilw",
    "skiiooooiilw",
    "skiiooooiilw",
    "skiiiooiiilw",
    ".skiiiiiilw.",
    ".wwliiiilww.",
    "..wwllllww..",
    "....wwww....",
};
// clang-format on
static_assert(Box[0].size() == OptionBoxSize && Box[11].size() == OptionBoxSize);

}  // namespace

design::Image optionBox(bool chosen, bool enabled)
{
    using namespace design::colours;
    const design::Rgb inside = enabled ? White : LightGrey;
    // An unchosen box gives the dot the colour of the inside, so it disappears without a second
    // map.
    const design::Rgb dot = chosen ? (enabled ? Black : DarkGrey) : inside;
    design::Image image{OptionBoxSize, OptionBoxSize, {}, {}};
    for (std::string_view row : Box)
        for (char c : row) {
            const design::Rgb colour = c == 's'   ? DarkGrey
                                       : c == 'k' ? Black
                                       : c == 'w' ? White
                                       : c == 'l' ? LightGrey
                                       : c == 'i' ? inside
                                       : c == 'o' ? dot
                                                  : design::Rgb{};
            image.colour.push_back(colour);
            // Transparent pixels push a colour too, which keeps both lists at one entry per pixel,
            // in the same order.
            image.opaque.push_back(c == '.' ? 0 : 1);
        }
    return image;
}

}  // namespace web
