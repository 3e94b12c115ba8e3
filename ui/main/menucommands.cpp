// The Game menu's Help and About: each opens its window modally, created
// afresh for this opening and destroyed when the call returns. A command
// that reaches the window after OK has closed it (queued behind OK's click
// in the same turn) opens nothing: the program is ending.
#include "tttmain.h"

#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"

namespace ui {

void TttMain::AiutoClick()
{
    if (!isVisible())
        return;
    TttAiuto help(this);
    help.exec();
}

void TttMain::InfoClick()
{
    if (!isVisible())
        return;
    JTInfo about(this);
    about.setTitles(QStringLiteral("Tic Tac Toe for Windows 95"), QStringLiteral("Release 1.00 - 1998"));
    about.exec();
}

} // namespace ui
