// Checks a screenshot of the web page's main window, cut to its inside
// area, at a device pixel ratio (1, 2, 3) against the design: the window's
// ground, the cells' border lines, and the pictures pixel for pixel from
// the cells' inside corner, each pixel of the design a square of SCALE
// device pixels, as on the board icon; a keyboard-focused cell's ring; the
// message's and counters' text in their colours on their grounds, where
// the browser's smoothing of the text may blend the two but bring no
// other colour; the option buttons' classic round boxes, crisp, with the
// dot on the chosen ones only. Prints what differs; exit status 1 if
// anything.
// usage: check_web_shot SCALE SHOT.png CELLS RRGGBB OPTIONS [FOCUSED]
//            CELLS: nine of . X O V F I (empty, X, O, Vc, Fel, Inf) for
//            T(1)..T(9); RRGGBB: the message's text colour; OPTIONS: the
//            chosen turn and level, two digits, and L when the choices
//            are locked ("21", "13L"); FOCUSED: the cell (1..9) that
//            shows the focus ring
#include "design/layout.h"
#include "design/main_window.h"
#include "design/pictures.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

namespace dm = design::main;

int faults = 0;
int scale = 1;

void expect(bool ok, const std::string &what, int x = -1, int y = -1)
{
    if (!ok && faults++ < 20)
        std::fprintf(stderr, "check_web_shot: %s (at %d, %d)\n", what.c_str(), x, y);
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
    explicit Shot(const char *file)
        : image_(QImage(QString::fromLocal8Bit(file)).convertToFormat(QImage::Format_RGB32))
    {
        for (const design::LayoutRow &row : design::layoutRows(design::windowDesign(dm::TttMain)))
            rects_[row.control] = {row.rect.x * scale, row.rect.y * scale, row.rect.width * scale,
                                   row.rect.height * scale};
    }
    bool valid() const
    {
        const design::Pixels &window = rects_.at(dm::TttMain.name);
        return image_.width() == window.width && image_.height() == window.height;
    }
    QSize size() const { return image_.size(); }
    QRgb at(int x, int y) const { return image_.pixel(x, y) | 0xff000000u; }
    const design::Pixels &rect(const char *control) const { return rects_.at(control); }

private:
    QImage image_;
    std::map<std::string, design::Pixels> rects_;
};

// The design's pixel under device pixel (x, y) of a picture drawn from
// (x0, y0): opaque or not, and its colour.
bool picturePixel(design::Picture picture, int x, int y, QRgb &colour)
{
    const design::Image &image = design::image(picture);
    const int px = x / scale, py = y / scale;
    if (x < 0 || y < 0 || px >= image.width || py >= image.height || !image.opaqueAt(px, py))
        return false;
    colour = rgb(image.colourAt(px, py));
    return true;
}

// Text in `text` on `ground` inside the control's border: every pixel the
// ground, the text colour, or a blend of the two; enough pixels mostly of
// the text colour to read.
void expectText(const Shot &shot, const design::Control &control, QRgb ground, QRgb text)
{
    const design::Pixels &r = shot.rect(control.name);
    int ink = 0, foreign = 0;
    for (int y = r.y + scale; y < r.y + r.height - scale; ++y)
        for (int x = r.x + scale; x < r.x + r.width - scale; ++x) {
            const QRgb c = shot.at(x, y);
            // On the line from the ground to the text colour, channel by
            // channel, at one share t of the way.
            double share = -1;
            bool blend = true;
            for (int shift : {16, 8, 0}) {
                const int g = (ground >> shift) & 0xff, t = (text >> shift) & 0xff, v = (c >> shift) & 0xff;
                if (g == t) {
                    blend = blend && std::abs(v - g) <= 8;
                    continue;
                }
                const double s = static_cast<double>(v - g) / (t - g);
                blend = blend && s >= -0.05 && s <= 1.05 && (share < 0 || std::abs(s - share) <= 0.12);
                share = std::max(share, s);
            }
            // Mostly the text colour: a pixel of a stroke.
            if (blend && share >= 0.6)
                ++ink;
            if (!blend && foreign++ < 3)
                expect(false,
                       std::string(control.name) + ": " + hex(c) + " is neither " + hex(ground) + ", " + hex(text)
                           + " nor a blend of them",
                       x, y);
        }
    expect(ink >= 8 * scale * scale,
           std::string(control.name) + ": " + std::to_string(ink) + " pixels of text in " + hex(text));
    for (int x = r.x; x < r.x + r.width; ++x)
        expect(shot.at(x, r.y) == qRgb(0, 0, 0), std::string(control.name) + ": border line", x, r.y);
}

// An option button's box, 12 x 12 pixels from one pixel right of and two
// down from the control's corner, as the classic look draws it: only the
// four 3D colours, each pixel a square of SCALE device pixels; the ring
// shadow and dark shadow above and to the left, highlight and light below
// and to the right; the inside white (the face's grey when locked); a dot
// black (grey when locked) on the chosen button and none on the others.
void expectOptionBox(const Shot &shot, const design::Control &option, bool chosen, bool locked)
{
    const QRgb face = qRgb(192, 192, 192), shadow = qRgb(128, 128, 128), dark = qRgb(0, 0, 0),
               light = qRgb(255, 255, 255);
    const design::Pixels &r = shot.rect(option.name);
    const int x0 = r.x + scale, y0 = r.y + 2 * scale;
    const std::string name = std::string(option.name) + (chosen ? " (chosen)" : "") + (locked ? " (locked)" : "");
    int strays = 0;
    for (int y = 0; y < 12 * scale; ++y)
        for (int x = 0; x < 12 * scale; ++x) {
            const QRgb c = shot.at(x0 + x, y0 + y);
            const QRgb square = shot.at(x0 + x / scale * scale, y0 + y / scale * scale);
            if ((c != face && c != shadow && c != dark && c != light) || c != square)
                if (strays++ < 3)
                    expect(false, name + ": " + hex(c) + " is not a pixel of the classic box", x0 + x, y0 + y);
        }
    // (x, y) in the box's own pixels.
    const auto is = [&](int x, int y, QRgb want, const char *what) {
        const QRgb c = shot.at(x0 + x * scale, y0 + y * scale);
        expect(c == want, name + ": " + what + " " + hex(c) + " instead of " + hex(want), x0 + x * scale,
               y0 + y * scale);
    };
    is(5, 0, shadow, "the ring's top");
    is(0, 5, shadow, "the ring's left");
    is(5, 1, dark, "the ring's inner top");
    is(1, 5, dark, "the ring's inner left");
    is(6, 11, light, "the ring's bottom");
    is(11, 6, light, "the ring's right");
    is(6, 10, face, "the ring's inner bottom");
    is(10, 6, face, "the ring's inner right");
    const QRgb inside = locked ? face : light;
    is(3, 3, inside, "the inside");
    is(8, 8, inside, "the inside");
    const QRgb dot = chosen ? (locked ? shadow : dark) : inside;
    for (int y = 5; y <= 6; ++y)
        for (int x = 5; x <= 6; ++x)
            is(x, y, dot, chosen ? "the dot" : "the inside, where a chosen button has its dot,");
}

void checkMain(const Shot &shot, const char *cells, QRgb messageColour, int focused)
{
    const QRgb window = rgb(dm::TttMain.ground.rgb);
    expect(shot.at(2 * scale, 2 * scale) == window, "the window's ground", 2 * scale, 2 * scale);
    expectText(shot, dm::Messaggio, window, messageColour);
    for (const design::Control &counter : {dm::PC, dm::PU, dm::PP})
        expectText(shot, counter, rgb(counter.ground.rgb), rgb(counter.text.rgb));

    const design::Pixels &board = shot.rect(dm::Picture2.name);
    for (int y = board.y; y < board.y + board.height; ++y)
        for (int x = board.x; x < board.x + board.width; ++x) {
            QRgb want = window;
            picturePixel(design::Picture::BoardIcon, x - board.x, y - board.y, want);
            expect(shot.at(x, y) == want, "Picture2: " + hex(shot.at(x, y)) + " instead of " + hex(want), x, y);
        }

    const std::map<char, design::Picture> pictures{{'X', design::Picture::X},
                                                   {'O', design::Picture::O},
                                                   {'V', design::Picture::Vc},
                                                   {'F', design::Picture::Fel},
                                                   {'I', design::Picture::Inf}};
    const dm::FocusRing &ring = dm::CellFocusRing;
    for (int i = 1; i <= 9; ++i) {
        const design::Control &cell = dm::T[static_cast<std::size_t>(i)];
        const design::Pixels &r = shot.rect(cell.name);
        const char c = cells[i - 1];
        expect(c == '.' || pictures.count(c), std::string("unknown cell ") + c);
        // A later cell covers this one's right and bottom border line.
        const auto covered = [&](int x, int y) {
            for (int j = i + 1; j <= 9; ++j) {
                const design::Pixels &o = shot.rect(dm::T[static_cast<std::size_t>(j)].name);
                if (x >= o.x && y >= o.y && x < o.x + o.width && y < o.y + o.height)
                    return true;
            }
            return false;
        };
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                if (covered(x, y))
                    continue;
                // The distance from the cell's edge in CSS pixels.
                const int edge = std::min({x - r.x, y - r.y, r.x + r.width - 1 - x, r.y + r.height - 1 - y}) / scale;
                QRgb want = rgb(cell.ground.rgb);
                if (edge == 0)
                    want = qRgb(0, 0, 0);
                else if (i == focused && edge == ring.inset)
                    want = rgb(ring.outer);
                else if (i == focused && edge == ring.inset + 1)
                    want = rgb(ring.inner);
                else if (pictures.count(c))
                    picturePixel(pictures.at(c), x - r.x - scale, y - r.y - scale, want);
                expect(shot.at(x, y) == want,
                       std::string(cell.name) + " showing " + c + (i == focused ? " with the focus ring" : "") + ": "
                           + hex(shot.at(x, y)) + " instead of " + hex(want),
                       x, y);
            }
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    scale = argc > 1 ? std::atoi(argv[1]) : 0;
    const std::string options = argc > 5 ? argv[5] : "";
    const bool locked = options.size() == 3 && options[2] == 'L';
    const auto digit = [&](std::size_t i, char last) { return options[i] >= '1' && options[i] <= last; };
    const bool optionsValid = (options.size() == 2 || locked) && digit(0, '2') && digit(1, '4');
    if ((argc != 6 && argc != 7) || scale < 1 || scale > 4 || std::strlen(argv[3]) != 9 || !optionsValid) {
        std::fprintf(stderr, "usage: check_web_shot SCALE SHOT.png CELLS RRGGBB OPTIONS [FOCUSED]\n");
        return 2;
    }
    const Shot shot(argv[2]);
    if (!shot.valid()) {
        std::fprintf(stderr, "check_web_shot: %s (%dx%d) is not a picture of the window's inside area at %dx\n",
                     argv[2], shot.size().width(), shot.size().height(), scale);
        return 1;
    }
    checkMain(shot, argv[3], qRgb(0, 0, 0) | static_cast<QRgb>(std::strtoul(argv[4], nullptr, 16)),
              argc == 7 ? std::atoi(argv[6]) : 0);
    for (std::size_t i = 1; i < dm::Primo.size(); ++i)
        expectOptionBox(shot, dm::Primo[i], options[0] - '0' == static_cast<int>(i), locked);
    for (std::size_t i = 1; i < dm::Brain.size(); ++i)
        expectOptionBox(shot, dm::Brain[i], options[1] - '0' == static_cast<int>(i), locked);
    if (faults)
        std::fprintf(stderr, "check_web_shot: %d faults in %s\n", faults, argv[2]);
    return faults ? 1 : 0;
}
