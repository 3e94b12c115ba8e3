// The design tables as the windows and the layout table read them: every
// control named once in its window and lying inside it (or inside its
// frame), frames placing their controls from their own corner; and the XPM
// decoding, on small pictures made for each fault it must catch.
#include "design/layout.h"
#include "design/pictures.h"

#include <QTest>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

QString name(const design::Control &c)
{
    return QString::fromLatin1(c.name);
}

// Matches the exact name, case included, and returns null when the window has no such control. The
// pointer leads into w.controls, so it is good only as long as that table is.
const design::Control *find(const design::WindowDesign &w, const char *name)
{
    for (const design::Control &c : w.controls)
        if (std::strcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

}  // namespace

// Qt Test runs each private slot as a test, except rejects_data(), which it calls first to supply
// the rows for rejects(). A failed check leaves its function at once, so later lines may rely on
// earlier checks.
class TestDesignTables : public QObject {
    Q_OBJECT

private slots:
    void controlsLieInsideTheirWindow();
    void framedControlsAreOffsetByTheirFrame();
    void decodes();
    void rejects_data();
    void rejects();
    void redLeavesTransparentPixelsAlone();
};

void TestDesignTables::controlsLieInsideTheirWindow()
{
    for (const design::WindowDesign &w : design::windows()) {
        // Starts with the window's own name, so a control that repeats it counts as a duplicate
        // too.
        std::set<std::string> names{w.window.name};
        const design::Pixels inside = w.window.place.pixels();
        for (const design::Control &c : w.controls) {
            QVERIFY2(names.insert(c.name).second, qPrintable(name(c) + QStringLiteral(" named twice")));
            // A frame's controls lie within the frame, the others within
            // the inside area; the menu and the frame's caption aside.
            const design::Control *frame = c.frame ? find(w, c.frame) : nullptr;
            // Past this check a null frame can only mean that the control stands directly in the
            // window.
            QVERIFY2(!c.frame || frame, qPrintable(name(c)));
            const design::Pixels outer =
                frame ? frame->place.pixels() : design::Pixels{0, 0, inside.width, inside.height};
            const design::Pixels r = c.place.pixels();
            // Framed controls count from their frame's corner, so the frame's own x and y must not
            // enter the bounds. In a frame 100 wide, a control at x 90 with width 10 just fits,
            // wherever the frame stands.
            const int left = frame ? 0 : outer.x;
            const int top = frame ? 0 : outer.y;
            QVERIFY2(r.x >= left && r.y >= top && r.x + r.width <= left + outer.width
                         && r.y + r.height <= top + outer.height,
                     qPrintable(name(c) + QStringLiteral(" leaves its ") + (frame ? "frame" : "window")));
            // One access key at most.
            const std::string caption = c.caption;
            // Both searches give npos when there is no '&' and the same index when there is one;
            // two make them differ.
            QVERIFY2(caption.find('&') == caption.rfind('&'), qPrintable(name(c)));
        }
    }
}

void TestDesignTables::framedControlsAreOffsetByTheirFrame()
{
    for (const design::WindowDesign &w : design::windows()) {
        const std::vector<design::LayoutRow> rows = design::layoutRows(w);
        // The extra row is the window's own, which comes first, so control i is found at rows[i +
        // 1] below.
        QCOMPARE(rows.size(), w.controls.size() + 1);
        QCOMPARE(rows.front().rect, w.window.place.pixels());
        for (std::size_t i = 0; i < w.controls.size(); ++i) {
            const design::Control &c = w.controls[i];
            design::Pixels want = c.place.pixels();
            if (c.frame) {
                // Each rounded to pixels on its own, as Qt places them.
                want.x += find(w, c.frame)->place.pixels().x;
                want.y += find(w, c.frame)->place.pixels().y;
            }
            QCOMPARE(QString::fromLatin1(rows[i + 1].control), name(c));
            QVERIFY2(rows[i + 1].rect == want, qPrintable(name(c)));
        }
    }
}

void TestDesignTables::decodes()
{
    // The first string gives width, height, number of colours and characters per pixel. The mixed
    // case in #FFff00 checks that hex digits are read either way.
    const char *const xpm[] = {"3 2 3 1", ". c None", "k c #000000", "Y c #FFff00", "kY.", ".kY"};
    const design::Image image = design::decodeXpm(xpm);
    QCOMPARE(image.width, 3);
    QCOMPARE(image.height, 2);
    // Row by row from the top: "kY." gives 1, 1, 0 and ".kY" gives 0, 1, 1.
    const std::vector<std::uint8_t> opaque{1, 1, 0, 0, 1, 1};
    QVERIFY(image.opaque == opaque);
    QVERIFY(image.colourAt(1, 0) == (design::Rgb{255, 255, 0}));
    QVERIFY(image.colourAt(2, 1) == (design::Rgb{255, 255, 0}));
    QVERIFY(image.colourAt(1, 1) == (design::Rgb{0, 0, 0}));
}

// clang-format off
void TestDesignTables::rejects_data()
{
    // The column's name and type must match the QFETCH in rejects().
    QTest::addColumn<QByteArrayList>("xpm");
    using Rows = QByteArrayList;
    // Each picture has a single fault, so a rejection can't be put down to anything else.
    QTest::newRow("two characters a pixel") << Rows{"1 1 1 2", "kk c #000000", "kk"};
    QTest::newRow("short row") << Rows{"2 1 1 1", "k c #000000", "k"};
    QTest::newRow("long row") << Rows{"2 1 1 1", "k c #000000", "kkk"};
    QTest::newRow("pixel of no colour") << Rows{"2 1 1 1", "k c #000000", "kR"};
    QTest::newRow("five digits") << Rows{"1 1 1 1", "k c #00000", "k"};
    QTest::newRow("not hex") << Rows{"1 1 1 1", "k c #00000G", "k"};
    QTest::newRow("named colour") << Rows{"1 1 1 1", "k c black", "k"};
    QTest::newRow("mono key") << Rows{"1 1 1 1", "k m #000000", "k"};
    QTest::newRow("no size") << Rows{"1 1", "k c #000000", "k"};
}
// clang-format on

void TestDesignTables::rejects()
{
    QFETCH(QByteArrayList, xpm);
    // These pointers borrow from xpm, which has to outlive the call. decodeXpm gets no count of
    // strings, only the pointer.
    std::vector<const char *> rows;
    for (const QByteArray &row : xpm)
        rows.push_back(row.constData());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, design::decodeXpm(rows.data()));
}

void TestDesignTables::redLeavesTransparentPixelsAlone()
{
    // Upper and lower case k are separate colours here.
    const char *const xpm[] = {"3 1 3 1", ". c None", "k c #000000", "K c #808080", "k.K"};
    const design::Image red = design::blackToRed(design::decodeXpm(xpm));
    QVERIFY(red.colourAt(0, 0) == (design::Rgb{255, 0, 0}));
    // A transparent pixel reads as 0, 0, 0, just like black, so colour alone can't tell which
    // pixels to turn red.
    QVERIFY(red.colourAt(1, 0) == (design::Rgb{0, 0, 0}));
    QVERIFY(!red.opaqueAt(1, 0));
    QVERIFY(red.colourAt(2, 0) == (design::Rgb{128, 128, 128}));
}

// No application object is made, as these tests need only tables and decoded pictures, not
// widgets.
QTEST_APPLESS_MAIN(TestDesignTables)
#include "tst_designtables.moc"
