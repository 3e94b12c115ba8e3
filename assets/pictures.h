// The program's built-in pictures. Every image is kept as XPM text compiled
// into the program (see assets/xpm/); nothing is read from a file at run
// time. Pictures that the windows show as the same picture are built from the same data.
// Images are decoded on first use and kept; image(), smallX() and
// smallCellCursor() need no application, the pixmap, icon and cursor need a
// QGuiApplication.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace assets {

enum class Picture {
    X,          // the computer's mark: black cross, grey shadow
    O,          // the human's mark: yellow smiling face
    Vc,         // X in red: the computer's winning line
    Fel,        // O grinning: the human's winning line
    Inf,        // O with a straight mouth: the human's marks when beaten
    BoardIcon,  // yellow board with a finished game: window and program icon
    Picture1,   // the same board on silver, fully opaque
    CheckMark,  // the about window's icon
    Lettering,  // the about window's signature mark
};

// The 32 x 32 image, ARGB32 with alpha 0 on transparent pixels.
QImage image(Picture picture);
QPixmap pixmap(Picture picture);

// The 16 x 16 companions of X and of the cell cursor.
QImage smallX();
QImage smallCellCursor();

// BoardIcon, at 32 x 32.
QIcon boardIcon();

// The pointer over a cell: the face of O (16 x 16 beside it), hot spot 16, 16.
QCursor cellCursor();

}  // namespace assets
