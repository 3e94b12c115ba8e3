// The program's fonts. The windows are laid out for "MS Sans Serif" and
// "System", neither of which exists on Linux; both are drawn with Liberation Sans, the
// packaged sans-serif face whose widths match them closest, at the same
// point size and weight, so every caption fits the control it was made for.
#pragma once

#include <QFont>

namespace assets {

// The face that stands in for both.
inline constexpr const char *SansFace = "Liberation Sans";

// "MS Sans Serif" at `pointSize` (8.25 or 9.75 in the windows).
QFont msSansSerif(qreal pointSize, bool bold = true, bool italic = false);

// "System" 9.75 pt bold: the about window's own font.
QFont systemFont();

}  // namespace assets
