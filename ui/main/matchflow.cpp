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
#include <QStringList>

namespace ui {

namespace {

QColor colourOf(game::MessageColour colour)
{
    switch (colour) {
    case game::MessageColour::Red:
        return colours::Red;
    case game::MessageColour::Green:
        return colours::Green;
    case game::MessageColour::Blue:
        break;
    }
    return colours::Blue;
}

}  // namespace

void TttMain::Load()
{
    // The controls as built show no match yet but for the cells, which are
    // enabled: everything is drawn once.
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

    // Locking a control that has the focus hands it to Start first.
    const auto enable = [this](QWidget *control, bool enabled) {
        if (!enabled)
            focusStartInsteadOf(control);
        control->setEnabled(enabled);
    };
    if (changed(view.turnChoiceEnabled, shown_.turnChoiceEnabled))
        for (int i = 1; i <= 2; ++i)
            enable(Primo[i], view.turnChoiceEnabled);
    if (changed(view.levelChoiceEnabled, shown_.levelChoiceEnabled))
        for (int i = 1; i <= game::LevelCount; ++i)
            enable(Brain[i], view.levelChoiceEnabled);
    if (changed(view.boardEnabled, shown_.boardEnabled))
        for (game::Cell i = 1; i <= game::CellCount; ++i)
            enable(T[i], view.boardEnabled);

    for (game::Cell i = 1; i <= game::CellCount; ++i)
        if (changed(view.T[i], shown_.T[i]))
            T[i]->setPicture(view.T[i]);
    if (changed(view.messageColour, shown_.messageColour))
        Messaggio->setTextColor(colourOf(view.messageColour));
    if (changed(view.Messaggio, shown_.Messaggio))
        Messaggio->setCaption(QString::fromStdString(view.Messaggio));
    const auto count = [&](BorderedLabel *label, std::int16_t now, std::int16_t before) {
        if (changed(now, before))
            label->setCaption(QString::number(now));
    };
    count(PC, view.PC, shown_.PC);
    count(PU, view.PU, shown_.PU);
    count(PP, view.PP, shown_.PP);

    // All the news of one action in one announcement.
    if (!view.news.empty()) {
        QStringList news;
        for (const std::string &piece : view.news)
            news << QString::fromStdString(piece);
        announcer_->announce(news.join(QLatin1Char(' ')));
    }
    shown_ = view;
}

}  // namespace ui
