#include "announcer.h"

#include "screenreadertree.h"

namespace ui {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    readAsNotification(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // One pixel at the area's corner, where nothing else lies; it draws
    // nothing there. Hidden until the first news.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString &news)
{
    // A notification is read as it appears, so it appears again.
    hide();
    setAccessibleName(news);
    show();
}

void Announcer::paintEvent(QPaintEvent *)
{}

}  // namespace ui
