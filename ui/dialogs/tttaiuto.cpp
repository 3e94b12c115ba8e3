#include "ui/dialogs/tttaiuto.h"

#include "assets/fonts.h"
#include "ui/colours.h"
#include "ui/commandbutton.h"

#include <QListWidget>
#include <QPalette>

#include <array>
#include <string>

namespace ui {

namespace {

constexpr Place WindowFrame{"TttAiuto", 1710, 1395, 6390, 4560};

// The window and its controls in twips; the controls in tab order.
constexpr Place ListRect{"lisAiuto", 240, 360, 5895, 3345};
constexpr Place OkRect{"btnOK", 2580, 3960, 1215, 375};

constexpr const char *Separator = "______________________________________________________";

// The help text, one entry per list row; "" rows are real, empty entries.
constexpr std::array<const char *, 33> HelpRows{
    "TIC TAC TOE for Windows 95",
    "Release 1.0",
    "Copyright (C) 1998 Tarvessa s.a.s.",
    "All rights reserved.",
    "",
    "This program is freeware: you may copy it",
    "and give it away, but you may not sell it.",
    "",
    "DISCLAIMER",
    "This program is provided \"as is\", without",
    "warranty of any kind, expressed or implied,",
    "including the warranty of fitness for any",
    "particular purpose. Tarvessa s.a.s. takes no",
    "responsibility for any loss or damage, direct",
    "or indirect, that arises from the use of this",
    "program or from being unable to use it.",
    "The whole risk of using the program is borne",
    "by the user.",
    Separator,
    "",
    "TIC TAC TOE (Tris, Filetto) is an easy game to relax.",
    "You win with a horizontal, vertical or diagonal line.",
    Separator,
    "",
    "Tarvessa s.a.s.",
    "di M. Esempio & C.",
    "Via dell'Esempio, 12",
    "00000 Borgofinto (XX)",
    "Italy",
    "",
    "Tel. +1 201 555 0147",
    "E-mail: info@example.com",
    "Web: http://www.example.com",
};

static_assert(std::char_traits<char>::length(Separator) == 54);

}  // namespace

TttAiuto::TttAiuto(QWidget *parent)
    : FixedDialog(WindowFrame, QStringLiteral("Help"), parent)
{
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ui::colours::LightGrey);
    setPalette(windowPalette);
    setFont(assets::msSansSerif(8.25, true));

    lisAiuto = place(new QListWidget(this), ListRect);
    QPalette listPalette = lisAiuto->palette();
    listPalette.setColor(QPalette::Base, ui::colours::White);
    listPalette.setColor(QPalette::Text, ui::colours::Black);
    lisAiuto->setPalette(listPalette);
    lisAiuto->setCursor(Qt::ArrowCursor);
    lisAiuto->setSortingEnabled(false);

    btnOK = place(new CommandButton(QStringLiteral("&OK"), this), OkRect);

    setTabOrder(lisAiuto, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    Load();
    // No row is current when the window opens. Without this the list would
    // make its first row current as it takes the focus, and draw it so.
    lisAiuto->setCurrentIndex(QModelIndex());
}

void TttAiuto::Load()
{
    for (const char *row : HelpRows)
        lisAiuto->addItem(QString::fromUtf8(row));
}

}  // namespace ui
