// The Game menu: Help and About each open their window modally, created
// afresh for this opening and destroyed when the call returns; End ends the
// program. A command that reaches the window after OK has closed it (queued
// behind OK's click in the same turn) opens nothing: the program is ending.
#include "tttmain.h"

#include "design/about_window.h"
#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"

#include <QCoreApplication>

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
    about.setTitles(QString::fromUtf8(design::about::Title), QString::fromUtf8(design::about::Release));
    about.exec();
}

void TttMain::FineClick()
{
    // Leaves the event loop before any further event of this window.
    QCoreApplication::exit(0);
}

}  // namespace ui
