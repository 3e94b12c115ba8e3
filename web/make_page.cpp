// Writes the web page's generated files from the main window's design and
// the match as the window opens: index.html (every control at its place,
// with its caption, colours, picture and spoken name, so that the first
// paint shows the window before the WebAssembly has loaded, and in its
// head the stylesheet: the classic look of the controls, the fonts, the
// cells' focus ring and pointer, the pictures enlarged by whole pixels)
// and the pictures as PNG; with the Game menu and the help and about
// windows of dialogs_html.cpp, and the web app manifest with its icons
// (manifest.cpp).
// The stylesheet carries the font's faces, cut to the page's texts (which
// `--texts` writes out for the build to cut by), and the option buttons'
// boxes, so that nothing the first paint draws waits on another file.
// usage: make_page --texts FONT_DIR
//        make_page OUT_DIR FONT_DIR
#include "design/main_window.h"
#include "game/match.h"
#include "game/random_source.h"
#include "web/dialogs_html.h"
#include "web/html.h"
#include "web/manifest.h"
#include "web/option_look.h"
#include "web/page_facts.h"
#include "web/page_font.h"
#include "web/page_text.h"
#include "web/png.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace dm = design::main;
using namespace web;

// The group a control of an array belongs to: "Primo" for "Primo(2)".
std::string arrayName(const char *name)
{
    const char *bracket = std::strchr(name, '(');
    return bracket ? std::string(name, bracket) : std::string(name);
}

std::string arrayIndex(const char *name)
{
    const char *bracket = std::strchr(name, '(');
    return bracket ? std::string(bracket + 1, std::strcspn(bracket + 1, ")")) : std::string();
}

bool isCounter(const design::Control &control)
{
    return std::strcmp(control.name, dm::PC.name) == 0 || std::strcmp(control.name, dm::PU.name) == 0
           || std::strcmp(control.name, dm::PP.name) == 0;
}

const game::Counter &counterOf(const game::View &view, const design::Control &control)
{
    if (std::strcmp(control.name, dm::PC.name) == 0)
        return view.PC;
    if (std::strcmp(control.name, dm::PU.name) == 0)
        return view.PU;
    return view.PP;
}

class Page {
public:
    explicit Page(const game::View &view)
        : view_(view)
    {}

    // The whole document; HEAD (the stylesheet and what goes before it)
    // in its head.
    std::string html(const std::string &head) const;
    // Whether Tab, which follows the page's order, visits the controls in
    // the window's focus order.
    bool focusInOrder() const { return focusable_ == dm::FocusOrder.size(); }

private:
    void control(std::ostream &out, const design::Control &c) const;
    void frame(std::ostream &out, const design::Control &c) const;

    const game::View &view_;
    // How many of the focus order's controls the page has put down in
    // that order so far.
    mutable std::size_t focusable_ = 0;
};

void Page::control(std::ostream &out, const design::Control &c) const
{
    const std::string id = escaped(c.name);
    const std::string style = styleOf(c);
    if (focusable_ < dm::FocusOrder.size() && named(c, *dm::FocusOrder[focusable_]))
        ++focusable_;
    switch (c.kind) {
    case design::Kind::PictureBox:
        if (arrayName(c.name) == "T") {
            const game::CellView &cell = view_.T[std::stoul(arrayIndex(c.name))];
            out << "<button type=\"button\" id=\"" << id << "\" class=\"cell\" style=\"" << style << "\" aria-label=\""
                << escaped(cell.name) << "\""
                << (cell.picture ? std::string(" data-picture=\"") + web::pictureFile(*cell.picture) + "\"" : "")
                << (view_.boardEnabled ? "" : " disabled") << "></button>\n";
        } else if (named(c, dm::Picture2)) {
            out << "<div id=\"" << id << "\" class=\"picture\" role=\"img\" aria-label=\""
                << design::spokenName(design::Picture::BoardIcon) << "\" style=\"" << style << ";background-image:url("
                << web::pictureFile(design::Picture::BoardIcon) << ")\"></div>\n";
        } else {
            // Covered by the level frame: never seen.
            out << "<div id=\"" << id << "\" class=\"picture\" aria-hidden=\"true\" style=\"" << style << "\"></div>\n";
        }
        break;
    case design::Kind::Label:
        if (named(c, dm::Messaggio)) {
            out << "<div id=\"" << id << "\" class=\"label border\" style=\"" << style
                << ";color:" << web::cssColour(view_.messageColour) << "\">" << escaped(view_.Messaggio) << "</div>\n";
        } else if (isCounter(c)) {
            const game::Counter &counter = counterOf(view_, c);
            out << "<div id=\"" << id << "\" class=\"label border\" role=\"img\" aria-label=\"" << escaped(counter.name)
                << "\" style=\"" << style << "\">" << counter.value << "</div>\n";
        } else {
            // The counters' captions: each counter's name carries its own.
            out << "<div id=\"" << id << "\" class=\"label\" aria-hidden=\"true\" style=\"" << style << "\">"
                << captionHtml(c.caption) << "</div>\n";
        }
        break;
    case design::Kind::OptionButton: {
        const std::string group = arrayName(c.name);
        const bool chosen = named(c, dm::Primo[static_cast<std::size_t>(game::First::Human)]) || named(c, dm::Brain[1]);
        const bool enabled = group == "Primo" ? view_.turnChoiceEnabled : view_.levelChoiceEnabled;
        out << "<label id=\"" << id << "\" class=\"option\" style=\"" << style << "\"><input type=\"radio\" name=\""
            << group << "\" value=\"" << arrayIndex(c.name) << "\" aria-label=\"" << escaped(plainCaption(c.caption))
            << "\"" << (chosen ? " checked" : "") << (enabled ? "" : " disabled") << "><span>" << captionHtml(c.caption)
            << "</span></label>\n";
        break;
    }
    case design::Kind::CommandButton:
        out << "<button type=\"button\" id=\"" << id << "\" class=\"command\" style=\"" << style << "\" aria-label=\""
            << escaped(plainCaption(c.caption)) << "\">" << captionHtml(c.caption) << "</button>\n";
        break;
    case design::Kind::Frame:
    case design::Kind::ListBox:
        break;
    }
}

// A frame and the controls that lie in it, placed from its corner.
void Page::frame(std::ostream &out, const design::Control &c) const
{
    const std::string id = escaped(c.name);
    out << "<div id=\"" << id << "\" class=\"frame\" role=\"radiogroup\" aria-labelledby=\"" << id
        << "-caption\" style=\"" << styleOf(c) << "\">\n<span class=\"caption\" id=\"" << id << "-caption\">"
        << captionHtml(c.caption) << "</span>\n";
    for (const design::Control &inside : dm::Controls)
        if (inside.frame && std::strcmp(inside.frame, c.name) == 0)
            control(out, inside);
    out << "</div>\n";
}

std::string Page::html(const std::string &head) const
{
    std::ostringstream out;
    const design::Window &w = dm::TttMain;
    const design::Pixels inside = w.place.pixels();
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>" << escaped(w.caption) << "</title>\n"
        << "<link rel=\"icon\" href=\"" << web::pictureFile(design::Picture::BoardIcon) << "\">\n"
        << manifestLinks(appIcons()) << head;
    // The game's script starts once the window is painted: in a task
    // after the first frame's callbacks, which run before its paint. A
    // page opened out of sight paints nothing until it is shown, and
    // starts at once. The script is fetched meanwhile. As it starts, every
    // picture a control can come to show is fetched and decoded, rather
    // than on the first move (or press) that needs it, and not with the
    // window's first style, whose main thread their answers would share
    // (one that cannot be had is left to the control that comes to show
    // it, whose request fails as it would have).
    // The starter is a classic script, run as the parser meets it: an
    // inline module would hold the document's end (and with it the first
    // layout) until it had been compiled.
    out << "<link rel=\"modulepreload\" href=\"page.js\">\n<script>{\nconst pictures = [";
    const char *comma = "";
    for (design::Picture p : {design::Picture::X, design::Picture::O, design::Picture::Vc, design::Picture::Fel,
                              design::Picture::Inf, design::Picture::Lettering}) {
        out << comma << "'" << web::pictureFile(p) << "'";
        comma = ", ";
    }
    out << "];\nconst start = () => {\n"
        << "    for (const file of pictures)\n"
        << "        Object.assign(new Image(), { src: file }).decode().catch(() => {});\n"
        << "    import('./page.js');\n};\n"
        << "if (document.hidden) start(); else requestAnimationFrame(() => setTimeout(start));\n}</script>\n"
        << "</head>\n<body>\n"
        << "<div class=\"frame-window\" id=\"" << w.name << "-frame\">\n<div class=\"title\">" << escaped(w.caption)
        << "</div>\n"
        << menuHtml() << "<main id=\"" << w.name << "\" class=\"window\" style=\"width:" << inside.width
        << "px;height:" << inside.height << "px\">\n";
    for (const design::Control &c : dm::Controls) {
        if (c.frame)
            continue;
        if (c.kind == design::Kind::Frame)
            frame(out, c);
        else
            control(out, c);
    }
    // Help and about come as a template, put in place by the script that
    // opens them: the first paint neither styles them nor waits on the
    // work a browser does at the document's end for the form controls it
    // holds (the help window's list box, above all).
    out << "</main>\n</div>\n"
        << "<template id=\"dialogs\">" << helpHtml() << aboutHtml()
        << "</template>\n"
        // OK and End: a page cannot close its own tab, so the window
        // goes, and with it the score, as the program's end takes it.
        << "<p id=\"ended\" class=\"notice\" hidden>" << text::Ended << "<a href=\"\">" << text::PlayAgain
        << "</a></p>\n"
        << "<div id=\"news\" class=\"offscreen\" aria-live=\"polite\"></div>\n"
        << "<p id=\"no-game\" class=\"notice\" role=\"alert\" hidden>" << escaped(text::NoWebAssembly) << "</p>\n"
        << "<noscript><p class=\"notice\">" << escaped(text::NoScript) << "</p></noscript>\n"
        << "</body>\n</html>\n";
    return out.str();
}

std::string optionBoxUrl(bool chosen, bool enabled)
{
    return dataUrl("image/png", web::png(optionBox(chosen, enabled)));
}

// The fonts first, so that the first paint already draws with them.
std::string css(const std::string &fonts)
{
    const design::Window &w = dm::TttMain;
    const dm::FocusRing &ring = dm::CellFocusRing;
    std::ostringstream out;
    out << fonts
        << "/* The main window's look, written from its design. */\n"
        // The page's own face from the start, so that no text of it
        // asks the system for its default font.
        << "body{margin:8px;background:#ffffff;font:" << fontCss(*w.font) << "}\n"
        << ".frame-window{display:inline-block;border:2px solid;border-color:#dfdfdf #000 #000 #dfdfdf;"
           "box-shadow:inset 1px 1px #fff,inset -1px -1px #808080;padding:2px;background:"
        << colourCss(w.ground)
        // Quick taps on the board are two moves, not a zoom.
        << ";touch-action:manipulation}\n"
        << ".title{font:" << fontCss(*w.font) << ";color:#fff;background:#000080;padding:2px 4px;margin-bottom:1px}\n"
        << ".window{position:relative;overflow:hidden;background:" << colourCss(w.ground)
        << ";color:" << colourCss(w.text) << ";font:" << fontCss(*w.font) << "}\n"
        << ".window *{box-sizing:border-box}\n"
        << ".label,.picture,.cell,.option,.command,.frame{position:absolute;margin:0;padding:0}\n"
        << ".label{white-space:nowrap;overflow:hidden;line-height:13px}\n"
        << ".border{border:1px solid " << colourCss(design::WindowText)
        << "}\n"
        // Pictures at their own size from the inside corner, enlarged by
        // whole pixels only.
        << ".picture,.cell{background-repeat:no-repeat;background-position:0 0;background-size:32px 32px;"
           "image-rendering:pixelated;image-rendering:crisp-edges}\n"
        << ".picture{image-rendering:pixelated}\n"
        << ".cell{border:1px solid " << colourCss(dm::T[1].text) << ";background-color:" << colourCss(dm::T[1].ground)
        << ";background-origin:padding-box;background-clip:padding-box;font:inherit;color:inherit;"
           "cursor:url("
        << web::pictureFile(dm::CellCursor) << ") " << dm::CellCursorHotSpotX << " " << dm::CellCursorHotSpotY
        << ",pointer;outline:none;-webkit-tap-highlight-color:transparent}\n"
        << ".cell:focus-visible::after{content:\"\";position:absolute;inset:" << ring.inset - 1
        << "px;border:1px solid " << web::cssColour(ring.outer) << ";box-shadow:inset 0 0 0 1px "
        << web::cssColour(ring.inner) << "}\n";
    for (design::Picture p :
         {design::Picture::X, design::Picture::O, design::Picture::Vc, design::Picture::Fel, design::Picture::Inf})
        out << ".cell[data-picture=\"" << web::pictureFile(p) << "\"]{background-image:url(" << web::pictureFile(p)
            << ")}\n";
    // A frame's ground is the window's, and covers what lies beneath it.
    out << ".frame{background:" << colourCss(w.ground) << "}\n"
        << ".frame::before{content:\"\";position:absolute;left:0;right:0;bottom:0;top:6px;border:1px solid #808080;"
           "box-shadow:1px 1px #fff,inset 1px 1px #fff}\n"
        << ".frame>.caption{position:absolute;left:8px;top:0;padding:0 2px;line-height:13px;background:"
        << colourCss(w.ground) << "}\n"
        << ".option{display:flex;align-items:center;white-space:nowrap;cursor:default;"
           "-webkit-tap-highlight-color:transparent}\n"
        // The real radio button, for the keys and screen readers, drawn as
        // the classic box: at the control's left, two pixels down, the
        // caption four pixels on; the focus a dotted line around the
        // caption.
        << ".option input{appearance:none;-webkit-appearance:none;flex:none;align-self:flex-start;margin:2px 4px 0 1px;"
           "padding:0;border:0;outline:none;width:"
        << OptionBoxSize << "px;height:" << OptionBoxSize << "px;background:url(" << optionBoxUrl(false, true)
        << ") 0 0/100% 100% no-repeat;image-rendering:pixelated}\n"
        << ".option input:checked{background-image:url(" << optionBoxUrl(true, true) << ")}\n"
        << ".option input:disabled{background-image:url(" << optionBoxUrl(false, false) << ")}\n"
        << ".option input:checked:disabled{background-image:url(" << optionBoxUrl(true, false) << ")}\n"
        << ".option span{padding:0 1px;line-height:13px}\n"
        << ".option input:focus-visible+span{outline:1px dotted #000}\n"
        << ".option input:disabled+span{color:#808080;text-shadow:1px 1px #fff}\n"
        << ".command{font:inherit;color:#000;background:" << colourCss(w.ground)
        << ";border:1px solid;border-color:#fff #000 #000 #fff;box-shadow:inset -1px -1px #808080,inset 1px 1px "
           "#dfdfdf}\n"
        << ".command:active{border-color:#000 #fff #fff #000;box-shadow:inset 1px 1px #808080}\n"
        << ".command:focus-visible{outline:1px dotted #000;outline-offset:-4px}\n"
        << ".offscreen{position:absolute;left:-10000px;width:1px;height:1px;overflow:hidden}\n";
    return out.str();
}

bool write(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.flush();
    if (!out)
        std::fprintf(stderr, "make_page: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// The texts each face of the font must hold, one file a face named by its
// style (Bold.txt), for the build to cut the font to.
int writeFaceTexts(const std::string &dir)
{
    for (const auto &[style, text] : textByFace())
        if (!write(dir + '/' + style + ".txt", text))
            return 1;
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--texts") == 0)
        return writeFaceTexts(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_page --texts FONT_DIR\n       make_page OUT_DIR FONT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::map<std::string, std::string> faces = faceUrls(argv[2]);
    if (faces.empty())
        return 1;
    // The stylesheet in the document itself: the first paint waits on no
    // other file. The faces the window draws as it opens are preloaded.
    const std::string head = fontPreloads(faces, {dm::TttMain.font, &dm::MenuFont}) + "<style>\n"
                             + css(fontFaceCss(faces)) + dialogsCss() + "</style>\n";
    // The window as it opens: no chance move is drawn before Start.
    const game::Match opening(std::make_unique<game::SeededRandomSource>(0));
    const Page page(opening.view());
    const std::string html = page.html(head);
    if (!page.focusInOrder()) {
        std::fprintf(stderr, "make_page: the page's order of controls is not the window's focus order\n");
        return 1;
    }
    bool ok = write(dir + "/index.html", html);
    for (int p = 0; p < design::PictureCount; ++p) {
        const auto picture = static_cast<design::Picture>(p);
        if (const char *file = web::pictureFile(picture))
            ok = ok && write(dir + '/' + file, web::png(design::image(picture)));
    }
    const std::vector<web::AppIcon> icons = web::appIcons();
    ok = ok && write(dir + '/' + web::ManifestFile, web::manifest(icons));
    for (const web::AppIcon &icon : icons)
        ok = ok && write(dir + '/' + icon.file, web::png(icon.picture));
    return ok ? 0 : 1;
}
