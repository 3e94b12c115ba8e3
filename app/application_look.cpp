#include "application_look.h"

#include "assets/pictures.h"

#include <QApplication>
#include <QStyleFactory>

namespace startup {

void setApplicationLook()
{
    // The windows are laid out for this style, whatever QT_STYLE_OVERRIDE or
    // the desktop's theme ask for.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(assets::boardIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(TTT_APP_ID));
}

}  // namespace startup
