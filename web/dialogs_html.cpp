/*
 * Builds the markup and the style rules for a menu bar and two dialogs as strings, from the
 * constants of the design headers. The help and about builders share one path: dialogOpen() writes
 * the frame and leaves two elements open, the builder adds its controls through idOf(), styleOf()
 * and commandButton(), and then closes both elements itself. No state is kept between calls, so
 * the functions can be called in any order. The markup and the rules of dialogsCss() meet only in
 * class names and ids, so a class renamed in one has to be renamed in the other.
 */
#include "web/dialogs_html.h"

#include "design/about_window.h"
#include "design/help_window.h"
#include "design/main_window.h"
#include "web/html.h"
#include "web/page_facts.h"

#include <sstream>
#include <utility>

namespace web {

namespace {

namespace dm = design::main;

// Joins window and control name with a dot, so that controls of the same name in two windows keep
// distinct ids. In a CSS selector that dot would start a class name, which is why dialogsCss()
// reaches controls by class and uses only the window's own id.
std::string idOf(const design::Window &window, const design::Control &control)
{
    return escaped(std::string(window.name) + '.' + control.name);
}

// The caption goes in twice: as plain text, escaped here, for the accessible name, and through
// captionHtml() for the visible label. The latter is inserted as it comes, so it must already be
// valid HTML.
std::string commandButton(const design::Window &window, const design::Control &control)
{
    return "<button type=\"button\" id=\"" + idOf(window, control) + "\" class=\"command\" style=\"" + styleOf(control)
           + "\" aria-label=\"" + escaped(plainCaption(control.caption)) + "\">" + captionHtml(control.caption)
           + "</button>\n";
}

// A dialog's frame, title bar with its close box, and inside area.
std::string dialogOpen(const design::Window &window)
{
    // Only the width and height are used; the dialog's position comes from the centring margin in
    // dialogsCss().
    const design::Pixels inside = window.place.pixels();
    const std::string name = escaped(window.name);
    // The dialog and its inside area are still open at the end of this string: each caller must
    // finish with a closing div and a closing dialog, in that order.
    return "<dialog id=\"" + name + "-dialog\" class=\"frame-window\" aria-labelledby=\"" + name + "-title\">\n"
           + "<div class=\"title\"><span id=\"" + name + "-title\">" + escaped(window.caption)
           + "</span><button type=\"button\" class=\"close\" aria-label=\"Close\" tabindex=\"-1\">&#xd7;</button>"
           + "</div>\n<div id=\"" + name + "\" class=\"window\" style=\"width:" + std::to_string(inside.width)
           + "px;height:" + std::to_string(inside.height) + "px;background:" + colourCss(window.ground)
           + ";color:" + colourCss(window.text) + ";font:" + fontCss(*window.font) + "\">\n";
}

}  // namespace

std::string menuHtml()
{
    std::ostringstream out;
    // The title's aria-controls must match the id of the item list, the menu's name followed by
    // "-items". The list starts hidden, in step with aria-expanded="false".
    out << "<div class=\"menubar\">\n<button type=\"button\" id=\"" << dm::Gioco.name
        << "\" class=\"menu-title\" tabindex=\"-1\" aria-haspopup=\"menu\" aria-expanded=\"false\" aria-controls=\""
        << dm::Gioco.name << "-items\">" << captionHtml(dm::Gioco.caption) << "</button>\n<div id=\"" << dm::Gioco.name
        << "-items\" class=\"menu\" role=\"menu\" aria-label=\"" << escaped(plainCaption(dm::Gioco.caption))
        << "\" hidden>\n";
    for (const dm::MenuItem &item : dm::GiocoItems) {
        // An item with a null caption is a separator line, not a command.
        if (item.caption)
            out << "<button type=\"button\" role=\"menuitem\" tabindex=\"-1\" id=\"" << item.name << "\">"
                << captionHtml(item.caption) << "</button>\n";
        else
            out << "<div role=\"separator\" id=\"" << item.name << "\" class=\"separator\"></div>\n";
    }
    out << "</div>\n</div>\n";
    return out.str();
}

std::string helpHtml()
{
    namespace h = design::help;
    std::ostringstream out;
    // A size above 1 makes the browser show a list box instead of a drop-down.
    out << dialogOpen(h::TttAiuto) << "<select id=\"" << idOf(h::TttAiuto, h::lisAiuto)
        << "\" class=\"list\" size=\"2\" style=\"" << styleOf(h::lisAiuto) << "\" aria-label=\""
        << escaped(h::TttAiuto.caption) << "\">\n";
    for (const char *row : h::HelpRows)
        out << "<option>" << escaped(row) << "</option>\n";
    out << "</select>\n" << commandButton(h::TttAiuto, h::btnOK) << "</div>\n</dialog>\n";
    return out.str();
}

std::string aboutHtml()
{
    namespace a = design::about;
    std::ostringstream out;
    out << dialogOpen(a::JTInfo);
    // What the window prints while the icon is held down, as it prints it:
    // empty lines, then the signature, from the top-left corner.
    out << "<div class=\"signature\" hidden>" << std::string(a::SignatureEmptyLines, '\n') << escaped(a::Signature)
        << "</div>\n";
    // Both pictures and both spoken names travel as data attributes, so the pressed look can be
    // swapped in and out without asking the design again. The file names go in unescaped, also
    // inside an unquoted url(), so they must hold no quotes, spaces or parentheses.
    out << "<div id=\"" << idOf(a::JTInfo, a::JTIcona)
        << "\" class=\"picture icon\" tabindex=\"0\" role=\"img\" aria-label=\""
        << design::spokenName(design::Picture::CheckMark) << "\" data-rest=\""
        << pictureFile(design::Picture::CheckMark) << "\" data-pressed=\"" << pictureFile(design::Picture::Lettering)
        << "\" data-rest-name=\"" << design::spokenName(design::Picture::CheckMark) << "\" data-pressed-name=\""
        << design::spokenName(design::Picture::Lettering) << "\" style=\"" << styleOf(a::JTIcona)
        << ";background-image:url(" << pictureFile(design::Picture::CheckMark) << ")\"></div>\n";
    out << commandButton(a::JTInfo, a::btn_OK);
    // The captions that the About command gives the first two titles.
    const std::pair<const design::Control &, const char *> titles[]{
        {a::Titolo1, a::Title}, {a::Titolo2, a::Release}, {a::Titolo3, a::Titolo3.caption}};
    // These captions are escaped as plain text and do not pass through captionHtml() as a button's
    // does.
    for (const auto &[title, caption] : titles)
        out << "<div id=\"" << idOf(a::JTInfo, title) << "\" class=\"label\" style=\"" << styleOf(title) << "\">"
            << escaped(caption) << "</div>\n";
    out << "</div>\n</dialog>\n";
    return out.str();
}

std::string dialogsCss()
{
    namespace a = design::about;
    const design::Window &w = dm::TttMain;
    std::ostringstream out;
    // The [hidden] rule for the menu is needed because its display:flex would otherwise override
    // the hidden attribute and leave it open. The title's transparent border keeps its caption
    // from shifting when the expanded state colours it. The signature needs white-space:pre, or
    // its leading empty lines would collapse. Its line height is the font's pixel size plus 3,
    // since + binds tighter than <<: a 13-pixel font gives 16px.
    out << ".menubar{position:relative;font:" << fontCss(dm::MenuFont) << ";margin-bottom:1px}\n"
        << ".menu-title{font:inherit;color:inherit;background:none;border:1px solid transparent;padding:1px 6px}\n"
        << ".menu-title[aria-expanded=\"true\"]{border-color:#808080 #fff #fff #808080}\n"
        << ".menu{position:absolute;z-index:1;left:0;top:100%;display:flex;flex-direction:column;padding:2px;"
           "background:"
        << colourCss(w.ground)
        << ";border:1px solid;border-color:#dfdfdf #000 #000 #dfdfdf;box-shadow:inset 1px 1px #fff,inset -1px -1px "
           "#808080}\n"
        << ".menu[hidden]{display:none}\n"
        << ".menu button{font:inherit;color:inherit;background:none;border:0;text-align:left;padding:2px 24px 2px "
           "18px;white-space:nowrap}\n"
        << ".menu button:hover,.menu button:focus{background:#000080;color:#fff;outline:none}\n"
        << ".separator{border-top:1px solid #808080;border-bottom:1px solid #fff;margin:3px 1px}\n"
        // At the window's own size, never squeezed by the browser's
        // bounds for a dialog (dialogs.js scales a window that does not fit).
        << "dialog.frame-window{margin:auto;color:#000;max-width:none;max-height:none;overflow:visible}\n"
        << "dialog.frame-window:not([open]){display:none}\n"
        << "dialog::backdrop{background:transparent}\n"
        << ".title .close{float:right;font:inherit;line-height:1;width:16px;height:14px;padding:0;"
           "background:"
        << colourCss(w.ground)
        << ";border:1px solid;border-color:#fff #000 #000 #fff}\n"
        // The rows in the window's font, not the browser's regular weight.
        << ".list{position:absolute;margin:0;padding:0;border:2px inset;font:inherit;overflow-y:scroll}\n"
        << ".list option{font:inherit}\n"
        << "#" << a::JTInfo.name << "{cursor:no-drop}\n"
        << "#" << a::JTInfo.name << " .icon,#" << a::JTInfo.name
        << " .command{cursor:default}\n"
        // A finger held on the icon keeps it pressed, even as it slides a
        // little: no panning, no text selection or callout from it.
        << ".icon{background-size:32px 32px;touch-action:none;-webkit-user-select:none;user-select:none;"
           "-webkit-touch-callout:none}\n"
        << ".signature{position:absolute;left:0;top:0;margin:0;white-space:pre;font:inherit;line-height:"
        << fontPixels(a::JTInfo.font->points) + 3 << "px}\n"
        << ".signature{-webkit-user-select:none;user-select:none}\n"
        << ".signature[hidden]{display:none}\n"
        << ".notice{font:" << fontCss(*w.font) << "}\n";
    return out.str();
}

}  // namespace web
