// Checks shared by the tests of the two dialogs, which are framed alike:
// their caption, fixed size and place, a close box and nothing else, and a
// blank window icon instead of the program's.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace dialogchecks {

// Shows the window and waits until it has the keyboard, which focus and
// access keys need.
inline void showActive(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The frame of `dialog`, made while the program has an icon of its own (a
// red square) that the dialog must not show. Check QTest::currentTestFailed()
// after calling.
template <typename Dialog>
void checkFrame(const QString &caption, QSize size, QPoint place)
{
    QPixmap appIcon(32, 32);
    appIcon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(appIcon));
    Dialog dialog;
    QApplication::setWindowIcon(QIcon());

    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    QCOMPARE(dialog.pos(), place);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));

    // A window icon of its own that is fully transparent.
    const QIcon icon = dialog.windowIcon();
    QVERIFY(!icon.isNull() && !icon.availableSizes().isEmpty());
    const QImage shown = icon.pixmap(icon.availableSizes().last()).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(qAlpha(shown.pixel(x, y)), 0);
}

}  // namespace dialogchecks
