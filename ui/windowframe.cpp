#include "ui/windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

// The Motif window manager hints: five 32-bit fields.
enum : std::uint32_t {
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FunctionResize = 1u << 1,
    FunctionMaximize = 1u << 4,
    DecorationResizeHandles = 1u << 2,
    DecorationMaximize = 1u << 6,
};

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Takes back a maximised or full-screen state that a window receives from
// the window manager or from its title bar; the window manager then puts the
// window back at its size and place. On Wayland the way back goes through
// the compositor's rules:
// - Once the window has agreed to a maximised state, its next frame must
//   have the size the compositor gave (or the compositor ends the program).
//   Qt 6.4 holds the window to its maximum size there, so the maximum is
//   lifted while the state lasts and set again once the window is back in
//   its normal state.
// - The compositor makes the state the window's own only with that frame;
//   asking for the normal state before it is lost. So the window is
//   repainted first, which sends the frame, and the normal state asked for
//   after it: at the window's first repaint after the change, or after a
//   while if none comes.
class NormalStateKeeper : public QObject {
public:
    NormalStateKeeper(QWidget *widget, QWindow *window)
        : QObject(window)
        , widget_(widget)
        , window_(window)
    {
        retry_.setSingleShot(true);
        retry_.setInterval(250);
        QObject::connect(&retry_, &QTimer::timeout, this, &NormalStateKeeper::restore);
        QObject::connect(window, &QWindow::windowStateChanged, this, &NormalStateKeeper::stateChanged);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::UpdateRequest) && retry_.isActive())
            QMetaObject::invokeMethod(this, &NormalStateKeeper::restore, Qt::QueuedConnection);
        // The window system's word that the state is normal again.
        if (type == QEvent::WindowStateChange && lifted_ && !(window_->windowStates() & Unwanted))
            QMetaObject::invokeMethod(this, &NormalStateKeeper::relock, Qt::QueuedConnection);
        return false;
    }

private:
    static constexpr Qt::WindowStates Unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;

    void stateChanged(Qt::WindowState state)
    {
        if (!Unwanted.testFlag(state))
            return;
        if (!lifted_) {
            window_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            lifted_ = true;
        }
        retry_.start();
    }

    void restore()
    {
        retry_.stop();
        if (!(window_->windowStates() & Unwanted))
            return;
        widget_->repaint();
        window_->setWindowStates(window_->windowStates() & ~Unwanted);
    }

    void relock()
    {
        if (!lifted_ || (window_->windowStates() & Unwanted))
            return;
        window_->setMaximumSize(widget_->maximumSize());
        lifted_ = false;
    }

    QWidget *widget_;
    QWindow *window_;
    QTimer retry_;
    bool lifted_ = false;
};

void forbidMotifResizing(QWidget *window)
{
    // Other platforms than xcb (offscreen among them) may answer for X11
    // without a connection of their own.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()
        || !window->windowHandle())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t atom = internAtom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;

    // Keep what Qt wrote (title, close box, minimise) and take resizing out.
    std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, 0, 0, 0, 0};
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom, atom, 0, 5), nullptr);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 20)
        std::memcpy(hints.data(), xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    hints[0] |= HintsFunctions | HintsDecorations;
    hints[1] &= ~(FunctionResize | FunctionMaximize);
    hints[2] &= ~(DecorationResizeHandles | DecorationMaximize);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, hints.data());
    xcb_flush(connection);
}

}  // namespace

void placeFrame(QWidget *window, QPoint place)
{
    // Before the native window exists, QWidget::move() places the frame.
    window->move(place);
}

void keepOnScreen(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QSize size = window->size().expandedTo(window->sizeHint());
    const QPoint place = window->pos();
    const int left = std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height()));
    if (QPoint(left, top) != place)
        window->move(left, top);
}

void forbidResizing(QWidget *window)
{
    if (window->minimumSize() != window->maximumSize())
        window->setFixedSize(window->size());
    forbidMotifResizing(window);
    // One keeper for each native window, however often it is shown.
    static constexpr char kept[] = "tttNormalStateKept";
    QWindow *handle = window->windowHandle();
    if (handle && !handle->property(kept).toBool()) {
        handle->setProperty(kept, true);
        new NormalStateKeeper(window, handle);
    }
}

}  // namespace ui
