// The face the page draws all its text with: Liberation Sans, cut at build
// time to the characters the page shows and renamed, as the font's licence
// asks of a changed font. Each of the designs' font records is drawn with
// the cut of its weight and slant ("Regular", "Bold", "Italic",
// "BoldItalic", as the font's files are named).
#pragma once

#include "design/look.h"

#include <map>
#include <string>

namespace web {

// The family name under which the page's stylesheet knows the face.
inline constexpr const char *PageFace = "Page Sans";

// "Regular", "Bold", "Italic" or "BoldItalic".
std::string faceStyle(const design::Font &font);

// Every text the page can show, gathered by the face that draws it: the
// three windows' titles, captions, rows and labels, the menu, every
// message the message line can take, the counters' digits and the page's
// own lines. UTF-8, characters repeated as they come.
std::map<std::string, std::string> textByFace();

// The @font-face rules of the cut faces in DIR (STYLE.woff2 for each
// style of textByFace()), each face inlined as a data: URL. Empty, with a
// message on standard error, when a file is missing.
std::string fontFaceCss(const std::string &dir);

}  // namespace web
