// Start-up: create the main window, show it, and run until it closes.
#include "assets/pictures.h"
#include "game/random_source.h"
#include "startup_environment.h"
#include "ui/main/tttmain.h"

#include <QApplication>
#include <QPixmapCache>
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
    // The style keeps its drawn button images in the application's pixmap
    // cache, keyed by the palette's serial number. The help and about windows
    // get fresh palettes at every opening, so their images are never drawn
    // again: the cache fills to its 10 MiB limit, and what it keeps of the
    // images it evicts still grows by about 1 KiB an opening. Nothing in
    // these windows is slow to draw, so the program caches no pixmaps.
    QPixmapCache::setCacheLimit(0);
    qInstallMessageHandler(nullptr);
    // The window is laid out for this style, whatever the desktop asks for.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(assets::boardIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(TTT_APP_ID));

    ui::TttMain window(std::make_unique<game::ClockRandomSource>());
    window.show();
    return QApplication::exec();
}
