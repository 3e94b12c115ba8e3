// Helpers for driving the real main window in tests: the window with its
// chance moves from testsupport::ScriptedCells, shown and waited for in one
// call, and readers that turn the window's cells back into text ("XO./..."
// for marks, "VFI" for result pictures), so that whole matches can be
// written as table rows.
#pragma once

#include "assets/pictures.h"
#include "scripted_cells.h"
#include "ui/main/picturecell.h"
#include "ui/main/tttmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// QCOMPARE for a loop over named items: a failure names the item.
#define COMPARE_ITEM(item, actual, expected)                                                                           \
    do {                                                                                                               \
        if (!QTest::qCompare(actual, expected, qPrintable(QStringLiteral("%1: %2").arg(item, QLatin1String(#actual))), \
                             #expected, __FILE__, __LINE__))                                                           \
            return;                                                                                                    \
    } while (false)

namespace testwindow {

// A main window whose chance moves follow the script in `random`, then,
// past its end, the cells in turn or the draws of `seed`.
struct Window {
    std::shared_ptr<testsupport::ScriptedCells::Record> random = std::make_shared<testsupport::ScriptedCells::Record>();
    ui::TttMain main;

    explicit Window(std::optional<std::uint32_t> seed = std::nullopt)
        : main(std::make_unique<testsupport::ScriptedCells>(random, seed))
    {}

    // Shows the window and waits until it is on the screen, or on the
    // screen with the keyboard; false if it is not within QTest's wait:
    // QVERIFY(w.showActive()).
    [[nodiscard]] bool showExposed()
    {
        main.show();
        return QTest::qWaitForWindowExposed(&main);
    }
    [[nodiscard]] bool showActive()
    {
        main.show();
        return QTest::qWaitForWindowActive(&main);
    }

    template <typename W = QWidget>
    W *control(const char *name) const
    {
        W *w = main.findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }
    ui::PictureCell *cell(int i) const { return control<ui::PictureCell>(qPrintable(QStringLiteral("T(%1)").arg(i))); }
    QLabel *label(const char *name) const { return control<QLabel>(name); }
    QAbstractButton *button(const char *name) const { return control<QAbstractButton>(name); }

    // Real mouse clicks on the widgets.
    void click(QWidget *w) const { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void clickCell(int i) const { click(cell(i)); }
    void start() const { click(button("btnInizio")); }
    void clickCells(const QByteArray &cells) const
    {
        for (char c : cells)
            clickCell(c - '0');
    }

    // "XO./..X/.O." from the board the window holds.
    QString boardText() const
    {
        QString s;
        for (int i = 1; i <= 9; ++i) {
            const game::Mark m = main.board()[static_cast<game::Cell>(i)];
            s += m == game::Mark::X ? 'X' : m == game::Mark::O ? 'O' : '.';
            if (i == 3 || i == 6)
                s += '/';
        }
        return s;
    }

    // The picture cell i shows: X, O, V(c), F(el), I(nf), '.' for none and
    // '?' for anything else.
    char pictureAt(int i) const
    {
        static const std::pair<char, assets::Picture> known[] = {{'X', assets::Picture::X},
                                                                 {'O', assets::Picture::O},
                                                                 {'V', assets::Picture::Vc},
                                                                 {'F', assets::Picture::Fel},
                                                                 {'I', assets::Picture::Inf}};
        const QPixmap &pm = cell(i)->picture();
        if (pm.isNull())
            return '.';
        const QImage shown = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        for (const auto &[letter, picture] : known)
            if (shown == assets::image(picture).convertToFormat(QImage::Format_ARGB32))
                return letter;
        return '?';
    }

    // The pictures of the nine cells in the layout of boardText().
    QString pictureText() const
    {
        QString s;
        for (int i = 1; i <= 9; ++i) {
            s += pictureAt(i);
            if (i == 3 || i == 6)
                s += '/';
        }
        return s;
    }

    QString counters() const { return label("PC")->text() + ',' + label("PU")->text() + ',' + label("PP")->text(); }

    QColor messageColor() const { return label("Messaggio")->palette().color(QPalette::WindowText); }
};

// The names of the top-level widgets still alive, "" when none is: each test
// leaves no window behind (checked in cleanup()).
inline QString strayWindows()
{
    QStringList names;
    for (const QWidget *w : QApplication::topLevelWidgets())
        names << QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName();
    return names.join(QStringLiteral(", "));
}

}  // namespace testwindow
