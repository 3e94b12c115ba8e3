// The Game menu's Help and About: each opens its window modally, created
// afresh for this opening and destroyed when the call returns.
#include "tttmain.h"

#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"

namespace ui {

void TttMain::AiutoClick()
{
    TttAiuto help(this);
    help.exec();
}

void TttMain::InfoClick()
{
    JTInfo about(this);
    about.setTitles(QStringLiteral("Tic Tac Toe for Windows 95"), QStringLiteral("Release 1.00 - 1998"));
    about.exec();
}

} // namespace ui
