#include "ui/dialogs/tttaiuto.h"

#include "assets/fonts.h"
#include "design/help_window.h"
#include "ui/colours.h"
#include "ui/commandbutton.h"

#include <QListWidget>
#include <QPalette>

namespace ui {

TttAiuto::TttAiuto(QWidget *parent)
    : FixedDialog(design::help::TttAiuto, parent)
{
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, qColor(design::help::TttAiuto.ground.rgb));
    setPalette(windowPalette);
    setFont(assets::font(*design::help::TttAiuto.font));

    lisAiuto = place(new QListWidget(this), design::help::lisAiuto);
    QPalette listPalette = lisAiuto->palette();
    listPalette.setColor(QPalette::Base, qColor(design::help::lisAiuto.ground.rgb));
    listPalette.setColor(QPalette::Text, qColor(design::help::lisAiuto.text.rgb));
    lisAiuto->setPalette(listPalette);
    lisAiuto->setCursor(Qt::ArrowCursor);
    lisAiuto->setSortingEnabled(false);

    btnOK = place(new CommandButton(QString::fromUtf8(design::help::btnOK.caption), this), design::help::btnOK);

    followFocusOrder(design::help::FocusOrder);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    Load();
    // No row is current when the window opens. Without this the list would
    // make its first row current as it takes the focus, and draw it so.
    lisAiuto->setCurrentIndex(QModelIndex());
}

void TttAiuto::Load()
{
    for (const char *row : design::help::HelpRows)
        lisAiuto->addItem(QString::fromUtf8(row));
}

}  // namespace ui
