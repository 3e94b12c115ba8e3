#include "ui/dialogs/jtinfo.h"

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "design/about_window.h"
#include "ui/colours.h"
#include "ui/commandbutton.h"
#include "ui/readabletext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace ui {

namespace {

// Fills `widget` with `background`.
void fill(QWidget *widget, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A title label: centred text on the window's grey. The window's own text
// colour is cyan, kept for the signature, so each label sets its own.
QLabel *makeTitle(QWidget *parent, const design::Control &row, const QPalette &textColours)
{
    auto *label = place(new QLabel(QString::fromUtf8(row.caption), parent), row);
    fill(label, qColor(row.ground.rgb));
    label->setFont(assets::font(*row.font));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::WindowText, textColours.brush(group, QPalette::WindowText));
    label->setPalette(palette);
    return label;
}

// The icon box: a label whose picture is drawn pixel for pixel at its
// top-left corner, so a screen scaled by 2 or 3 shows it in whole-pixel
// blocks where QLabel would smooth it.
class IconLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(contentsRect().topLeft(), pixmap());
    }
};

// A key that types a character on the button: Enter and Escape included,
// Tab left to move the focus, Alt combinations left to the access keys.
bool typesCharacter(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return !key.text().isEmpty();
    }
}

}  // namespace

JTInfo::JTInfo(QWidget *parent)
    : FixedDialog(design::about::JTInfo, parent)
    , JTIcona1(assets::pixmap(assets::Picture::CheckMark))
    , JTIcona2(assets::pixmap(assets::Picture::Lettering))
{
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, qColor(design::about::JTInfo.ground.rgb));
    windowPalette.setColor(QPalette::WindowText, qColor(design::about::JTInfo.text.rgb));
    setPalette(windowPalette);
    setFont(assets::font(*design::about::JTInfo.font));
    setCursor(Qt::ForbiddenCursor);

    JTIcona = place(new IconLabel(this), design::about::JTIcona);
    fill(JTIcona, qColor(design::about::JTIcona.ground.rgb));
    JTIcona->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    JTIcona->setPixmap(JTIcona1);
    JTIcona->setCursor(Qt::ArrowCursor);
    JTIcona->setFocusPolicy(Qt::StrongFocus);
    JTIcona->setAccessibleName(QString::fromUtf8(design::spokenName(assets::Picture::CheckMark)));
    JTIcona->installEventFilter(this);

    btn_OK = place(new CommandButton(QString::fromUtf8(design::about::btn_OK.caption), this), design::about::btn_OK);
    btn_OK->setFont(assets::font(*design::about::btn_OK.font));
    btn_OK->setCursor(Qt::ArrowCursor);
    btn_OK->installEventFilter(this);

    // A fixed colour as it is; the system's window text where it reads on
    // the title's grey.
    auto textColours = [](const design::Control &row) {
        QPalette palette = QApplication::palette();
        if (row.text.isFixed())
            palette.setColor(QPalette::WindowText, qColor(row.text.rgb));
        else
            ui::makeReadable(palette, QPalette::WindowText, qColor(row.ground.rgb));
        return palette;
    };
    Titolo1 = makeTitle(this, design::about::Titolo1, textColours(design::about::Titolo1));
    Titolo2 = makeTitle(this, design::about::Titolo2, textColours(design::about::Titolo2));
    Titolo3 = makeTitle(this, design::about::Titolo3, textColours(design::about::Titolo3));

    followFocusOrder(design::about::FocusOrder);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
}

void JTInfo::setTitles(const QString &title, const QString &release)
{
    Titolo1->setText(title);
    Titolo2->setText(release);
}

bool JTInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == JTIcona) {
        switch (event->type()) {
        // A quick second press arrives as a double click; it is a press all the same.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            JTIconaMouseDown();
            return true;
        case QEvent::MouseButtonRelease:
            JTIconaMouseUp();
            return true;
        default:
            break;
        }
    } else if (watched == btn_OK && event->type() == QEvent::KeyPress
               && typesCharacter(*static_cast<QKeyEvent *>(event))) {
        accept();
        return true;
    }
    return FixedDialog::eventFilter(watched, event);
}

void JTInfo::JTIconaMouseDown()
{
    JTIcona->setPixmap(JTIcona2);
    for (int i = 0; i < design::about::SignatureEmptyLines; ++i)
        printLine(QString());
    printLine(QString::fromUtf8(design::about::Signature));
}

void JTInfo::JTIconaMouseUp()
{
    clearSurface();
    JTIcona->setPixmap(JTIcona1);
}

void JTInfo::printLine(const QString &text)
{
    printed.append({printAt, text});
    printAt = QPoint(0, printAt.y() + QFontMetrics(font()).lineSpacing());
    update();
}

void JTInfo::clearSurface()
{
    printed.clear();
    printAt = QPoint(0, 0);
    update();
}

void JTInfo::paintEvent(QPaintEvent *event)
{
    FixedDialog::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int ascent = QFontMetrics(font()).ascent();
    for (const PrintedLine &line : printed) {
        if (!line.text.isEmpty())
            painter.drawText(line.position + QPoint(0, ascent), line.text);
    }
}

}  // namespace ui
