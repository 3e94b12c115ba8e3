// Checks a screenshot of one window of the Windows program under Wine at a
// dpi, cut to the window's client area, against the design at that dpi:
// the fixed grounds and text colours where the design puts them, bold text
// bold, and the pictures pixel for pixel, filling their boxes as at 96 dpi:
// enlarged above 96 as an image is scaled without smoothing (Qt's own
// scaling gives the expected pixels). Above 96 dpi the message's line
// stands in the middle of its box. Prints what differs; exit status 1 if
// anything.
// usage: check_wine_shot DPI TttMain SHOT.png CELLS RRGGBB [FOCUSED]
//            CELLS: nine of . X O V F I (empty, X, O, Vc, Fel, Inf) for
//            T(1)..T(9); RRGGBB: the message's text colour; FOCUSED: the
//            cell (1..9) that shows the focus ring, none without it
//        check_wine_shot DPI TttAiuto SHOT.png
//        check_wine_shot DPI JTInfo SHOT.png pressed|released
#include "design/about_window.h"
#include "design/help_window.h"
#include "design/layout.h"
#include "design/main_window.h"
#include "design/pictures.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

int faults = 0;
int dpi = 96;

void expect(bool ok, const std::string &what, int x = -1, int y = -1)
{
    if (!ok && faults++ < 20)
        std::fprintf(stderr, "check_wine_shot: %s (at %d, %d)\n", what.c_str(), x, y);
}

QRgb rgb(design::Rgb c)
{
    return qRgb(c.red, c.green, c.blue);
}

std::string hex(QRgb c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", c & 0xffffffu);
    return text;
}

class Shot {
public:
    Shot(const char *file, const char *window)
        : image_(QImage(QString::fromLocal8Bit(file)).convertToFormat(QImage::Format_RGB32))
    {
        for (const design::WindowDesign &design : design::windows())
            if (std::strcmp(design.window.name, window) == 0)
                for (const design::LayoutRow &row : design::layoutRows(design, dpi))
                    rects_[row.control] = row.rect;
    }
    bool valid(const char *window) const
    {
        const auto size = rects_.find(window);
        return !image_.isNull() && size != rects_.end() && image_.width() == size->second.width
               && image_.height() == size->second.height;
    }
    QRgb at(int x, int y) const { return image_.pixel(x, y) | 0xff000000u; }
    const design::Pixels &rect(const char *control) const { return rects_.at(control); }

    // The colours inside the control's rectangle less `inset` pixels all
    // round, with how often each shows.
    std::map<QRgb, int> colours(const char *control, int inset) const
    {
        const design::Pixels &r = rect(control);
        std::map<QRgb, int> count;
        for (int y = r.y + inset; y < r.y + r.height - inset; ++y)
            for (int x = r.x + inset; x < r.x + r.width - inset; ++x)
                ++count[at(x, y)];
        return count;
    }

    // `picture` drawn from (x, y) over `ground`, clipped to `clip`: every
    // pixel of the clip is the picture's where it is opaque, else ground.
    void expectPicture(design::Picture picture, int x0, int y0, const design::Pixels &clip, QRgb ground,
                       const std::string &what) const
    {
        const QImage image = scaledPicture(picture);
        for (int y = clip.y; y < clip.y + clip.height; ++y)
            for (int x = clip.x; x < clip.x + clip.width; ++x) {
                const int px = x - x0, py = y - y0;
                const bool inside = px >= 0 && py >= 0 && px < image.width() && py < image.height();
                const QRgb want = inside && qAlpha(image.pixel(px, py)) ? image.pixel(px, py) | 0xff000000u : ground;
                expect(at(x, y) == want, what + ": " + hex(at(x, y)) + " instead of " + hex(want), x, y);
            }
    }

    // The 32 x 32 picture as the screen shows it at the dpi: its own size
    // up to 96 dpi, above it the dpi's share of 32 pixels, to the nearest.
    static QImage scaledPicture(design::Picture picture)
    {
        const design::Image &image = design::image(picture);
        QImage out(image.width, image.height, QImage::Format_ARGB32);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                out.setPixel(x, y, image.opaqueAt(x, y) ? rgb(image.colourAt(x, y)) : qRgba(0, 0, 0, 0));
        if (dpi <= 96)
            return out;
        const int width = static_cast<int>(std::lround(image.width * dpi / 96.0));
        const int height = static_cast<int>(std::lround(image.height * dpi / 96.0));
        return out.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

private:
    QImage image_;
    std::map<std::string, design::Pixels> rects_;
};

// Text drawn in `text` on `ground` with nothing between (bitmap text, no
// smoothing), and enough of it to read.
void expectCrispText(const Shot &shot, const char *control, int inset, QRgb ground, QRgb text)
{
    const auto colours = shot.colours(control, inset);
    for (const auto &[colour, count] : colours)
        expect(colour == ground || colour == text, std::string(control) + ": " + hex(colour) + " beside the ground "
                                                       + hex(ground) + " and text " + hex(text) + " ("
                                                       + std::to_string(count) + " pixels)");
    expect(colours.count(text) && colours.at(text) >= 20, std::string(control) + ": no text in " + hex(text));
}

// Bold text as the bitmap fonts make it: each stroke at least two pixels
// wide, so no pixel of the text stands alone in its row.
void expectBold(const Shot &shot, const char *control, QRgb text)
{
    const design::Pixels &r = shot.rect(control);
    int alone = 0, ink = 0;
    for (int y = r.y + 1; y < r.y + r.height - 1; ++y)
        for (int x = r.x + 1; x < r.x + r.width - 1; ++x)
            if (shot.at(x, y) == text) {
                ++ink;
                if (shot.at(x - 1, y) != text && shot.at(x + 1, y) != text)
                    ++alone;
            }
    expect(ink > 0 && alone == 0, std::string(control) + ": not bold, " + std::to_string(alone) + " of "
                                      + std::to_string(ink) + " text pixels one pixel wide");
}

// The text's rows in the middle of the box inside its border: as much
// room above as below, give or take a descender's few pixels.
void expectMiddle(const Shot &shot, const char *control, QRgb text)
{
    const design::Pixels &r = shot.rect(control);
    int top = r.y + r.height, bottom = -1;
    for (int y = r.y + 1; y < r.y + r.height - 1; ++y)
        for (int x = r.x + 1; x < r.x + r.width - 1; ++x)
            if (shot.at(x, y) == text)
                top = std::min(top, y), bottom = std::max(bottom, y);
    const int above = top - (r.y + 1), below = (r.y + r.height - 2) - bottom;
    expect(bottom >= 0 && std::abs(above - below) <= 4,
           std::string(control) + ": the text's rows leave " + std::to_string(above) + " pixels above and "
               + std::to_string(below) + " below",
           r.x, top);
}

void checkMain(const Shot &shot, const char *cells, QRgb messageColour, int focused)
{
    namespace m = design::main;
    expect(std::strlen(cells) == 9, "nine cells");
    const QRgb window = rgb(m::TttMain.ground.rgb);
    expect(shot.at(2, 2) == window, "the window's ground", 2, 2);
    expectCrispText(shot, m::Messaggio.name, 1, window, messageColour);
    expectBold(shot, m::Messaggio.name, messageColour);
    // At 96 dpi the line stands at the box's top as laid out.
    if (dpi > 96)
        expectMiddle(shot, m::Messaggio.name, messageColour);
    for (const design::Control &counter : {m::PC, m::PU, m::PP}) {
        expectCrispText(shot, counter.name, 1, rgb(counter.ground.rgb), rgb(counter.text.rgb));
        expectBold(shot, counter.name, rgb(counter.text.rgb));
    }
    // The board picture in the level frame, on the window's ground.
    const design::Pixels &board = shot.rect(m::Picture2.name);
    shot.expectPicture(design::Picture::BoardIcon, board.x, board.y, board, window, m::Picture2.name);

    const std::map<char, design::Picture> pictures{{'X', design::Picture::X},
                                                   {'O', design::Picture::O},
                                                   {'V', design::Picture::Vc},
                                                   {'F', design::Picture::Fel},
                                                   {'I', design::Picture::Inf}};
    for (int i = 1; i <= 9 && cells[i - 1]; ++i) {
        const design::Control &cell = m::T[static_cast<std::size_t>(i)];
        const design::Pixels &r = shot.rect(cell.name);
        const QRgb ground = rgb(cell.ground.rgb);
        // A later cell lies on top of this one where they overlap: one
        // pixel at 96 dpi, their shared border line, more at some dpis.
        const auto covered = [&](int x, int y) {
            for (int j = i + 1; j <= 9; ++j) {
                const design::Pixels &o = shot.rect(m::T[static_cast<std::size_t>(j)].name);
                if (x >= o.x && y >= o.y && x < o.x + o.width && y < o.y + o.height)
                    return true;
            }
            return false;
        };
        // The border line, then the picture from the inside corner.
        for (int x = r.x; x < r.x + r.width; ++x)
            for (int y : {r.y, r.y + r.height - 1})
                expect(covered(x, y) || shot.at(x, y) == qRgb(0, 0, 0), std::string(cell.name) + ": border line", x, y);
        const char c = cells[i - 1];
        expect(c == '.' || pictures.count(c), std::string("unknown cell ") + c);
        const QImage image = pictures.count(c) ? Shot::scaledPicture(pictures.at(c)) : QImage();
        // Inside the border: the picture from the inside corner on the
        // ground, and on the focused cell the ring's two outlines over it.
        const design::main::FocusRing &ring = m::CellFocusRing;
        for (int y = r.y + 1; y < r.y + r.height - 1; ++y)
            for (int x = r.x + 1; x < r.x + r.width - 1; ++x) {
                const int px = x - r.x - 1, py = y - r.y - 1;
                QRgb want = ground;
                if (px < image.width() && py < image.height() && qAlpha(image.pixel(px, py)))
                    want = image.pixel(px, py) | 0xff000000u;
                const int edge = std::min({x - r.x, y - r.y, r.x + r.width - 1 - x, r.y + r.height - 1 - y});
                if (i == focused && edge == ring.inset)
                    want = rgb(ring.outer);
                else if (i == focused && edge == ring.inset + 1)
                    want = rgb(ring.inner);
                expect(covered(x, y) || shot.at(x, y) == want,
                       std::string(cell.name) + " showing " + c + (i == focused ? " with the focus ring" : "") + ": "
                           + hex(shot.at(x, y)) + " instead of " + hex(want),
                       x, y);
            }
    }
}

void checkHelp(const Shot &shot)
{
    namespace h = design::help;
    // The list's left part, inside its border and away from the scroll
    // bar: white ground, black text, nothing between.
    const design::Pixels &r = shot.rect(h::lisAiuto.name);
    std::map<QRgb, int> colours;
    for (int y = r.y + 3; y < r.y + r.height - 3; ++y)
        for (int x = r.x + 3; x < r.x + r.width * 2 / 3; ++x)
            ++colours[shot.at(x, y)];
    const QRgb white = rgb(h::lisAiuto.ground.rgb), black = rgb(h::lisAiuto.text.rgb);
    for (const auto &[colour, count] : colours)
        expect(colour == white || colour == black, "help list: " + hex(colour) + " beside white and black");
    expect(colours[white] > colours[black] && colours[black] >= 100, "help list: white rows of black text");
    expect(shot.at(2, 2) == rgb(h::TttAiuto.ground.rgb), "the help window's ground", 2, 2);
}

void checkAbout(const Shot &shot, bool pressed)
{
    namespace a = design::about;
    const QRgb grey = rgb(a::JTInfo.ground.rgb), cyan = rgb(a::JTInfo.text.rgb);
    const design::Pixels &icon = shot.rect(a::JTIcona.name);
    shot.expectPicture(pressed ? design::Picture::Lettering : design::Picture::CheckMark, icon.x, icon.y, icon,
                       rgb(a::JTIcona.ground.rgb), pressed ? "the lettering" : "the check mark");

    // The signature: cyan on the window's grey, at the left edge, four
    // empty lines down; no cyan at all on the window's ground once
    // released.
    const auto onControl = [&](int x, int y) {
        for (const design::Control &c : a::Controls) {
            const design::Pixels &r = shot.rect(c.name);
            if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)
                return true;
        }
        return false;
    };
    const design::Pixels &window = shot.rect(a::JTInfo.name);
    int top = window.height, left = window.width, bottom = -1, right = -1, count = 0;
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x)
            if (!onControl(x, y) && shot.at(x, y) == cyan) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
                ++count;
            }
    if (!pressed) {
        expect(count == 0, "cyan while the icon is released", left, top);
        return;
    }
    expect(count >= 30, "the signature is printed", left, top);
    // Four empty lines of a 9.75-point font: 48 to 100 pixels at 96 dpi; the
    // bitmap fonts grow with the dpi by steps, up to its share.
    expect(top >= 4 * 12 && top <= 4 * 25 * dpi / 96, "the signature's line is four lines down", left, top);
    expect(left <= 8, "the signature starts at the left edge", left, top);
    std::set<QRgb> between;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (!onControl(x, y))
                between.insert(shot.at(x, y));
    for (QRgb colour : between)
        expect(colour == grey || colour == cyan, "signature: " + hex(colour) + " beside grey and cyan");
}

}  // namespace

int main(int argc, char *argv[])
{
    dpi = argc > 1 ? std::atoi(argv[1]) : 0;
    --argc, ++argv;
    const std::string window = argc > 2 && dpi >= 96 ? argv[1] : "";
    const bool usage = !((window == "TttMain" && (argc == 5 || argc == 6)) || (window == "TttAiuto" && argc == 3)
                         || (window == "JTInfo" && argc == 4));
    if (usage) {
        std::fprintf(stderr, "usage: check_wine_shot DPI TttMain SHOT.png CELLS RRGGBB [FOCUSED] | DPI TttAiuto "
                             "SHOT.png | DPI JTInfo SHOT.png pressed|released\n");
        return 2;
    }
    const Shot shot(argv[2], argv[1]);
    if (!shot.valid(argv[1])) {
        std::fprintf(stderr, "check_wine_shot: %s is not a picture of %s's client area at %d dpi\n", argv[2], argv[1],
                     dpi);
        return 1;
    }
    if (window == "TttMain")
        checkMain(shot, argv[3], qRgb(0, 0, 0) | static_cast<QRgb>(std::strtoul(argv[4], nullptr, 16)),
                  argc == 6 ? std::atoi(argv[5]) : 0);
    else if (window == "TttAiuto")
        checkHelp(shot);
    else
        checkAbout(shot, std::strcmp(argv[3], "pressed") == 0);
    if (faults)
        std::fprintf(stderr, "check_wine_shot: %d faults in %s\n", faults, argv[2]);
    return faults ? 1 : 0;
}
