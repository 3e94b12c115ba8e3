// The voice of the match for screen readers: a child of the window that
// paints nothing, takes no mouse and no focus, and appears anew named by
// each piece of news, which screen readers speak wherever the focus is.
#pragma once

#include <QWidget>

namespace ui {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // Hands `news` to screen readers, once.
    void announce(const QString &news);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace ui
