#include "ui/dialogs/fixeddialog.h"

#include "ui/windowframe.h"

#include <QColor>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>

namespace ui {

namespace {

// Title, close box and nothing else; the size is fixed below.
constexpr Qt::WindowFlags FrameFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A window whose icon is null shows the application's icon; a fully
// transparent one shows nothing in its place.
QIcon blankIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}  // namespace

FixedDialog::FixedDialog(const design::Window &window, QWidget *parent)
    : QDialog(parent, FrameFlags)
{
    setObjectName(QString::fromLatin1(window.name));
    setWindowTitle(QString::fromUtf8(window.caption));
    setWindowIcon(blankIcon());
    const QRect frame = pixels(window.place);
    setFixedSize(frame.size());
    // An explicit place also keeps QDialog from centring the window on its
    // parent when it is shown. On a screen scaled up, the place may lie
    // partly off the screen.
    placeFrame(this, frame.topLeft());
    keepOnScreen(this);
}

void FixedDialog::followFocusOrder(std::span<const design::Control *const> order)
{
    QWidget *previous = nullptr;
    for (const design::Control *control : order) {
        auto *widget = findChild<QWidget *>(QString::fromLatin1(control->name));
        if (!widget)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        else
            widget->setFocus(Qt::OtherFocusReason);
        previous = widget;
    }
}

void FixedDialog::showEvent(QShowEvent *event)
{
    forbidResizing(this);
    QDialog::showEvent(event);
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ui
