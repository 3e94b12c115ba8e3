// The vocabulary in which the program's windows are described: places in
// twips, colours, font records and the kinds of control. Plain data that
// any front end can read; nothing here draws.
#pragma once

#include <cstdint>

namespace design {

// Twips to pixels at `dpi` dots per inch (1440 twips an inch: fifteen
// twips a pixel at 96), rounded to the nearest pixel, a half up.
constexpr int px(int twips, int dpi = 96)
{
    return (twips * dpi + 720) / 1440;
}

static_assert(px(15) == 1 && px(495) == 33 && px(4065) == 271 && px(4305) == 287);
static_assert(px(495, 144) == 50 && px(4065, 144) == 407 && px(4305, 192) == 574);

// A rectangle in pixels.
struct Pixels {
    int x;
    int y;
    int width;
    int height;
    friend constexpr bool operator==(const Pixels &, const Pixels &) = default;
};

// A rectangle in twips: a control's from the top-left corner of its
// window's inside area (or of its frame, for a control inside a frame); a
// window's gives its place on the screen and the size of its inside area.
struct Twips {
    int left;
    int top;
    int width;
    int height;

    constexpr Pixels pixels(int dpi = 96) const
    {
        return {px(left, dpi), px(top, dpi), px(width, dpi), px(height, dpi)};
    }
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A colour as a window states it: fixed, the user's scheme's text colour in
// windows, or whatever the toolkit gives that kind of control.
struct Colour {
    enum class Source { Toolkit, Fixed, WindowText };
    Source source = Source::Toolkit;
    Rgb rgb{};

    constexpr bool isFixed() const { return source == Source::Fixed; }
    friend constexpr bool operator==(const Colour &, const Colour &) = default;
};

constexpr Colour fixed(Rgb rgb)
{
    return {Colour::Source::Fixed, rgb};
}

inline constexpr Colour ToolkitColour{};
inline constexpr Colour WindowText{Colour::Source::WindowText, {}};

// A font as the windows name it; a front end draws a face it lacks with the
// nearest face of the same size and weight.
struct Font {
    const char *face;
    double points;
    bool bold;
    bool italic;
};

enum class Kind { PictureBox, Label, Frame, OptionButton, CommandButton, ListBox };

enum class Align { Left, Centre, Right };

// One control. `caption` carries '&' before its access key; `frame` names
// the frame the control lies in (nullptr: the window's inside area); a null
// `font` is the window's font.
struct Control {
    Kind kind;
    const char *name;
    Twips place;
    const char *caption = "";
    const char *frame = nullptr;
    Colour text = ToolkitColour;
    Colour ground = ToolkitColour;
    const Font *font = nullptr;
    Align align = Align::Left;
    bool border = false;
};

// A window: its name, its caption (the title), its place and inside size,
// and the colours and font its controls take unless they name their own.
struct Window {
    const char *name;
    const char *caption;
    Twips place;
    Colour ground;
    Colour text;
    const Font *font;
};

}  // namespace design
