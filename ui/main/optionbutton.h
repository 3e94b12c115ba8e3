// An option button that takes a click anywhere in its rectangle, not only
// on its round indicator and its caption.
#pragma once

#include <QRadioButton>

namespace ui {

class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

}  // namespace ui
