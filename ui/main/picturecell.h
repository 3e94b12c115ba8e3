// One cell of the board: a button in Qt's sense (so hit testing, disabled
// handling and the screen reader's press action come from Qt) that never
// takes the focus and is drawn as a bordered picture box on dark grey,
// showing one mark picture or none.
#pragma once

#include "picturebox.h"

#include <QAbstractButton>

namespace ui {

class PictureCell : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureCell(QWidget *parent = nullptr);

    // Shows `picture`; a null pixmap shows the ground alone.
    void setPicture(const QPixmap &picture);
    void clearPicture() { setPicture({}); }
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

}  // namespace ui
