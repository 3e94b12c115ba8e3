// The built-in pictures as plain pixels. Every picture is kept as XPM text
// compiled into the program (design/xpm/); nothing is read from a file at
// run time. Pictures that the windows show as the same picture are made
// from the same data. A front end turns them into its own bitmaps.
#pragma once

#include "design/look.h"

#include <cstdint>
#include <vector>

namespace design {

enum class Picture {
    X,          // the computer's mark: black cross, grey shadow
    O,          // the human's mark: yellow smiling face
    Vc,         // X in red: the computer's winning line
    Fel,        // O grinning: the human's winning line
    Inf,        // O with a straight mouth: the human's marks when beaten
    BoardIcon,  // yellow board with a finished game: window and program icon
    Picture1,   // the same board on silver, fully opaque
    CheckMark,  // the about window's icon
    Lettering,  // the about window's signature mark
};
inline constexpr int PictureCount = static_cast<int>(Picture::Lettering) + 1;

// What a screen reader says for a picture: a cell's content ("X", "winning
// X", "beaten O"), or the name of a picture box that shows it.
constexpr const char *spokenName(Picture picture)
{
    switch (picture) {
    case Picture::X:
        return "X";
    case Picture::O:
        return "O";
    case Picture::Vc:
        return "winning X";
    case Picture::Fel:
        return "winning O";
    case Picture::Inf:
        return "beaten O";
    case Picture::BoardIcon:
    case Picture::Picture1:
        return "Board picture";
    case Picture::CheckMark:
        return "Check-mark icon";
    case Picture::Lettering:
        break;
    }
    return "Signature lettering";
}

// A picture's pixels row by row from the top-left: a colour and a mask bit
// each. A transparent pixel's colour is black.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colour;
    std::vector<std::uint8_t> opaque;  // 1: drawn, 0: transparent

    Rgb colourAt(int x, int y) const { return colour[static_cast<std::size_t>(y * width + x)]; }
    bool opaqueAt(int x, int y) const { return opaque[static_cast<std::size_t>(y * width + x)] != 0; }
    friend bool operator==(const Image &, const Image &) = default;
};

// The picture, decoded on first use and kept for the rest of the run.
const Image &image(Picture picture);

// Decodes XPM text of one character per pixel whose colours are "#RRGGBB"
// or "None" (transparent). Throws std::invalid_argument on anything else.
Image decodeXpm(const char *const xpm[]);

// `image` with every opaque black pixel turned red: the winning cross from
// the computer's cross, so its shadow and transparent area cannot drift
// apart from X's.
Image blackToRed(Image image);

}  // namespace design
