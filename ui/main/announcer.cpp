#include "announcer.h"

#include "game/news.h"

#include <QAccessible>
#include <QWidget>

#include <utility>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "screenreadertree.h"

#include <algorithm>
#endif

namespace ui {

Announcer::Announcer(QWidget *area)
    : QObject(area)
    , area_(area)
{
    calm_.setSingleShot(true);
    calm_.setInterval(CalmMs);
    connect(&calm_, &QTimer::timeout, this, &Announcer::speak);
}

void Announcer::announce(const std::string &news)
{
    game::addNews(pending_, news);
    calm_.start();
}

QString Announcer::takePending()
{
    return QString::fromStdString(std::exchange(pending_, {}));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announcer::speak()
{
    // Spoken after what the screen reader is saying, not over it; the
    // message travels with the event, so nothing waits in the window.
    QAccessibleAnnouncementEvent event(area_, takePending());
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// One piece of news: a notification in the window's top-left pixel, where
// nothing else lies, that paints nothing, takes no mouse and no focus, and
// leaves the tree once a screen reader has had the time to read it.
class Voice : public QWidget {
public:
    explicit Voice(QWidget *area)
        : QWidget(area)
    {
        readAsNotification(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
        hide();
        silence_.setSingleShot(true);
        silence_.setInterval(Announcer::ReadingTimeMs);
        QObject::connect(&silence_, &QTimer::timeout, this, &QWidget::hide);
    }

    void speak(const QString &news)
    {
        hide();
        setAccessibleName(news);
        show();
        silence_.start();
    }

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    QTimer silence_;
};

// More news within one reading time than this is more than anyone can
// follow; the oldest voice then speaks again.
constexpr std::size_t MaxVoices = 16;

}  // namespace

QWidget *Announcer::freeVoice()
{
    // Voices fall silent in the order they spoke, so the least recently
    // used one is free if any is.
    if (voices_.empty() || (!voices_.front()->isHidden() && voices_.size() < MaxVoices))
        voices_.insert(voices_.begin(), new Voice(area_));
    std::rotate(voices_.begin(), voices_.begin() + 1, voices_.end());
    return voices_.back();
}

void Announcer::speak()
{
    static_cast<Voice *>(freeVoice())->speak(takePending());
}

#endif

}  // namespace ui
