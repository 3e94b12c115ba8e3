// The Game menu and the two windows it opens, as the page generator
// writes them: the menu bar above the main window, the help window
// TttAiuto and the about window JTInfo as modal dialogs, each built from
// its design. A dialog's control has the id "WINDOW.CONTROL".
#pragma once

#include <string>

namespace web {

std::string menuHtml();
std::string helpHtml();
std::string aboutHtml();
// Their look, beside the main window's.
std::string dialogsCss();

}  // namespace web
