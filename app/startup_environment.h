// The process environment the program starts in, read and set right before
// the toolkit starts: standard descriptors, locale, session bus, display and
// scale. Nothing here needs the toolkit to be running.
#pragma once

namespace startup {

// The value of the environment variable `name`, or "" when it is unset.
const char *variable(const char *name);

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file the program opens later (the display connection above all)
// takes the place of standard input, output or error.
void reopenStandardDescriptors();

// When the locale that the environment names is not installed or does not
// use UTF-8, makes the environment name C.UTF-8 for the character type (for
// everything when LC_ALL is set or the named locale is missing), so that the
// toolkit decodes and encodes text as UTF-8. Leaves a UTF-8 locale alone.
void chooseUtf8Locale();

// Without a session bus, the accessibility bridge's look-up of one would
// start a private bus (dbus-launch) that no assistive tool listens on; the
// environment then asks for no bus at all.
void avoidPrivateSessionBus();

// Ends the process through cannotOpenWindow() when no window system is named
// at all, or when QT_SCALE_FACTOR is set to anything but a positive number.
void requireUsableDisplaySettings();

}  // namespace startup
