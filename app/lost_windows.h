// The program's windows taken away by another client: a window destroyed by
// `xdotool windowclose`, by a window manager that dies, or by any program
// that calls XDestroyWindow on it. The toolkit keeps such a window as if it
// were still there; this watch makes the program go on as if it had been
// closed the normal way.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QSet>

class QWidget;

namespace startup {

class LostWindows : public QAbstractNativeEventFilter {
public:
    // Installs itself on the application; `mainWindow` must outlive it.
    explicit LostWindows(QWidget *mainWindow);
    ~LostWindows() override;

    LostWindows(const LostWindows &) = delete;
    LostWindows &operator=(const LostWindows &) = delete;

    // The loss of the main window ends the program with status 0, as its
    // End command does; the loss of any other window closes that window,
    // which ends its modal display. The errors that the toolkit's later
    // requests on a lost window bring back are dropped; nothing else is.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget *mainWindow;
    QSet<quint32> lost;
};

}  // namespace startup
