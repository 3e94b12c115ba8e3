// Start-up: create the main window, show it, and run until it closes.
#include "application_look.h"
#include "game/random_source.h"
#include "lost_windows.h"
#include "screen_fit.h"
#include "startup_environment.h"
#include "startup_messages.h"
#include "ui/main/tttmain.h"

#include <QApplication>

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

    ui::TttMain window(std::make_unique<game::ClockRandomSource>());
    startup::fitOnScreen(window);
    startup::LostWindows lostWindows(&window);
    window.show();
    return QApplication::exec();
}
