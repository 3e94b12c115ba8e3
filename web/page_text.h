// The page's own texts, beside the windows' designs: the lines that stand
// in for the window when it has gone or cannot play, and the close box.
// The page writes them and its font is cut to hold their characters.
#pragma once

namespace web::text {

// After OK or End, with a link that loads the page afresh.
inline constexpr const char *Ended = "The game has ended. ";
inline constexpr const char *PlayAgain = "Play again";
inline constexpr const char *NoWebAssembly = "This browser cannot run the game: it needs WebAssembly.";
inline constexpr const char *NoScript = "The game needs JavaScript and WebAssembly.";
// The title bars' close box: a multiplication sign.
inline constexpr const char *CloseBox = "\u00d7";

}  // namespace web::text
