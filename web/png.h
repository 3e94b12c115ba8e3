// A picture of the design as a PNG file's bytes: palette colours, the
// transparent pixels through the palette's alpha, rows unfiltered and
// compressed by zlib, as the service worker fetches them uncompressed
// whatever the web server does. Every pixel survives unchanged.
#pragma once

#include "design/pictures.h"

#include <string>

namespace web {

// Throws std::invalid_argument when the picture has more than 256
// colours with transparent counted as one.
std::string png(const design::Image &image);

}  // namespace web
