// The page as an installable application: its web app manifest and the
// icons it names, the board icon enlarged by whole pixels by the same rules
// as the desktop icons (assets/icon_sizes.h).
#pragma once

#include "design/pictures.h"

#include <string>
#include <vector>

namespace web {

inline constexpr const char *ManifestFile = "manifest.webmanifest";

struct AppIcon {
    int size;          // width and height in pixels
    std::string file;  // in the page's folder
    design::Image picture;
};

// At the sizes that browsers ask an installable page for.
std::vector<AppIcon> appIcons();
// The manifest's JSON: the main window's caption as the name, its ground
// as the background and theme colours, the folder as start and scope,
// shown standalone, with the icons.
std::string manifest(const std::vector<AppIcon> &icons);
// The head's links to the manifest and to the icon that home screens
// without manifests take.
std::string manifestLinks(const std::vector<AppIcon> &icons);

}  // namespace web
