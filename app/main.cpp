// Start-up: create the main window, show it, and run until it closes.
#include "assets/pictures.h"
#include "game/random_source.h"
#include "ui/main/tttmain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Without a display the toolkit would print several lines and abort with a
// core dump; say it in one line and leave with a failure status instead.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const char *display = std::getenv("DISPLAY");
        std::fprintf(stderr, "tictactoe: cannot open a window: no usable display (DISPLAY=%s)\n", display ? display : "");
        _exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool displayNamed()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayNamed()) {
        std::fprintf(stderr, "tictactoe: cannot open a window: no display (DISPLAY is not set)\n");
        return 1;
    }
    qInstallMessageHandler(quietMessages);
    // The menu bar belongs inside the window on every desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication::setWindowIcon(assets::boardIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.tictactoe"));

    ui::TttMain window(std::make_unique<game::ClockRandomSource>());
    window.show();
    return QApplication::exec();
}
