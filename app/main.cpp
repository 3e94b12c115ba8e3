// Start-up: create the main window, show it, and run until it closes.
#include "assets/pictures.h"
#include "game/random_source.h"
#include "ui/main/tttmain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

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
    return *value ? QStringLiteral("no %1 display at %2=%3").arg(QLatin1String(kind), QLatin1String(name), QString::fromLocal8Bit(value))
                  : QStringLiteral("no %1 display (%2 is not set)").arg(QLatin1String(kind), QLatin1String(name));
}

// The platform name in the toolkit's "... platform plugin \"name\" ..." lines.
QString quotedName(const QString &message)
{
    const qsizetype from = message.indexOf(QLatin1Char('"')) + 1;
    const qsizetype to = message.indexOf(QLatin1Char('"'), from);
    return from > 0 && to > from ? message.mid(from, to - from) : QString();
}

// Reads the toolkit's start-up messages. Each failed attempt to reach a
// window system becomes part of one line; when no attempt succeeded, that
// line is printed and the program leaves with a failure status instead of
// the toolkit's several lines and core dump. Notes that the program has no
// use for are dropped.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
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
        const QString forced = *variable("QT_QPA_PLATFORM")
            ? QStringLiteral(" with QT_QPA_PLATFORM=%1").arg(QString::fromLocal8Bit(variable("QT_QPA_PLATFORM")))
            : QString();
        const QString why = failedAttempts.isEmpty() ? QStringLiteral("no usable display") : failedAttempts.join(QLatin1String("; "));
        std::fprintf(stderr, "tictactoe: cannot open a window%s: %s\n", qPrintable(forced), qPrintable(why));
        _exit(1);
    }
    // The platform's own notes, and the note that the runtime directory
    // is unset, which the toolkit makes while looking for a Wayland socket.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
        || message.startsWith(QLatin1String("Failed to create wl_display")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The session bus named in the environment, or at its standard place.
bool sessionBusKnown()
{
    if (*variable("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char *runtime = variable("XDG_RUNTIME_DIR");
    return *runtime && QFileInfo::exists(QDir(QString::fromLocal8Bit(runtime)).filePath(QStringLiteral("bus")));
}

} // namespace

int main(int, char *argv[])
{
    if (!*variable("DISPLAY") && !*variable("WAYLAND_DISPLAY") && !*variable("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "tictactoe: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    // Without a session bus, the accessibility bridge's look-up of one would
    // start a private bus (dbus-launch) that no assistive tool listens on.
    // Ask for no bus at all instead.
    if (!sessionBusKnown())
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

    qInstallMessageHandler(startupMessages);
    // The menu bar belongs inside the window on every desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program takes no options, and the toolkit's own (-reverse,
    // -style, -platform...) must not change the window: Qt sees only the
    // program's name, which also names the window's class.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);
    // The window is laid out for this style, whatever the desktop asks for.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(assets::boardIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.tictactoe"));

    ui::TttMain window(std::make_unique<game::ClockRandomSource>());
    window.show();
    return QApplication::exec();
}
