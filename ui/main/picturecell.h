// One cell of the board: a bordered picture box on dark grey that shows one
// mark picture (or none) and reports a click.
#pragma once

#include "picturebox.h"

namespace ui {

class PictureCell : public PictureBox {
    Q_OBJECT

public:
    explicit PictureCell(QWidget *parent = nullptr);

signals:
    // A press and a release of the left button, both over the cell.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace ui
