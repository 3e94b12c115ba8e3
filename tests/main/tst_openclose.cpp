// Opening and closing the help and the about window a thousand times each
// from the Game menu: every opening is destroyed again, and the program's
// memory stays where it was. In the sanitizer build LeakSanitizer checks
// the same run for leaks at exit.
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <string>

using testwindow::Window;

namespace {

// Resident memory in KiB, from /proc.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

}  // namespace

class TestOpenClose : public QObject {
    Q_OBJECT

private slots:
    // The program caches no pixmaps (set at its start-up).
    void initTestCase() { QPixmapCache::setCacheLimit(0); }
    void cleanup() { QCOMPARE(testwindow::strayWindows(), QString()); }
    void thousandOpenings_data();
    void thousandOpenings();
};

// clang-format off
void TestOpenClose::thousandOpenings_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("okName");
    QTest::newRow("Help") << "Aiuto" << "btnOK";
    QTest::newRow("About") << "Info" << "btn_OK";
}
// clang-format on

void TestOpenClose::thousandOpenings()
{
    QFETCH(QString, item);
    QFETCH(QString, okName);
    Window w;
    QVERIFY(w.showExposed());
    QAction *command = w.main.findChild<QAction *>(item);
    QVERIFY(command);

    int closedByOk = 0, closedByBox = 0, notModal = 0, noOk = 0;
    auto openAndClose = [&](int i) {
        // Draws the window once its modal display has begun, as the screen
        // would, then closes it; by OK and by the close box in turn.
        QTimer::singleShot(0, [&, i] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal) {
                ++notModal;
                return;
            }
            modal->grab();
            auto *ok = modal->findChild<QPushButton *>(okName);
            noOk += ok ? 0 : 1;
            if (i % 2 == 0 && ok) {
                ok->click();
                ++closedByOk;
            } else {
                modal->close();
                ++closedByBox;
            }
        });
        command->trigger();  // returns when the window has closed
    };

    for (int i = 0; i < 50; ++i)  // let caches and fonts settle first
        openAndClose(i);
    const long before = residentKiB();
    for (int i = 0; i < 1000; ++i)
        openAndClose(i);
    const long after = residentKiB();

    QCOMPARE(notModal, 0);
    QVERIFY2(noOk == 0, qPrintable(QStringLiteral("no button named %1").arg(okName)));
    QCOMPARE(closedByOk + closedByBox, 1050);
    QCOMPARE(QApplication::topLevelWidgets().size(), qsizetype(2));  // the main window and its Game menu
    qInfo("resident memory %ld KiB before, %ld KiB after 1000 openings", before, after);
    if (!Sanitized)
        QVERIFY2(after - before < 512, "memory grows with every opening");
}

QTEST_MAIN(TestOpenClose)
#include "tst_openclose.moc"
