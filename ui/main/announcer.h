// The voice of the match for screen readers: each piece of news reaches
// them, wherever the focus is and however fast news follows news, and
// nothing of it is left in the window once it has been read.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <string>
#include <vector>

class QWidget;

namespace ui {

class Announcer : public QObject {
    Q_OBJECT

public:
    // Speaks in `area`, which owns the announcer and what it adds to it.
    explicit Announcer(QWidget *area);

    // Hands `news` (a View's, game/match.h) to screen readers once the keys
    // have been still for CalmMs, joined (game/news.h) to the news that came
    // in the meantime: a screen reader stops speaking at every key it
    // echoes, so news handed over while keys still come would be cut short.
    // News handed over is never taken back or changed.
    void announce(const std::string &news);

    // Whether news is waiting for the keys to be still.
    bool pending() const { return !pending_.empty(); }

    static constexpr int CalmMs = 200;
    // How long a piece of news stays in the accessibility tree where Qt has
    // no announcements of its own; a screen reader reads it as it appears.
    static constexpr int ReadingTimeMs = 5000;

private:
    void speak();
    // The pending news as one text, and none pending.
    QString takePending();

    QWidget *area_;
    std::string pending_;
    QTimer calm_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A notification is read as it appears; a screen reader that is behind
    // keeps only the latest event of each object, so every piece of news
    // appears as an object of its own. Least recently used first.
    QWidget *freeVoice();
    std::vector<QWidget *> voices_;
#endif
};

}  // namespace ui
