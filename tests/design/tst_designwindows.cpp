// The Qt windows as their design tables say: every row of the layout table
// has a control of its name at its rectangle, every named control inside a
// window has a row, and each window's title is its design caption. Since
// the layout table is written from the tables alone, this is what keeps it
// true to the windows on screen.
#include "design/layout.h"
#include "game/random_source.h"
#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"
#include "ui/main/tttmain.h"

#include <QApplication>
#include <QMap>
#include <QTest>

#include <memory>

namespace {

using Rects = QMap<QString, QRect>;

// The named controls inside `area` (Qt's own helpers, named qt_*, left out)
// and the window's own row.
Rects builtRects(const QWidget &window, const QWidget &area)
{
    Rects rects{{window.objectName(), QRect(window.pos(), area.size())}};
    for (const QWidget *control : area.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            rects.insert(name, QRect(control->mapTo(&area, QPoint(0, 0)), control->size()));
    }
    return rects;
}

Rects designRects(const char *window)
{
    Rects rects;
    for (const design::WindowDesign &w : design::windows())
        if (QLatin1String(w.window.name) == QLatin1String(window))
            for (const design::LayoutRow &row : design::layoutRows(w))
                rects.insert(QString::fromLatin1(row.control),
                             QRect(row.rect.x, row.rect.y, row.rect.width, row.rect.height));
    return rects;
}

void compareRects(const Rects &built, const Rects &designed)
{
    QVERIFY(!designed.isEmpty());
    for (auto it = designed.begin(); it != designed.end(); ++it) {
        QVERIFY2(built.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is not built")));
        QVERIFY2(built[it.key()] == it.value(), qPrintable(QStringLiteral("%1 is at %2,%3 %4x%5")
                                                               .arg(it.key())
                                                               .arg(built[it.key()].x())
                                                               .arg(built[it.key()].y())
                                                               .arg(built[it.key()].width())
                                                               .arg(built[it.key()].height())));
    }
    for (const QString &name : built.keys())
        QVERIFY2(designed.contains(name), qPrintable(name + QStringLiteral(" is not in the design")));
}

QString title(const char *window)
{
    for (const design::WindowDesign &w : design::windows())
        if (QLatin1String(w.window.name) == QLatin1String(window))
            return QString::fromUtf8(w.window.caption);
    return {};
}

}  // namespace

class TestDesignWindows : public QObject {
    Q_OBJECT

private slots:
    void mainWindow();
    void helpWindow();
    void aboutWindow();
};

void TestDesignWindows::mainWindow()
{
    const ui::TttMain main(std::make_unique<game::ClockRandomSource>());
    compareRects(builtRects(main, *main.centralWidget()), designRects("TttMain"));
    QCOMPARE(main.windowTitle(), title("TttMain"));
}

void TestDesignWindows::helpWindow()
{
    const ui::TttAiuto help;
    compareRects(builtRects(help, help), designRects("TttAiuto"));
    QCOMPARE(help.windowTitle(), title("TttAiuto"));
}

void TestDesignWindows::aboutWindow()
{
    const ui::JTInfo about;
    compareRects(builtRects(about, about), designRects("JTInfo"));
    QCOMPARE(about.windowTitle(), title("JTInfo"));
}

QTEST_MAIN(TestDesignWindows)
#include "tst_designwindows.moc"
