/*
 * Changes what Qt's accessibility tree reports for a few widgets. Each public function sets a
 * dynamic property on its widget. The factory reads two of these when Qt asks it for a widget's
 * interface; the container's interface reads the third at every query.
 */
#include "screenreadertree.h"

#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

namespace ui {

namespace {

// Widget flags, as dynamic properties the factory reads.
constexpr char HidesMarked[] = "tttHidesMarkedChildren";
constexpr char KeptOut[] = "tttKeptOutOfAccessibleTree";
constexpr char Notification[] = "tttReadAsNotification";

// A container listing its children without the marked ones, read afresh at
// every question, so a child marked later is left out too.
class ContainerWithoutMarked : public QAccessibleWidget {
public:
    explicit ContainerWithoutMarked(QWidget *w)
        : QAccessibleWidget(w)
    {}

    int childCount() const override { return int(listed().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = listed();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(listed().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // childCount(), child() and indexOfChild() all count in this list, so their indexes agree:
    // with the second of three child widgets marked, the third is child 1. Children that are
    // windows of their own are left out too.
    QList<QWidget *> listed() const
    {
        QList<QWidget *> children;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !w->property(KeptOut).toBool())
                children.append(w);
        }
        return children;
    }
};

QAccessibleInterface *readerInterface(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (w->property(Notification).toBool())
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (w->property(HidesMarked).toBool())
        return new ContainerWithoutMarked(w);
    // Null passes an unflagged widget on to Qt's other factories and built-in interfaces.
    return nullptr;
}

void flag(QWidget *widget, const char *name)
{
    // A static's initialiser runs once, so the first flag set installs the factory and later calls
    // do not add it again.
    static const bool installed = (QAccessible::installFactory(readerInterface), true);
    Q_UNUSED(installed);
    widget->setProperty(name, true);
}

}  // namespace

void hideMarkedChildren(QWidget *container)
{
    flag(container, HidesMarked);
}

void keepOutOfAccessibleTree(QWidget *widget)
{
    flag(widget, KeptOut);
}

void readAsNotification(QWidget *widget)
{
    flag(widget, Notification);
}

}  // namespace ui
