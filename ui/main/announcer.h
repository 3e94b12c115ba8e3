// The voice of the match for screen readers: each piece of news reaches
// them on its own, wherever the focus is and however fast news follows
// news, and nothing of it is left in the window once it has been read.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace ui {

class Announcer : public QObject {
    Q_OBJECT

public:
    // Speaks in `area`, which owns the announcer and what it adds to it.
    explicit Announcer(QWidget *area);

    // Hands `news` to screen readers, once. Never takes back or changes
    // news handed over before, which a screen reader may not have read yet.
    void announce(const QString &news);

    // How long a piece of news stays in the accessibility tree where Qt has
    // no announcements of its own; a screen reader reads it as it appears.
    static constexpr int ReadingTimeMs = 5000;

private:
    QWidget *area_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A notification is read as it appears; a screen reader that is behind
    // keeps only the latest event of each object, so every piece of news
    // appears as an object of its own. Least recently used first.
    QWidget *freeVoice();
    std::vector<QWidget *> voices_;
#endif
};

}  // namespace ui
