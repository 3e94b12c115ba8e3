// Whatever locale the environment names, the program starts with one whose
// character encoding is UTF-8, and a UTF-8 locale of the user's is kept.
#include "startup_environment.h"

#include <QTest>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

class TestUtf8Locale : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void chosen_data();
    void chosen();
};

namespace {

const char *const LocaleVariables[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"};

}  // namespace

void TestUtf8Locale::cleanup()
{
    for (const char *name : LocaleVariables)
        unsetenv(name);
    std::setlocale(LC_ALL, "C");
}

// clang-format off
void TestUtf8Locale::chosen_data()
{
    QTest::addColumn<QStringList>("settings");  // NAME=value
    QTest::addColumn<QString>("characterType");  // the locale that LC_CTYPE gets

    QTest::newRow("nothing set") << QStringList() << "C.UTF-8";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "C.UTF-8";
    QTest::newRow("LC_ALL=POSIX over LANG=C.UTF-8") << QStringList{"LC_ALL=POSIX", "LANG=C.UTF-8"} << "C.UTF-8";
    QTest::newRow("LC_CTYPE=C") << QStringList{"LC_CTYPE=C"} << "C.UTF-8";
    QTest::newRow("a locale that is not installed") << QStringList{"LANG=xx_YY.UTF-8"} << "C.UTF-8";
    QTest::newRow("messages not installed, LC_CTYPE=C") << QStringList{"LC_CTYPE=C", "LC_MESSAGES=xx_YY"}
                                                         << "C.UTF-8";
    QTest::newRow("LANG=C.UTF-8 kept") << QStringList{"LANG=C.UTF-8"} << "C.UTF-8";
    QTest::newRow("LC_CTYPE=C.utf8 kept") << QStringList{"LANG=C", "LC_CTYPE=C.utf8"} << "C.utf8";
}
// clang-format on

void TestUtf8Locale::chosen()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, characterType);

    for (const char *name : LocaleVariables)
        unsetenv(name);
    for (const QString &setting : settings) {
        const QStringList parts = setting.split(QLatin1Char('='));
        setenv(qPrintable(parts.at(0)), qPrintable(parts.at(1)), 1);
    }

    startup::chooseUtf8Locale();
    // What the toolkit does first when it starts.
    QVERIFY(std::setlocale(LC_ALL, "") != nullptr);
    QCOMPARE(nl_langinfo(CODESET), "UTF-8");
    QCOMPARE(QString::fromLatin1(std::setlocale(LC_CTYPE, nullptr)), characterType);
}

QTEST_GUILESS_MAIN(TestUtf8Locale)
#include "tst_utf8locale.moc"
