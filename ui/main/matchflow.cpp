// The window's side of a match: Start and the cells forward to the match,
// and drawView() puts on the controls what the match describes, with the
// news for screen readers; OK ends the program.
#include "tttmain.h"

#include "announcer.h"
#include "borderedlabel.h"
#include "picturecell.h"
#include "ui/colours.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>

namespace ui {

void TttMain::drawWholeView()
{
    // The controls are built without the match's texts and states (the
    // cells enabled): everything is drawn once.
    drawView(match_.view(), true);
}

void TttMain::btnInizioClick()
{
    drawView(match_.btnInizioClick(static_cast<game::First>(turnGroup_->checkedId()),
                                   static_cast<game::Level>(levelGroup_->checkedId())));
}

void TttMain::TClick(game::Cell index)
{
    drawView(match_.TClick(index));
}

void TttMain::btnOKClick()
{
    // Closing the last window only asks for a quit, and any window shown
    // before that quit is handled cancels it; end the program here instead.
    close();
    QCoreApplication::exit(0);
}

void TttMain::drawView(const game::View &view, bool whole)
{
    const auto changed = [&](const auto &now, const auto &before) { return whole || now != before; };

    // Before any control is locked, so that the focus leaves it for its
    // new place at once.
    moveFocus(view);
    if (changed(view.turnChoiceEnabled, shown_.turnChoiceEnabled))
        for (int i = 1; i <= 2; ++i)
            Primo[i]->setEnabled(view.turnChoiceEnabled);
    if (changed(view.levelChoiceEnabled, shown_.levelChoiceEnabled))
        for (int i = 1; i <= game::LevelCount; ++i)
            Brain[i]->setEnabled(view.levelChoiceEnabled);
    if (changed(view.boardEnabled, shown_.boardEnabled))
        for (game::Cell i = 1; i <= game::CellCount; ++i)
            T[i]->setEnabled(view.boardEnabled);

    for (game::Cell i = 1; i <= game::CellCount; ++i)
        if (changed(view.T[i], shown_.T[i]))
            T[i]->showCell(view.T[i]);
    if (changed(view.messageColour, shown_.messageColour))
        Messaggio->setTextColor(qColor(view.messageColour));
    if (changed(view.Messaggio, shown_.Messaggio)) {
        const QString text = QString::fromStdString(view.Messaggio);
        Messaggio->setCaption(text, text);
    }
    const auto count = [&](BorderedLabel *label, const game::Counter &now, const game::Counter &before) {
        if (changed(now, before))
            label->setCaption(QString::number(now.value), QString::fromStdString(now.name));
    };
    count(PC, view.PC, shown_.PC);
    count(PU, view.PU, shown_.PU);
    count(PP, view.PP, shown_.PP);

    // All the news of one action in one announcement.
    if (!view.news.empty())
        announcer_->announce(view.news);
    shown_ = view;
}

}  // namespace ui
