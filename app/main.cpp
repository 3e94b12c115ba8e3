// Start-up: create the main window, show it, and run until it closes.
#include "application_look.h"
#include "game/random_source.h"
#include "lost_windows.h"
#include "screen_fit.h"
#include "startup_environment.h"
#include "startup_messages.h"
#include "ui/main/tttmain.h"

#include <QApplication>
#include <QPixmapCache>

#include <memory>

int main(int, char *argv[])
{
    startup::reopenStandardDescriptors();
    startup::requireUsableDisplaySettings();
    startup::chooseUtf8Locale();
    startup::avoidPrivateSessionBus();

    startup::beginStartupMessages();
    // The menu bar belongs inside the window on every desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The program takes no options, and the toolkit's own (-reverse,
    // -style, -platform...) must not change the window: Qt sees only the
    // program's name, which also names the window's class.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    startup::endStartupMessages();
    startup::setApplicationLook();
    // The style keeps its drawn button images in the application's pixmap
    // cache, keyed by the palette's serial number. The help and about windows
    // get fresh palettes at every opening, so their images are never drawn
    // again: the cache fills to its 10 MiB limit, and what it keeps of the
    // images it evicts still grows by about 1 KiB an opening. Nothing in
    // these windows is slow to draw, so the program caches no pixmaps.
    QPixmapCache::setCacheLimit(0);

    ui::TttMain window(std::make_unique<game::ClockRandomSource>());
    startup::fitOnScreen(window);
    startup::LostWindows lostWindows(&window);
    window.show();
    return QApplication::exec();
}
