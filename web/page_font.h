// The face the page draws all its text with: Liberation Sans, cut at build
// time to the characters the page shows and renamed, as the font's licence
// asks of a changed font. Each of the designs' font records is drawn with
// the cut of its weight and slant ("Regular", "Bold", "Italic",
// "BoldItalic", as the font's files are named).
#pragma once

#include "design/look.h"

#include <initializer_list>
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

// The cut faces in DIR (STYLE.woff2 for each style of textByFace()), by
// style, each as a data: URL. Empty, with a message on standard error,
// when a file is missing.
std::map<std::string, std::string> faceUrls(const std::string &dir);

// The @font-face rules of the faces.
std::string fontFaceCss(const std::map<std::string, std::string> &faces);

// Preloads, for the document's head, of the faces that draw FONTS. A
// browser fetches a stylesheet's face only when a layout first needs it,
// and lays the text out with a fallback font (found among the system's)
// until it comes; a face preloaded at the same address is there for the
// first layout.
std::string fontPreloads(const std::map<std::string, std::string> &faces,
                         std::initializer_list<const design::Font *> fonts);

}  // namespace web
