// The program's look holds against a desktop that asks for another style
// (run with QT_STYLE_OVERRIDE=Windows): its windows are laid out for Fusion.
#include "application_look.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

class TestApplicationLook : public QObject {
    Q_OBJECT

private slots:
    void fusionWhateverTheDesktopAsks();
};

void TestApplicationLook::fusionWhateverTheDesktopAsks()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
    startup::setApplicationLook();
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    QVERIFY(!QApplication::windowIcon().isNull());
}

QTEST_MAIN(TestApplicationLook)
#include "tst_applicationlook.moc"
