// Writes the three windows' design as a table for the scripts and tests
// that drive the real program from outside, one line a fact, tab-separated:
//   WINDOW CONTROL X Y WIDTH HEIGHT     a control's rectangle in pixels at
//       96 dpi (or the dpi given) from the top-left corner of its window's inside area,
//       controls inside a frame included; a window's own line (CONTROL is
//       the window) gives its place on the screen and its inside size;
//   title WINDOW CAPTION                the window's title;
//   menu PARENT NAME CAPTION            a menu of the window PARENT's menu
//       bar, or an item of the menu PARENT, top to bottom; CAPTION carries
//       '&' before its access key and is empty for a separator line;
//   colour WINDOW CONTROL text|ground RRGGBB   a fixed colour of a control
//       (or of the window, CONTROL being the window);
//   message NAME RRGGBB TEXT            a text of the main window's message
//       line and its colour;
//   ring NAME OUTER INNER INSET         a focus ring (CellFocusRing, the
//       cells'): its outer and inner outlines' colours as RRGGBB, the outer
//       INSET pixels inside the control's edge, the inner one pixel further.
// Lines starting with '#' are comments. The table comes from the design
// itself, which the windows are built from; no window is made.
// usage: export_layout [--dpi N] OUT.tsv
#include "design/layout.h"
#include "design/main_window.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace {

std::string hex(design::Rgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", rgb.red, rgb.green, rgb.blue);
    return text;
}

void writeColour(std::ostream &out, const char *window, const char *control, const char *role,
                 const design::Colour &colour)
{
    if (colour.isFixed())
        out << "colour\t" << window << '\t' << control << '\t' << role << '\t' << hex(colour.rgb) << '\n';
}

}  // namespace

int main(int argc, char *argv[])
{
    int dpi = 96;
    if (argc == 4 && std::string(argv[1]) == "--dpi") {
        dpi = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc != 2 || dpi < 48 || dpi > 960) {
        std::fprintf(stderr, "usage: export_layout [--dpi N] OUT.tsv\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "export_layout: cannot write %s\n", argv[1]);
        return 1;
    }
    out << "# window\tcontrol\tx\ty\twidth\theight\n";
    for (const design::WindowDesign &window : design::windows())
        for (const design::LayoutRow &row : design::layoutRows(window, dpi))
            out << row.window << '\t' << row.control << '\t' << row.rect.x << '\t' << row.rect.y << '\t'
                << row.rect.width << '\t' << row.rect.height << '\n';

    out << "# title\twindow\tcaption\n";
    for (const design::WindowDesign &window : design::windows())
        out << "title\t" << window.window.name << '\t' << window.window.caption << '\n';

    out << "# menu\tparent\tname\tcaption\n";
    namespace m = design::main;
    out << "menu\t" << m::TttMain.name << '\t' << m::Gioco.name << '\t' << m::Gioco.caption << '\n';
    for (const m::MenuItem &item : m::GiocoItems)
        out << "menu\t" << m::Gioco.name << '\t' << item.name << '\t' << (item.caption ? item.caption : "") << '\n';

    out << "# colour\twindow\tcontrol\trole\tRRGGBB\n";
    for (const design::WindowDesign &window : design::windows()) {
        const char *name = window.window.name;
        writeColour(out, name, name, "ground", window.window.ground);
        writeColour(out, name, name, "text", window.window.text);
        for (const design::Control &control : window.controls) {
            writeColour(out, name, control.name, "ground", control.ground);
            writeColour(out, name, control.name, "text", control.text);
        }
    }

    out << "# message\tname\tRRGGBB\ttext\n";
    const std::pair<const char *, m::Message> messages[]{
        {"Go", m::Go}, {"ComputerWins", m::ComputerWins}, {"HumanWins", m::HumanWins}, {"Draw", m::Draw}};
    for (const auto &[name, message] : messages)
        out << "message\t" << name << '\t' << hex(message.colour) << '\t' << message.text << '\n';

    out << "# ring\tname\touter\tinner\tinset\n";
    const m::FocusRing &ring = m::CellFocusRing;
    out << "ring\tCellFocusRing\t" << hex(ring.outer) << '\t' << hex(ring.inner) << '\t' << ring.inset << '\n';
    out.flush();
    return out ? 0 : 1;
}
