// An option button that takes a click anywhere in its rectangle, not only
// on its round indicator and its caption, and that its access key selects
// before the focus reaches it, so a screen reader says "selected".
#pragma once

#include <QRadioButton>
#include <QShortcutEvent>

namespace ui {

class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

    bool event(QEvent *e) override
    {
        // Qt's access key moves the focus at once and clicks a moment
        // later, so a screen reader would announce the button not yet
        // selected. Click first, then move the focus.
        if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(e)->isAmbiguous()) {
            click();
            setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QRadioButton::event(e);
    }
};

}  // namespace ui
