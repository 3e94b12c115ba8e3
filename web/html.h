// What the page generator writes alike for every window: text made safe
// for HTML, captions with their access keys, fonts and colours as CSS, and
// a control's place, colours and font as its inline style, files inlined
// as data: URLs.
#pragma once

#include "design/look.h"

#include <string>
#include <string_view>

namespace web {

std::string escaped(std::string_view text);
// The caption with its access key underlined, as the desktop shows it.
std::string captionHtml(const char *caption);
// The caption as a screen reader names the control: without the '&'.
std::string plainCaption(const char *caption);
// Points at 96 dots per inch, to the nearest CSS pixel.
int fontPixels(double points);
std::string fontCss(const design::Font &font);
std::string colourCss(const design::Colour &colour);
// "left:..;top:..;width:..;height:.." and the control's own colours, font
// and alignment.
std::string styleOf(const design::Control &control);
bool named(const design::Control &control, const design::Control &as);
// "data:MIME;base64,...": a file's bytes written into the stylesheet.
std::string dataUrl(std::string_view mime, std::string_view bytes);

}  // namespace web
