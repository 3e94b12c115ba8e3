/*
 * Builds the web app manifest, the icons it lists and the head links that point to both. appIcons
 * makes the enlarged pictures and their file names; manifest and manifestLinks only write about
 * the list they are given, so the same list must also be used to write the picture files. Strings
 * enter the JSON through jsonString, which adds the quotes itself.
 */
#include "web/manifest.h"

#include "assets/icon_sizes.h"
#include "design/main_window.h"
#include "web/html.h"

#include <array>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace web {

namespace {

// Multiples of the icon's 32 pixels: each pixel a whole square.
constexpr std::array AppIconSizes{192, 512};

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace

std::vector<AppIcon> appIcons()
{
    std::vector<AppIcon> icons;
    for (const int size : AppIconSizes) {
        std::optional<design::Image> picture = assets::iconAtSize(design::image(design::Picture::BoardIcon), size);
        // A size in AppIconSizes that iconAtSize has no picture for stops the generator here,
        // rather than leaving an icon out of the list.
        if (!picture)
            throw std::logic_error("no rule for an application icon of " + std::to_string(size) + " pixels");
        icons.push_back({size, "app_icon_" + std::to_string(size) + ".png", std::move(*picture)});
    }
    return icons;
}

std::string manifest(const std::vector<AppIcon> &icons)
{
    const design::Window &w = design::main::TttMain;
    const std::string ground = jsonString(colourCss(w.ground));
    std::ostringstream out;
    out << "{\n  \"name\": " << jsonString(w.caption) << ",\n  \"short_name\": " << jsonString(w.caption)
        << ",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n  \"display\": \"standalone\",\n"
        << "  \"background_color\": " << ground << ",\n  \"theme_color\": " << ground << ",\n  \"icons\": [";
    // The comma goes before each icon but the first, since JSON allows none after the last.
    const char *separator = "\n";
    for (const AppIcon &icon : icons) {
        out << separator << "    {\"src\": " << jsonString(icon.file) << ", \"sizes\": \"" << icon.size << 'x'
            << icon.size << "\", \"type\": \"image/png\"}";
        separator = ",\n";
    }
    out << "\n  ]\n}\n";
    return out.str();
}

// The list must not be empty, and its first icon must be the smallest, as appIcons gives it by
// following the order of AppIconSizes.
std::string manifestLinks(const std::vector<AppIcon> &icons)
{
    // The smallest icon: home screens scale it down to their own size.
    const AppIcon &touch = icons.front();
    return std::string("<link rel=\"manifest\" href=\"") + ManifestFile + "\">\n"
           + "<link rel=\"apple-touch-icon\" sizes=\"" + std::to_string(touch.size) + 'x' + std::to_string(touch.size)
           + "\" href=\"" + touch.file + "\">\n";
}

}  // namespace web
