// The help window: the game's title and release, the maker's notices, the
// rule of the game and the maker's address, one row each in a list, and an
// OK button that closes the window.
#pragma once

#include "ui/dialogs/fixeddialog.h"

class QListWidget;
class QPushButton;

namespace ui {

// Create a fresh TttAiuto for every opening, run it with exec() and let the
// opener destroy it (a stack object or a unique_ptr). btnOK and the close box
// only end the modal display; the window is destroyed once, by its owner.
// It reads and changes nothing outside itself.
class TttAiuto : public FixedDialog {
    Q_OBJECT

public:
    explicit TttAiuto(QWidget *parent = nullptr);

private:
    // Adds the 33 rows to lisAiuto, row 1 first; runs once, from the constructor.
    void Load();

    QListWidget *lisAiuto = nullptr;
    QPushButton *btnOK = nullptr;
};

}  // namespace ui
