// Start-up: create the main window, show it, and run until it closes.
#include "assets/pictures.h"
#include "game/random_source.h"
#include "startup_environment.h"
#include "ui/main/tttmain.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <memory>

using startup::variable;

int main(int, char *argv[])
{
    if (!*variable("DISPLAY") && !*variable("WAYLAND_DISPLAY") && !*variable("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "tictactoe: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    // Without a session bus, the accessibility bridge's look-up of one would
    // start a private bus (dbus-launch) that no assistive tool listens on.
    // Ask for no bus at all instead.
    if (!startup::sessionBusKnown())
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

    qInstallMessageHandler(startup::startupMessages);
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
    QGuiApplication::setDesktopFileName(QStringLiteral(TTT_APP_ID));

    ui::TttMain window(std::make_unique<game::ClockRandomSource>());
    window.show();
    return QApplication::exec();
}
