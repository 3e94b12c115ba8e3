// What the page generator and the WebAssembly front both say about the
// page: the file each picture is kept in, the design's colours as CSS
// writes them, and the name by which the page finds a control.
#pragma once

#include "design/look.h"
#include "design/pictures.h"

#include <cstdio>
#include <string>

namespace web {

// The picture's file in the page's folder; the pictures that no page
// shows have none.
constexpr const char *pictureFile(design::Picture picture)
{
    switch (picture) {
    case design::Picture::X:
        return "x.png";
    case design::Picture::O:
        return "o.png";
    case design::Picture::Vc:
        return "vc.png";
    case design::Picture::Fel:
        return "fel.png";
    case design::Picture::Inf:
        return "inf.png";
    case design::Picture::BoardIcon:
        return "board_icon.png";
    case design::Picture::CheckMark:
        return "check_mark.png";
    case design::Picture::Lettering:
        return "lettering.png";
    case design::Picture::Picture1:
        break;
    }
    return nullptr;
}

// "#RRGGBB".
inline std::string cssColour(design::Rgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

}  // namespace web
