/*
 * Gathers the text the page shows by font style, and turns the font files cut for those styles
 * into CSS rules and preload links. The style name is the key throughout: textByFace() groups text
 * under it, faceUrls() opens the file of that name and keeps its data URL under it, and
 * fontFaceCss() reads weight and slant back out of it. fontFaceCss() and fontPreloads() need the
 * same map, so that a preload and its rule carry the same address.
 */
#include "web/page_font.h"

#include "design/about_window.h"
#include "design/help_window.h"
#include "design/main_window.h"
#include "web/html.h"
#include "web/page_text.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace web {

namespace {

class Texts {
public:
    void add(const design::Font &font, const std::string &text) { faces_[faceStyle(font)] += text; }
    void addCaption(const design::Font &font, const char *caption) { add(font, plainCaption(caption)); }
    // A window's title with its close box, in the title bars' font (the
    // main window's), and its controls' captions, each in its own font or
    // the window's.
    template <typename Controls>
    void addWindow(const design::Window &window, const Controls &controls)
    {
        add(*design::main::TttMain.font, std::string(window.caption) + text::CloseBox);
        for (const design::Control &control : controls)
            addCaption(control.font ? *control.font : *window.font, control.caption);
    }
    std::map<std::string, std::string> faces() const { return faces_; }

private:
    // A style enters the map with its first add(). One that no text uses has no entry, so
    // faceUrls() asks for no file of it.
    std::map<std::string, std::string> faces_;
};

}  // namespace

std::string faceStyle(const design::Font &font)
{
    if (font.bold)
        return font.italic ? "BoldItalic" : "Bold";
    return font.italic ? "Italic" : "Regular";
}

std::map<std::string, std::string> textByFace()
{
    namespace dm = design::main;
    namespace h = design::help;
    namespace a = design::about;
    // The texts are listed by hand. A message or line new to the page needs its own add here, or
    // its characters may be missing from the gathered text.
    Texts texts;

    texts.addWindow(dm::TttMain, dm::Controls);
    const design::Font &message = *dm::Messaggio.font;
    for (const dm::Message &m : {dm::Go, dm::ComputerWins, dm::HumanWins, dm::Draw})
        texts.add(message, m.text);
    // The counters count on past any one digit.
    texts.add(*dm::TttMain.font, "0123456789");
    texts.add(*dm::TttMain.font, std::string(text::Ended) + text::PlayAgain + text::NoWebAssembly + text::NoScript);
    texts.addCaption(dm::MenuFont, dm::Gioco.caption);
    for (const dm::MenuItem &item : dm::GiocoItems)
        if (item.caption)
            texts.addCaption(dm::MenuFont, item.caption);

    texts.addWindow(h::TttAiuto, h::Controls);
    for (const char *row : h::HelpRows)
        texts.add(*h::TttAiuto.font, row);

    texts.addWindow(a::JTInfo, a::Controls);
    texts.add(*a::Titolo1.font, a::Title);
    texts.add(*a::Titolo2.font, a::Release);
    texts.add(*a::JTInfo.font, a::Signature);
    return texts.faces();
}

// All or nothing: one file that does not open or is empty makes the whole result empty, even when
// earlier styles were read.
std::map<std::string, std::string> faceUrls(const std::string &dir)
{
    std::map<std::string, std::string> urls;
    for (const auto &[style, text] : textByFace()) {
        const std::string path = dir + '/' + style + ".woff2";
        std::ifstream file(path, std::ios::binary);
        // The iterators read the stream's buffer directly and leave its state alone, so !file
        // below tells of a failed open; a file without content shows by its length. The extra
        // parentheses keep this line from declaring a function.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file || bytes.empty()) {
            std::fprintf(stderr, "make_page: no cut face %s\n", path.c_str());
            return {};
        }
        urls[style] = dataUrl("font/woff2", bytes);
    }
    return urls;
}

std::string fontFaceCss(const std::map<std::string, std::string> &faces)
{
    std::ostringstream out;
    for (const auto &[style, url] : faces) {
        // "BoldItalic" passes both tests and gives 700 and italic; "Regular" passes neither and
        // gives 400 and normal.
        const bool bold = style.starts_with("Bold"), italic = style.ends_with("Italic");
        out << "@font-face{font-family:'" << PageFace << "';font-weight:" << (bold ? 700 : 400)
            << ";font-style:" << (italic ? "italic" : "normal") << ";src:url(" << url << ") format('woff2')}\n";
    }
    return out.str();
}

std::string fontPreloads(const std::map<std::string, std::string> &faces,
                         std::initializer_list<const design::Font *> fonts)
{
    // A set, so that two fonts of the same style give one link.
    std::set<std::string> styles;
    for (const design::Font *font : fonts)
        styles.insert(faceStyle(*font));
    std::ostringstream out;
    for (const std::string &style : styles)
        if (const auto face = faces.find(style); face != faces.end())
            out << "<link rel=\"preload\" as=\"font\" type=\"font/woff2\" crossorigin href=\"" << face->second
                << "\">\n";
    return out.str();
}

}  // namespace web
