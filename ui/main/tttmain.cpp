// Building the main window: its controls, its menu and its connections.
#include "tttmain.h"

#include "announcer.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "borderedlabel.h"
#include "classicframe.h"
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

// The window and its controls in twips, row by row as the window's layout
// lists them (they are built in stacking order, see createControls()).
constexpr Place WindowPlace{"TttMain", 2745, 1800, 4065, 4305};
constexpr std::array<Place, game::CellCount + 1> CellPlace{{
    {},
    // The cells row by row, as on the board.
    // clang-format off
    {"T(1)", 2400, 720, 495, 495}, {"T(2)", 2880, 720, 495, 495}, {"T(3)", 3360, 720, 495, 495},
    {"T(4)", 2400, 1200, 495, 495}, {"T(5)", 2880, 1200, 495, 495}, {"T(6)", 3360, 1200, 495, 495},
    {"T(7)", 2400, 1680, 495, 495}, {"T(8)", 2880, 1680, 495, 495}, {"T(9)", 3360, 1680, 495, 495},
    // clang-format on
}};
constexpr Place MessaggioPlace{"Messaggio", 180, 180, 3690, 375};
constexpr Place Label2Place{"Label2", 2460, 2400, 855, 255};
constexpr Place Label1Place{"Label1", 2460, 2640, 855, 255};
constexpr Place Label3Place{"Label3", 2460, 2880, 855, 255};
constexpr Place PUPlace{"PU", 3360, 2400, 495, 255};
constexpr Place PCPlace{"PC", 3360, 2640, 495, 255};
constexpr Place PPPlace{"PP", 3360, 2880, 495, 255};
constexpr Place PrimoGiocatorePlace{"Primo_giocatore", 180, 660, 2115, 1275};
constexpr std::array<Place, 3> PrimoPlace{{{}, {"Primo(1)", 120, 780, 1515, 255}, {"Primo(2)", 120, 420, 1215, 255}}};
constexpr Place ICPlace{"IC", 180, 2160, 2115, 1935};
constexpr std::array<Place, game::LevelCount + 1> BrainPlace{{
    {},
    {"Brain(1)", 120, 360, 1455, 255},
    {"Brain(2)", 120, 720, 1215, 255},
    {"Brain(3)", 120, 1080, 1395, 255},
    {"Brain(4)", 120, 1440, 1215, 255},
}};
constexpr Place Picture2Place{"Picture2", 1560, 1380, 495, 495};
constexpr Place btnInizioPlace{"btnInizio", 2400, 3300, 1455, 315};
constexpr Place btnOKPlace{"btnOK", 2400, 3780, 1455, 315};
constexpr Place Picture1Place{"Picture1", 1740, 3540, 480, 480};

// A counter, read by screen readers with the caption beside it.
BorderedLabel *counterLabel(QWidget *parent, const Place &row, const QColor &text, const QLabel *caption)
{
    auto *label = place(new BorderedLabel(QStringLiteral("0"), parent), row);
    label->setMeaning(caption->text());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colours::Black);
    label->setPalette(pal);
    label->setTextColor(text);
    return label;
}

// A counter's caption: its counter reads it out, so screen readers skip it.
QLabel *captionLabel(QWidget *parent, const QString &text, const Place &row)
{
    auto *label = place(new QLabel(text, parent), row);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    keepOutOfAccessibleTree(label);
    return label;
}

}  // namespace

TttMain::TttMain(std::unique_ptr<game::RandomSource> random, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , match_(std::move(random))
{
    setObjectName(QString::fromLatin1(WindowPlace.name));
    setWindowTitle(QStringLiteral("Tic tac toe"));
    setWindowIcon(assets::boardIcon());
    setFont(assets::msSansSerif(8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours::LightGrey);
    // The scheme's window text where it reads on the light grey; the
    // captions, frame titles and the borders drawn in it follow.
    makeReadable(pal, QPalette::WindowText, colours::LightGrey);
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
    placeFrame(this, WindowPlace.pixels().topLeft());

    Load();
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
    area->setFixedSize(WindowPlace.pixels().size());
    area->setAutoFillBackground(true);
    hideMarkedChildren(area);
    setCentralWidget(area);

    // What it shows screen readers paints nothing and lies under
    // everything else.
    announcer_ = new Announcer(area);

    // Built bottom of the stack first: a later sibling covers an earlier
    // one where they overlap (cells by one pixel, Picture1 under IC).
    Messaggio = place(new BorderedLabel(QStringLiteral("Match!"), area), MessaggioPlace);
    Messaggio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Messaggio->setFont(assets::msSansSerif(9.75));
    Messaggio->setTextColor(colours::Blue);

    Label1 = captionLabel(area, QStringLiteral("Computer"), Label1Place);
    Label2 = captionLabel(area, QStringLiteral("Human"), Label2Place);
    Label3 = captionLabel(area, QStringLiteral("Parity"), Label3Place);
    PC = counterLabel(area, PCPlace, colours::DarkRed, Label1);
    PU = counterLabel(area, PUPlace, colours::Cyan, Label2);
    PP = counterLabel(area, PPPlace, colours::Green, Label3);

    const QCursor cursor = assets::cellCursor();
    for (game::Cell i = 1; i <= game::CellCount; ++i) {
        T[i] = place(new PictureCell(i, area), CellPlace[i]);
        T[i]->setCursor(cursor);
    }

    // Decoration that the level frame covers: never seen, nor read.
    Picture1 = place(new PictureBox(colours::Yellow, assets::pixmap(assets::Picture::Picture1), area), Picture1Place);
    keepOutOfAccessibleTree(Picture1);

    Primo_giocatore = place(new ClassicFrame(QStringLiteral("Turn"), area), PrimoGiocatorePlace);
    Primo[2] = place(new OptionButton(QStringLiteral("&Human"), Primo_giocatore), PrimoPlace[2]);
    Primo[1] = place(new OptionButton(QStringLiteral("&Computer"), Primo_giocatore), PrimoPlace[1]);
    Primo[2]->setChecked(true);
    turnGroup_ = new QButtonGroup(this);
    turnGroup_->addButton(Primo[1], 1);
    turnGroup_->addButton(Primo[2], 2);

    IC = place(new ClassicFrame(QStringLiteral("Computer level"), area), ICPlace);
    const std::array<QString, game::LevelCount + 1> levelCaptions{
        QString(), QStringLiteral("&Umpire"), QStringLiteral("&Defender"), QStringLiteral("&Forward"),
        QStringLiteral("F&ootball")};
    levelGroup_ = new QButtonGroup(this);
    for (int i = 1; i <= game::LevelCount; ++i) {
        Brain[i] = place(new OptionButton(levelCaptions[i], IC), BrainPlace[i]);
        levelGroup_->addButton(Brain[i], i);
    }
    Brain[1]->setChecked(true);
    Picture2 = place(new PictureBox(QColor(), assets::pixmap(assets::Picture::BoardIcon), IC), Picture2Place);
    Picture2->setAccessibleName(QStringLiteral("Board picture"));

    btnInizio = place(new CommandButton(QStringLiteral("&Start"), area), btnInizioPlace);
    btnOK = place(new CommandButton(QStringLiteral("&OK"), area), btnOKPlace);

    // Built in stacking order, the focus chain already begins with the cells
    // T(1)..T(9); the option groups and the buttons follow.
    setTabOrder(Primo[2], Primo[1]);
    setTabOrder(Primo[1], Brain[1]);
    for (int i = 1; i < game::LevelCount; ++i)
        setTabOrder(Brain[i], Brain[i + 1]);
    setTabOrder(Brain[game::LevelCount], btnInizio);
    setTabOrder(btnInizio, btnOK);
}

void TttMain::createMenus()
{
    // The menu bar belongs inside the window on every desktop, a desktop
    // with a global menu included: the window's height counts it.
    menuBar()->setNativeMenuBar(false);
    // Menus keep the desktop's regular weight, not the window's bold face.
    const QFont menuFont = assets::msSansSerif(8.25, false);
    menuBar()->setFont(menuFont);
    // The menu bar's captions lie on the light grey too, whichever colour of
    // the scheme's menu bar palette its style draws them in.
    QPalette barPalette = menuBar()->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        makeReadable(barPalette, role, colours::LightGrey);
    menuBar()->setPalette(barPalette);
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
    for (game::Cell i = 1; i <= game::CellCount; ++i)
        connect(T[i], &PictureCell::clicked, this, [this, i] { TClick(i); });
    connect(btnOK, &QPushButton::clicked, this, &TttMain::btnOKClick);
    connect(Aiuto, &QAction::triggered, this, &TttMain::AiutoClick);
    connect(Info, &QAction::triggered, this, &TttMain::InfoClick);
    connect(Fine, &QAction::triggered, this, &TttMain::FineClick);
}

}  // namespace ui
