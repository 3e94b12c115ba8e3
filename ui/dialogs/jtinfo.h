// The about window: the game's title and release, the maker's name, an icon
// and an OK button. While a mouse button is held down on the icon, the icon
// shows the maker's lettering and a signature is printed on the window.
#pragma once

#include "ui/dialogs/fixeddialog.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QKeyEvent;
class QLabel;
class QPaintEvent;
class QPushButton;

namespace ui {

// Create a fresh JTInfo for every opening, call setTitles(), run it with
// exec() and let the opener destroy it (a stack object or a unique_ptr).
// btn_OK hides the window, the close box closes it; either ends exec().
class JTInfo : public FixedDialog {
    Q_OBJECT

public:
    // One line printed on the window's surface: the top-left corner of its
    // text in the inside area, and the text ("" for an empty line).
    struct PrintedLine {
        QPoint position;
        QString text;
        friend bool operator==(const PrintedLine &, const PrintedLine &) = default;
    };

    explicit JTInfo(QWidget *parent = nullptr);

    // Sets the captions of Titolo1 and Titolo2, which are empty until then.
    void setTitles(const QString &title, const QString &release);

    // The lines printed since the window opened or was last cleared, in the
    // order printed, empty lines included.
    const QList<PrintedLine> &printedLines() const { return printed; }

    // Where the next line will be printed: (0, 0) after opening and after a
    // clear, one line height of the window's font lower per printed line.
    QPoint printPosition() const { return printAt; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void JTIconaMouseDown();
    void JTIconaMouseUp();

    // Draws `text` at the print position in the window's font and colour,
    // then moves the position to the left edge of the next line.
    void printLine(const QString &text);
    // Erases everything printed and moves the print position back to (0, 0).
    void clearSurface();

    QLabel *JTIcona = nullptr;
    QPushButton *btn_OK = nullptr;
    QLabel *Titolo1 = nullptr;
    QLabel *Titolo2 = nullptr;
    QLabel *Titolo3 = nullptr;

    // The two picture holders lie below the visible area and are never seen,
    // so they are kept as pictures rather than widgets: the check-mark icon
    // and the lettering mark that JTIcona borrows.
    QPixmap JTIcona1;
    QPixmap JTIcona2;

    QList<PrintedLine> printed;
    QPoint printAt;
};

}  // namespace ui
