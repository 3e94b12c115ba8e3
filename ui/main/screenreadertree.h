// What screen readers see of the main window beyond Qt's own reading of
// its widgets: pictures nobody can see left out of the tree, and the
// notification that carries the news of a match.
#pragma once

class QWidget;

namespace ui {

// Lets `container` leave out of the tree the children marked with
// keepOutOfAccessibleTree(). Call it as the container is created, before a
// screen reader can have asked for it.
void hideMarkedChildren(QWidget *container);

// Leaves `widget`, a child of a container given to hideMarkedChildren(),
// out of the tree that screen readers walk.
void keepOutOfAccessibleTree(QWidget *widget);

// Presents `widget` as a notification: a screen reader speaks its name
// when it appears. Call it as the widget is created.
void readAsNotification(QWidget *widget);

}  // namespace ui
