#include "startup_messages.h"

#include "startup_environment.h"

#include <QMessageLogContext>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace startup {

void cannotOpenWindow(const QString &why, const char *setting)
{
    const QString with =
        *setting ? QStringLiteral(" with %1=%2").arg(QLatin1String(setting), QString::fromLocal8Bit(variable(setting)))
                 : QString();
    std::fprintf(stderr, "tictactoe: cannot open a window%s: %s\n", qPrintable(with), qPrintable(why));
    std::fflush(stderr);
    _exit(1);
}

namespace {

// What the toolkit tried while looking for a window system and why each
// attempt failed, in the order it said so.
QStringList failedAttempts;
// A refused display makes its plugin fail to load too: that is no news.
bool displayRefused = false;

void noteAttempt(const QString &what)
{
    if (!failedAttempts.contains(what))
        failedAttempts.append(what);
}

QString displayAttempt(const char *kind, const char *name)
{
    const char *value = variable(name);
    return *value ? QStringLiteral("no %1 display at %2=%3")
                        .arg(QLatin1String(kind), QLatin1String(name), QString::fromLocal8Bit(value))
                  : QStringLiteral("no %1 display (%2 is not set)").arg(QLatin1String(kind), QLatin1String(name));
}

// The platform name in the toolkit's "... platform plugin \"name\" ..." lines.
QString quotedName(const QString &message)
{
    const qsizetype from = message.indexOf(QLatin1Char('"')) + 1;
    const qsizetype to = message.indexOf(QLatin1Char('"'), from);
    return from > 0 && to > from ? message.mid(from, to - from) : QString();
}

// The toolkit's own handler, which prints its messages.
QtMessageHandler toolkitMessages = nullptr;

// The toolkit's notes that a thread could not be started, whose work it
// then waits for with no end, or that memory was refused, after which it
// cannot paint.
void stopOnExhaustion(const QString &message)
{
    static const QLatin1String threadFailure("QThread::start: Thread creation error");
    if (message.startsWith(threadFailure))
        cannotOpenWindow(QStringLiteral("a thread could not be started%1").arg(message.mid(threadFailure.size())));
    if (message.contains(QString::fromLocal8Bit(std::strerror(ENOMEM))))
        cannotOpenWindow(QStringLiteral("out of memory: %1").arg(message));
}

// The toolkit's notes that a screen reader answered a key late, or that
// its answer came after the toolkit had stopped waiting. The key reaches
// the window either way: they are no news to the user, and a slow screen
// reader makes them by the hundred.
bool lateScreenReaderNote(const QString &message)
{
    return message.startsWith(QLatin1String("QSpiApplication::keyEventError"))
           || message.startsWith(QLatin1String("QSpiApplication::notifyKeyboardListenerCallback"));
}

// Instead of the toolkit's several lines and core dump, one line.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    stopOnExhaustion(message);
    if (message.startsWith(QLatin1String("Could not find the Qt platform plugin"))) {
        const QString name = quotedName(message);
        noteAttempt(name == QLatin1String("wayland")
                        ? QStringLiteral("the Wayland platform plugin is not installed (package qt6-wayland)")
                        : QStringLiteral("no platform plugin named \"%1\"").arg(name));
    } else if (message.startsWith(QLatin1String("Could not load the Qt platform plugin"))) {
        if (!displayRefused)
            noteAttempt(QStringLiteral("the platform plugin \"%1\" does not load").arg(quotedName(message)));
        displayRefused = false;
    } else if (message.startsWith(QLatin1String("Failed to create wl_display"))) {
        noteAttempt(displayAttempt("Wayland", "WAYLAND_DISPLAY"));
        displayRefused = true;
    } else if (message.startsWith(QLatin1String("could not connect to display"))) {
        noteAttempt(displayAttempt("X11", "DISPLAY"));
        displayRefused = true;
    }
    if (type == QtFatalMsg) {
        cannotOpenWindow(failedAttempts.isEmpty() ? QStringLiteral("no usable display")
                                                  : failedAttempts.join(QLatin1String("; ")),
                         *variable("QT_QPA_PLATFORM") ? "QT_QPA_PLATFORM" : "");
    }
    // The platform's own notes, and the note that the runtime directory
    // is unset, which the toolkit makes while looking for a Wayland socket.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
        || message.startsWith(QLatin1String("Failed to create wl_display")) || lateScreenReaderNote(message))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

void runMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    stopOnExhaustion(message);
    if (lateScreenReaderNote(message))
        return;
    toolkitMessages(type, context, message);
}

}  // namespace

void beginStartupMessages()
{
    toolkitMessages = qInstallMessageHandler(startupMessages);
}

void endStartupMessages()
{
    qInstallMessageHandler(runMessages);
}

}  // namespace startup
