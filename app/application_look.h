// What the whole program looks like, whatever the desktop asks for: the
// style its windows are laid out for, its icon and its desktop entry's name.
#pragma once

namespace startup {

// Sets the application's style, window icon and desktop file name. Call it
// once the application object exists, before any window is created.
void setApplicationLook();

}  // namespace startup
