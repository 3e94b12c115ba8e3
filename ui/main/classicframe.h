// A frame around a group of option buttons: an etched rectangle with its
// caption set into the top line, as desktop frames of the classic kind are
// drawn. Children are placed from the frame's own top-left corner.
#pragma once

#include <QGroupBox>

namespace ui {

class ClassicFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ClassicFrame(const QString &title, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace ui
