// The environment the program starts in: which window system the toolkit
// could reach, and whether a session bus is there.
#pragma once

#include <QtGlobal>

class QString;
class QMessageLogContext;

namespace startup {

// The value of the environment variable `name`, or "" when it is unset.
const char *variable(const char *name);

// A message handler for the toolkit's start-up. Each failed attempt to reach
// a window system becomes part of one line; when no attempt succeeded, that
// line is printed and the process exits with status 1. Notes that the
// program has no use for are dropped; others are printed as they are.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Whether a session bus is named in the environment or waits at its
// standard place in the runtime directory.
bool sessionBusKnown();

}  // namespace startup
