// Building the main window: its controls, its menu and its connections.
#include "tttmain.h"

#include "announcer.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "borderedlabel.h"
#include "classicframe.h"
#include "design/main_window.h"
#include "optionbutton.h"
#include "picturebox.h"
#include "picturecell.h"
#include "screenreadertree.h"
#include "ui/colours.h"
#include "ui/commandbutton.h"
#include "ui/readabletext.h"
#include "ui/twips.h"
#include "ui/windowframe.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace ui {

namespace {

namespace d = design::main;

// A counter, in its design's colours; the match gives its number and the
// name screen readers read, with the caption beside it.
BorderedLabel *counterLabel(QWidget *parent, const design::Control &row)
{
    auto *label = place(new BorderedLabel(parent), row);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, qColor(row.ground.rgb));
    label->setPalette(pal);
    label->setTextColor(qColor(row.text.rgb));
    return label;
}

// A counter's caption: its counter reads it out, so screen readers skip it.
QLabel *captionLabel(QWidget *parent, const design::Control &row)
{
    auto *label = place(new QLabel(QString::fromUtf8(row.caption), parent), row);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    keepOutOfAccessibleTree(label);
    return label;
}

QString caption(const design::Control &row)
{
    return QString::fromUtf8(row.caption);
}

}  // namespace

TttMain::TttMain(std::unique_ptr<game::RandomSource> random, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , match_(std::move(random))
{
    setObjectName(QString::fromLatin1(d::TttMain.name));
    setWindowTitle(QString::fromUtf8(d::TttMain.caption));
    setWindowIcon(assets::boardIcon());
    setFont(assets::font(*d::TttMain.font));
    QPalette pal = palette();
    const QColor ground = qColor(d::TttMain.ground.rgb);
    pal.setColor(QPalette::Window, ground);
    // The scheme's window text where it reads on the light grey; the
    // captions, frame titles and the borders drawn in it follow.
    makeReadable(pal, QPalette::WindowText, ground);
    // Disabled captions in dark grey, readable on the light grey ground.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, colours::DarkGrey);
    setPalette(pal);

    createControls();
    createMenus();
    createConnections();

    // The inside area is fixed; the window's size follows from it and the
    // menu bar, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ensurePolished();
    layout()->activate();
    placeFrame(this, pixels(d::TttMain.place).topLeft());

    drawWholeView();
}

TttMain::~TttMain() = default;

void TttMain::showEvent(QShowEvent *event)
{
    forbidResizing(this);
    QMainWindow::showEvent(event);
}

void TttMain::createControls()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("insideArea"));
    area->setFixedSize(pixels(d::TttMain.place).size());
    area->setAutoFillBackground(true);
    hideMarkedChildren(area);
    setCentralWidget(area);

    // What it shows screen readers paints nothing and lies under
    // everything else.
    announcer_ = new Announcer(area);

    // Built bottom of the stack first: a later sibling covers an earlier
    // one where they overlap (cells by one pixel, Picture1 under IC).
    // Its text and colour are the match's.
    Messaggio = place(new BorderedLabel(area), d::Messaggio);
    Messaggio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Messaggio->setFont(assets::font(*d::Messaggio.font));

    Label1 = captionLabel(area, d::Label1);
    Label2 = captionLabel(area, d::Label2);
    Label3 = captionLabel(area, d::Label3);
    PC = counterLabel(area, d::PC);
    PU = counterLabel(area, d::PU);
    PP = counterLabel(area, d::PP);

    const QCursor cursor = assets::cellCursor();
    for (game::Cell i = 1; i <= game::CellCount; ++i) {
        T[i] = place(new PictureCell(d::T[i], area), d::T[i]);
        T[i]->setCursor(cursor);
    }

    // Decoration that the level frame covers: never seen, nor read.
    Picture1 = place(new PictureBox(qColor(d::Picture1.ground.rgb), assets::pixmap(assets::Picture::Picture1), area),
                     d::Picture1);
    keepOutOfAccessibleTree(Picture1);

    Primo_giocatore = place(new ClassicFrame(caption(d::Primo_giocatore), area), d::Primo_giocatore);
    Primo[2] = place(new OptionButton(caption(d::Primo[2]), Primo_giocatore), d::Primo[2]);
    Primo[1] = place(new OptionButton(caption(d::Primo[1]), Primo_giocatore), d::Primo[1]);
    Primo[2]->setChecked(true);
    turnGroup_ = new QButtonGroup(this);
    turnGroup_->addButton(Primo[1], 1);
    turnGroup_->addButton(Primo[2], 2);

    IC = place(new ClassicFrame(caption(d::IC), area), d::IC);
    levelGroup_ = new QButtonGroup(this);
    for (int i = 1; i <= game::LevelCount; ++i) {
        Brain[i] = place(new OptionButton(caption(d::Brain[i]), IC), d::Brain[i]);
        levelGroup_->addButton(Brain[i], i);
    }
    Brain[1]->setChecked(true);
    // No ground of its own: the frame's shows through.
    Picture2 = place(new PictureBox(QColor(), assets::pixmap(assets::Picture::BoardIcon), IC), d::Picture2);
    Picture2->setAccessibleName(QString::fromUtf8(design::spokenName(assets::Picture::BoardIcon)));

    btnInizio = place(new CommandButton(caption(d::btnInizio), area), d::btnInizio);
    btnOK = place(new CommandButton(caption(d::btnOK), area), d::btnOK);

    // The focus chain in the design's focus order.
    QWidget *previous = nullptr;
    for (const design::Control *control : d::FocusOrder) {
        auto *widget = findChild<QWidget *>(QString::fromLatin1(control->name));
        if (previous && widget)
            setTabOrder(previous, widget);
        previous = widget;
        // The digits reach the window before the control: the keypad's
        // with Num Lock off are arrows to an option button.
        if (widget)
            widget->installEventFilter(this);
    }
}

void TttMain::createMenus()
{
    // The menu bar belongs inside the window on every desktop, a desktop
    // with a global menu included: the window's height counts it.
    menuBar()->setNativeMenuBar(false);
    // Menus keep the desktop's regular weight, not the window's bold face.
    const QFont menuFont = assets::font(d::MenuFont);
    menuBar()->setFont(menuFont);
    // The menu bar's captions lie on the light grey too, whichever colour of
    // the scheme's menu bar palette its style draws them in.
    QPalette barPalette = menuBar()->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        makeReadable(barPalette, role, qColor(d::TttMain.ground.rgb));
    menuBar()->setPalette(barPalette);
    Gioco = menuBar()->addMenu(QString::fromUtf8(d::Gioco.caption));
    Gioco->setFont(menuFont);
    Gioco->setObjectName(QString::fromLatin1(d::Gioco.name));
    // The items in the menu's order, each kept in its member.
    const std::array<QAction **, d::GiocoItems.size()> members{&Aiuto, &rigaa, &Info, &rigab, &Fine};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const d::MenuItem &item = d::GiocoItems[i];
        QAction *action = item.caption ? Gioco->addAction(QString::fromUtf8(item.caption)) : Gioco->addSeparator();
        action->setObjectName(QString::fromLatin1(item.name));
        *members[i] = action;
    }
}

void TttMain::createConnections()
{
    connect(btnInizio, &QPushButton::clicked, this, &TttMain::btnInizioClick);
    for (game::Cell i = 1; i <= game::CellCount; ++i)
        connect(T[i], &PictureCell::clicked, this, [this, i] { TClick(i); });
    connect(btnOK, &QPushButton::clicked, this, &TttMain::btnOKClick);
    connect(Aiuto, &QAction::triggered, this, &TttMain::AiutoClick);
    connect(Info, &QAction::triggered, this, &TttMain::InfoClick);
    connect(Fine, &QAction::triggered, this, &TttMain::FineClick);
}

}  // namespace ui
