// Writes where the three windows put their controls, as a table for the
// scripts and tests that drive the real program from outside: one line a
// control, tab-separated, its window's name, its own name, and its rectangle
// in pixels (left, top, width, height) from the top-left corner of its
// window's inside area, controls inside a frame included. A window's own
// line gives its place on the screen and the size of its inside area.
// The windows are built on Qt's offscreen platform and read back, so the
// table holds exactly what they do.
// usage: export_layout OUT.tsv
#include "game/random_source.h"
#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"
#include "ui/main/tttmain.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <memory>

using namespace ui;

namespace {

void writeRow(QTextStream &out, const QString &window, const QString &control, QPoint at, QSize size)
{
    out << window << '\t' << control << '\t' << at.x() << '\t' << at.y() << '\t' << size.width() << '\t'
        << size.height() << '\n';
}

// The window's line, then every named control inside `area` (Qt's own
// helpers, named qt_*, left out) in the order the window created them.
void writeWindow(QTextStream &out, const QWidget &window, const QWidget &area)
{
    const QString name = window.objectName();
    writeRow(out, name, name, window.pos(), area.size());
    for (const QWidget *control : area.findChildren<QWidget *>()) {
        const QString controlName = control->objectName();
        if (controlName.isEmpty() || controlName.startsWith(QLatin1String("qt_")))
            continue;
        writeRow(out, name, controlName, control->mapTo(&area, QPoint(0, 0)), control->size());
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_layout OUT.tsv\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "export_layout: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "# window\tcontrol\tx\ty\twidth\theight\n";

    const TttMain main(std::make_unique<game::ClockRandomSource>());
    writeWindow(out, main, *main.centralWidget());
    const TttAiuto help;
    writeWindow(out, help, help);
    const JTInfo about;
    writeWindow(out, about, about);
    return out.status() == QTextStream::Ok ? 0 : 1;
}
