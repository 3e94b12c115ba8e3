// The Game menu: Help and About each open their window modally, created
// afresh for this opening and destroyed when the call returns; End ends the
// program.
#include "tttmain.h"

#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"

#include <QCoreApplication>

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

void TttMain::FineClick()
{
    // Leaves the event loop before any further event of this window.
    QCoreApplication::exit(0);
}

} // namespace ui
