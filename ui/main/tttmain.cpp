// Building the main window: its controls, its menu and its connections.
#include "tttmain.h"

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "borderedlabel.h"
#include "classicframe.h"
#include "optionbutton.h"
#include "picturebox.h"
#include "picturecell.h"
#include "ui/commandbutton.h"
#include "ui/twips.h"
#include "ui/windowframe.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace ui {

namespace {

// The design, in twips: window, then every control as its tables give it.
constexpr TwipsRect WindowPlace{2745, 1800, 4065, 4305};
constexpr std::array<TwipsRect, 10> CellPlace{{
    {},
    {2400, 720, 495, 495}, {2880, 720, 495, 495}, {3360, 720, 495, 495},
    {2400, 1200, 495, 495}, {2880, 1200, 495, 495}, {3360, 1200, 495, 495},
    {2400, 1680, 495, 495}, {2880, 1680, 495, 495}, {3360, 1680, 495, 495},
}};
constexpr TwipsRect MessaggioPlace{180, 180, 3690, 375};
constexpr TwipsRect Label2Place{2460, 2400, 855, 255};
constexpr TwipsRect Label1Place{2460, 2640, 855, 255};
constexpr TwipsRect Label3Place{2460, 2880, 855, 255};
constexpr TwipsRect PUPlace{3360, 2400, 495, 255};
constexpr TwipsRect PCPlace{3360, 2640, 495, 255};
constexpr TwipsRect PPPlace{3360, 2880, 495, 255};
constexpr TwipsRect PrimoGiocatorePlace{180, 660, 2115, 1275};
constexpr std::array<TwipsRect, 3> PrimoPlace{{{}, {120, 780, 1515, 255}, {120, 420, 1215, 255}}};
constexpr TwipsRect ICPlace{180, 2160, 2115, 1935};
constexpr std::array<TwipsRect, 5> BrainPlace{{
    {}, {120, 360, 1455, 255}, {120, 720, 1215, 255}, {120, 1080, 1395, 255}, {120, 1440, 1215, 255},
}};
constexpr TwipsRect Picture2Place{1560, 1380, 495, 495};
constexpr TwipsRect btnInizioPlace{2400, 3300, 1455, 315};
constexpr TwipsRect btnOKPlace{2400, 3780, 1455, 315};
constexpr TwipsRect Picture1Place{1740, 3540, 480, 480};

const QColor LightGrey(192, 192, 192);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

template <typename W>
W *place(W *widget, const TwipsRect &r, const char *name)
{
    widget->setGeometry(r.toPixels());
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

BorderedLabel *counterLabel(QWidget *parent, const TwipsRect &r, const char *name, const QColor &text)
{
    auto *label = place(new BorderedLabel(QStringLiteral("0"), parent), r, name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Black);
    label->setPalette(pal);
    label->setTextColor(text);
    return label;
}

QLabel *captionLabel(QWidget *parent, const QString &text, const TwipsRect &r, const char *name)
{
    auto *label = place(new QLabel(text, parent), r, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

} // namespace

TttMain::TttMain(std::unique_ptr<game::RandomSource> random, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , random_(std::move(random))
{
    setObjectName(QStringLiteral("TttMain"));
    setWindowTitle(QStringLiteral("Tic tac toe"));
    setWindowIcon(assets::boardIcon());
    setFont(assets::msSansSerif(8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, LightGrey);
    // Disabled captions in dark grey, readable on the light grey ground.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(pal);

    createControls();
    createMenus();
    createConnections();

    // The inside area is fixed; the window's size follows from it and the
    // menu bar, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ensurePolished();
    layout()->activate();
    placeFrame(this, WindowPlace.toPixels().topLeft());

    load();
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
    area->setFixedSize(px(WindowPlace.width), px(WindowPlace.height));
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    // Built bottom of the stack first: a later sibling covers an earlier
    // one where they overlap (cells by one pixel, Picture1 under IC).
    Messaggio = place(new BorderedLabel(QStringLiteral("Match!"), area), MessaggioPlace, "Messaggio");
    Messaggio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Messaggio->setFont(assets::msSansSerif(9.75));
    Messaggio->setTextColor(Blue);
    Messaggio->setAccessibleName(QStringLiteral("Message"));

    Label1 = captionLabel(area, QStringLiteral("Computer"), Label1Place, "Label1");
    Label2 = captionLabel(area, QStringLiteral("Human"), Label2Place, "Label2");
    Label3 = captionLabel(area, QStringLiteral("Parity"), Label3Place, "Label3");
    PC = counterLabel(area, PCPlace, "PC", QColor(192, 0, 0));
    PU = counterLabel(area, PUPlace, "PU", QColor(0, 255, 255));
    PP = counterLabel(area, PPPlace, "PP", QColor(0, 128, 0));
    // A counter is read out under its caption's name.
    PC->setAccessibleName(Label1->text());
    PU->setAccessibleName(Label2->text());
    PP->setAccessibleName(Label3->text());

    const QCursor cursor = assets::cellCursor();
    for (game::Cell i = 1; i <= 9; ++i) {
        T[i] = place(new PictureCell(area), CellPlace[i], qPrintable(QStringLiteral("T(%1)").arg(i)));
        T[i]->setCursor(cursor);
        T[i]->setAccessibleName(QStringLiteral("Cell %1").arg(i));
    }

    // Decoration that the level frame covers: never seen.
    Picture1 = place(new PictureBox(PictureBox::Border::None, QColor(255, 255, 0), area), Picture1Place, "Picture1");
    Picture1->setPicture(assets::pixmap(assets::Picture::Picture1));
    Picture1->setAccessibleName(QStringLiteral("Board picture"));

    Primo_giocatore = place(new ClassicFrame(QStringLiteral("Turn"), area), PrimoGiocatorePlace, "Primo_giocatore");
    Primo[2] = place(new OptionButton(QStringLiteral("&Human"), Primo_giocatore), PrimoPlace[2], "Primo(2)");
    Primo[1] = place(new OptionButton(QStringLiteral("&Computer"), Primo_giocatore), PrimoPlace[1], "Primo(1)");
    Primo[2]->setChecked(true);
    turnGroup_ = new QButtonGroup(this);
    turnGroup_->addButton(Primo[1], 1);
    turnGroup_->addButton(Primo[2], 2);

    IC = place(new ClassicFrame(QStringLiteral("Computer level"), area), ICPlace, "IC");
    const std::array<QString, 5> levelCaptions{
        QString(), QStringLiteral("&Umpire"), QStringLiteral("&Defender"), QStringLiteral("&Forward"),
        QStringLiteral("F&ootball")};
    levelGroup_ = new QButtonGroup(this);
    for (int i = 1; i <= 4; ++i) {
        Brain[i] = place(new OptionButton(levelCaptions[i], IC), BrainPlace[i], qPrintable(QStringLiteral("Brain(%1)").arg(i)));
        levelGroup_->addButton(Brain[i], i);
    }
    Brain[1]->setChecked(true);
    Picture2 = place(new PictureBox(PictureBox::Border::None, QColor(), IC), Picture2Place, "Picture2");
    Picture2->setPicture(assets::pixmap(assets::Picture::BoardIcon));
    Picture2->setAccessibleName(QStringLiteral("Board picture"));

    btnInizio = place(new CommandButton(QStringLiteral("&Start"), area), btnInizioPlace, "btnInizio");
    btnOK = place(new CommandButton(QStringLiteral("&OK"), area), btnOKPlace, "btnOK");

    setTabOrder(Primo[2], Primo[1]);
    setTabOrder(Primo[1], Brain[1]);
    for (int i = 1; i < 4; ++i)
        setTabOrder(Brain[i], Brain[i + 1]);
    setTabOrder(Brain[4], btnInizio);
    setTabOrder(btnInizio, btnOK);
}

void TttMain::createMenus()
{
    // Menus keep the desktop's regular weight, not the window's bold face.
    const QFont menuFont = assets::msSansSerif(8.25, false);
    menuBar()->setFont(menuFont);
    Gioco = menuBar()->addMenu(QStringLiteral("&Game"));
    Gioco->setFont(menuFont);
    Gioco->setObjectName(QStringLiteral("Gioco"));
    Aiuto = Gioco->addAction(QStringLiteral("&Help"));
    rigaa = Gioco->addSeparator();
    Info = Gioco->addAction(QStringLiteral("&About"));
    rigab = Gioco->addSeparator();
    Fine = Gioco->addAction(QStringLiteral("&End"));
    Aiuto->setObjectName(QStringLiteral("Aiuto"));
    rigaa->setObjectName(QStringLiteral("rigaa"));
    Info->setObjectName(QStringLiteral("Info"));
    rigab->setObjectName(QStringLiteral("rigab"));
    Fine->setObjectName(QStringLiteral("Fine"));
}

void TttMain::createConnections()
{
    connect(btnInizio, &QPushButton::clicked, this, &TttMain::btnInizioClick);
    for (game::Cell i = 1; i <= 9; ++i)
        connect(T[i], &PictureCell::clicked, this, [this, i] { TClick(i); });
    connect(btnOK, &QPushButton::clicked, this, &TttMain::btnOKClick);
    connect(Aiuto, &QAction::triggered, this, &TttMain::AiutoClick);
    connect(Info, &QAction::triggered, this, &TttMain::InfoClick);
    connect(Fine, &QAction::triggered, this, &TttMain::FineClick);
}

} // namespace ui
