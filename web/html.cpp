/*
 * Turns design records and raw text into the HTML and CSS fragments that the page's writers join
 * together. Text passes through escaped one character at a time, and the caption functions settle
 * the '&' access-key marks first. styleOf gathers a control's place, colours, font and alignment
 * into one inline style through colourCss and fontCss. Nothing here keeps state, so calls may come
 * in any order.
 */
#include "web/html.h"

#include "web/page_facts.h"
#include "web/page_font.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace web {

std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// An '&' underlines the character after it, and a doubled one stands for itself: "&Start" gives
// "<u>S</u>tart", "A && B" gives "A &amp;amp; B".
std::string captionHtml(const char *caption)
{
    std::string out;
    for (const char *c = caption; *c; ++c) {
        // The c[1] test keeps the loop from stepping onto the terminator: a lone '&' at the end is
        // written as text.
        if (*c == '&' && c[1]) {
            ++c;
            if (*c != '&') {
                out += "<u>" + escaped(std::string_view(c, 1)) + "</u>";
                continue;
            }
        }
        out += escaped(std::string_view(c, 1));
    }
    return out;
}

std::string plainCaption(const char *caption)
{
    std::string out;
    for (const char *c = caption; *c; ++c)
        if (*c != '&' || c[1] == '&')
            out += *c;
    return out;
}

int fontPixels(double points)
{
    // CSS has 96 pixels to the inch and type 72 points: 8 points make 10.67, so 11 pixels.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

std::string fontCss(const design::Font &font)
{
    // The page's own face draws every record: the design's faces are
    // nowhere but on old Windows, and a system's sans-serif face would
    // change the captions' widths.
    return std::string(font.bold ? "bold " : "") + (font.italic ? "italic " : "")
           + std::to_string(fontPixels(font.points)) + "px '" + PageFace + "', sans-serif";
}

std::string colourCss(const design::Colour &colour)
{
    switch (colour.source) {
    case design::Colour::Source::Fixed:
        return cssColour(colour.rgb);
    case design::Colour::Source::WindowText:
        return "#000000";
    case design::Colour::Source::Toolkit:
        break;
    }
    return "";
}

// The style ends without a semicolon, so a caller adds further declarations starting with ';', and
// a later color overrides this one.
std::string styleOf(const design::Control &control)
{
    const design::Pixels r = control.place.pixels();
    std::string style = "left:" + std::to_string(r.x) + "px;top:" + std::to_string(r.y)
                        + "px;width:" + std::to_string(r.width) + "px;height:" + std::to_string(r.height) + "px";
    // A Toolkit colour has no CSS value in colourCss, so the declaration is left out.
    if (control.text.source != design::Colour::Source::Toolkit)
        style += ";color:" + colourCss(control.text);
    if (control.ground.isFixed())
        style += ";background-color:" + colourCss(control.ground);
    if (control.font)
        style += ";font:" + fontCss(*control.font);
    if (control.align != design::Align::Left)
        style += control.align == design::Align::Centre ? ";text-align:center" : ";text-align:right";
    return style;
}

bool named(const design::Control &control, const design::Control &as)
{
    // Compares the names' characters, not their addresses.
    return std::strcmp(control.name, as.name) == 0;
}

std::string dataUrl(std::string_view mime, std::string_view bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out = "data:" + std::string(mime) + ";base64,";
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The unsigned cast keeps bytes from 0x80 up from spreading sign bits over the group.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left > 1)
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2)
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += digits[(group >> 18) & 63];
        out += digits[(group >> 12) & 63];
        // '=' fills the places of absent bytes: the single byte "M" becomes "TQ==".
        out += left > 1 ? digits[(group >> 6) & 63] : '=';
        out += left > 2 ? digits[group & 63] : '=';
    }
    return out;
}

}  // namespace web
