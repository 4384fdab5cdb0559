// The title and result forms as real windows: the start button's focus and
// keys, real mouse clicks on the result form, the close event, and what the
// two forms show on their pixels.
#include "play/counters.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/images.h"
#include "screens/startup.h"
#include "support/screens_road.h"
#include "support/screens_pixels.h"
#include "support/windowed_harness.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using namespace testing_support;

// Captions by which windowTitled finds a window. The game form carries the title form's caption,
// so title finds whichever of the two is open.
const QString title = QStringLiteral("ポルカニア");
const QString gameOver = QStringLiteral("ゲームオーバー");
constexpr const char* again = "もう一度見つめ直す。";
constexpr const char* quit = "これでよかったんだ、これで・・・";

// One running program per test. harness stands before program because members are initialised in
// that order and program is taken from it; the constructor body then opens the title form. The
// members that click or look up result buttons need reachTheResult first.
struct Opened {
    WindowedHarness harness;
    runtime::Program& program = harness.program();

    Opened() { screens::start(program); }

    // Gets to the result form without playing: starts the game, sets the caption of Worth to "-1"
    // and moves the harness on 4000 ms. It needs the title form open, so a test can call it again
    // once the program is back there.
    void reachTheResult()
    {
        clickStart(program);
        play::Worth(program.form("Form1")).setCaption("-1");
        harness.advance(4000);
    }
    // Sent to the window handle, not to a widget: Qt then picks the widget under the pixel as it
    // does for a real mouse. The pixel is measured from the window's top-left corner.
    void clickResultAt(QPoint pixel)
    {
        QTest::mouseClick(windowTitled(gameOver)->windowHandle(), Qt::LeftButton, {}, pixel);
    }
    static QPushButton* resultButton(const char* caption)
    {
        return childWithText<QPushButton>(windowTitled(gameOver), QString::fromUtf8(caption));
    }
    // geometry() is in the parent's coordinates, so its centre is a window position as long as the
    // button's parent starts at the window's top-left corner.
    void clickResultButton(const char* caption) { clickResultAt(resultButton(caption)->geometry().center()); }
    bool resultButtonsEnabled()
    {
        const bool widgets = resultButton(again)->isEnabled() && resultButton(quit)->isEnabled();
        runtime::Form& form3 = program.form("Form3");
        const bool model =
            form3.commandButton("Command4").isEnabled() && form3.commandButton("Command2").isEnabled();
        return widgets && model;
    }
    // A copy: the picture object goes at the end of the statement.
    QImage pictureNamed(const char* name)
    {
        return runtime::qt::wrap(harness.pictures().load(name)->image()).copy();
    }
};

}  // namespace

// Each test opens its own program, acts on it through Qt events or the shared helpers, then asks
// either the program (loaded forms, hasEnded) or a grabbed image of the window. Positions in the
// images are pixels of 15 twips, so 1440 twips is pixel 96.
class ScreensWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the substitutions are in place before a form lays out
    // text; the pixel counts below depend on the font.
    void initTestCase() { runtime::qt::installFontSubstitutions(); }

    void spaceOrEnterOnTheFocusedStartButtonStartsTheGame_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter on the keypad") << int(Qt::Key_Enter);
    }

    void spaceOrEnterOnTheFocusedStartButtonStartsTheGame()
    {
        QFETCH(int, key);
        Opened opened;
        QCOMPARE(visibleWindows().size(), 1);
        QWidget* window = windowTitled(title);
        QVERIFY(window);
        // focusWidget() names the child that would get the keys once the window is active, so the
        // test does not rely on the desktop activating it.
        auto* focused = qobject_cast<QPushButton*>(window->focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->text(), "はじめてしまう");

        QTest::keyClick(focused, Qt::Key(key));
        // The key swaps the title form for Form1. The caption still finds a window, now the
        // game's, in which the start button must be gone; focused belonged to the old form and is
        // not used again.
        QCOMPARE(loadedFormNames(opened.program), "Form1");
        QCOMPARE(visibleWindows().size(), 1);
        QVERIFY(!childWithText<QPushButton>(windowTitled(title), "はじめてしまう"));
    }

    void onlyAClickInsideLabel2sBoxOpensTheButtons_data()
    {
        // The points tell the label's box from the drawn disc: (87, 194) is about 38.6 pixels from
        // the disc's centre, beyond its radius of 28.5, yet opens; (48, 178) lies on the disc but
        // above row 192 and does not.
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("opens");
        // Label2 covers pixels 16..88 x 192..208; the disc 20..77 x 168..225.
        QTest::newRow("on its text") << QPoint(22, 197) << true;
        QTest::newRow("beside its text, low in its box") << QPoint(60, 207) << true;
        QTest::newRow("in its box, off the disc") << QPoint(87, 194) << true;
        QTest::newRow("on the disc above the box") << QPoint(48, 178) << false;
        QTest::newRow("on the disc below the box") << QPoint(48, 216) << false;
    }

    void onlyAClickInsideLabel2sBoxOpensTheButtons()
    {
        QFETCH(QPoint, pixel);
        QFETCH(bool, opens);
        Opened opened;
        opened.reachTheResult();
        opened.clickResultAt(pixel);
        QCOMPARE(opened.resultButtonsEnabled(), opens);
    }

    void realClicksOnTheButtonsWorkOnlyOnceOpened()
    {
        Opened opened;
        opened.reachTheResult();
        // Both buttons are clicked while locked, and Form3 must still be there; one click in
        // Label2's box then makes the same clicks count.
        opened.clickResultButton(again);
        opened.clickResultButton(quit);
        QCOMPARE(loadedFormNames(opened.program), "Form3");

        opened.clickResultAt(QPoint(22, 197));
        opened.clickResultButton(again);
        QCOMPARE(loadedFormNames(opened.program), "Form2");
        QWidget* titleWindow = windowTitled(title);
        QVERIFY(titleWindow);
        QCOMPARE(qobject_cast<QPushButton*>(titleWindow->focusWidget())->text(), "はじめてしまう");

        opened.reachTheResult();
        opened.clickResultAt(QPoint(22, 197));
        opened.clickResultButton(quit);
        QVERIFY(opened.program.hasEnded());
        QVERIFY(visibleWindows().isEmpty());
    }

    void aCloseEventOnTheOpenWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("caption");
        QTest::newRow("title") << "title" << title;
        QTest::newRow("game") << "game" << title;
        QTest::newRow("result, locked") << "locked" << gameOver;
        QTest::newRow("result, open") << "open" << gameOver;
    }

    void aCloseEventOnTheOpenWindowEndsTheProgram()
    {
        QFETCH(QString, state);
        QFETCH(QString, caption);
        Opened opened;
        if (state == "game")
            clickStart(opened.program);
        if (state == "locked" || state == "open")
            opened.reachTheResult();
        if (state == "open")
            clickLabel2(opened.program);
        QWidget* window = windowTitled(caption);
        QVERIFY(window);

        // sendEvent hands the event straight to the widget and returns once it is handled. Unlike
        // QWidget::close() it does not hide the window by itself, so an empty visibleWindows()
        // means that the program closed it.
        QCloseEvent close;
        QApplication::sendEvent(window, &close);
        QVERIFY(opened.program.hasEnded());
        QCOMPARE(opened.program.loadedForms(), 0);
        QVERIFY(visibleWindows().isEmpty());
        // Time goes on after the end: a timer left running must not bring a form back.
        opened.harness.advance(40000);
        QCOMPARE(opened.program.loadedForms(), 0);
    }

    void theTitleFormShowsItsPictureAndTextsInTheirBoxesOnBlack()
    {
        Opened opened;
        const QImage shot = windowTitled(title)->grab().toImage();
        QCOMPARE(shot.size(), QSize(381, 244));  // 5715 x 3660 twips

        // The title picture at 1440, 840 twips, at its own size.
        const QImage picture = opened.pictureNamed("Form2_Image1");
        QCOMPARE(picture.size(), QSize(190, 104));
        QVERIFY(showsAt(shot, picture, QPoint(96, 56)));
        // A blank picture would also match itself, so more than 500 pixels of this blue must be
        // there.
        QVERIFY(countColour(shot, QRect(96, 56, 190, 104), QColor(0, 119, 176)) > 500);

        const QRect heading(104, 24, 181, 19);     // Label1(0)
        const QRect credit(56, 168, 276, 19);      // Label1(1)
        const QRect button(144, 200, 97, 25);      // Command1
        const QRect image(96, 56, 190, 104);       // Image1
        QVERIFY(countBrighterThan(shot, heading, 160) > 40);
        QVERIFY(countBrighterThan(shot, credit, 160) > 40);
        QVERIFY(countBrighterThan(shot, button, 160) > 400);
        QVERIFY(isBlackOutside(shot, {heading, credit, button, image}));
    }

    void theResultFormShowsItsBackgroundStretchedUnderTheLabels()
    {
        Opened opened;
        opened.reachTheResult();
        const QImage shot = windowTitled(gameOver)->grab().toImage();
        QCOMPARE(shot.size(), QSize(422, 243));  // 6330 x 3645 twips

        const QImage background = opened.pictureNamed("Form3_Image1");
        QCOMPARE(background.size(), QSize(241, 109));
        const QImage stretched = stretchedTo(background, QSize(409, 201));  // 6135 x 3015 twips
        const SketchMatch whole = matchSketch(shot, stretched, QRect(0, 0, 409, 201));
        QVERIFY2(whole.shown > whole.total * 6 / 10, qPrintable(whole.describe()));
        // Shown past the picture's own width and height: stretched, not placed at 1x.
        const SketchMatch right = matchSketch(shot, stretched, QRect(241, 0, 168, 201));
        QVERIFY2(right.total > 1000 && right.shown > right.total / 2, qPrintable(right.describe()));
        const SketchMatch bottom = matchSketch(shot, stretched, QRect(0, 109, 241, 92));
        QVERIFY2(bottom.total > 1000 && bottom.shown > bottom.total / 2, qPrintable(bottom.describe()));
        // Under the first line of the sentences, the sketch shows through.
        const SketchMatch underLine = matchSketch(shot, stretched, QRect(64, 72, 321, 25));
        QVERIFY2(underLine.shown > underLine.total / 3, qPrintable(underLine.describe()));
        // Right of the picture's box and above Label1(9): the bare black form.
        QVERIFY(isBlackOutside(shot, {QRect(0, 0, 410, 243), QRect(0, 144, 422, 99)}));
    }

    void theGreyDiscLiesUnderLabel2AndIsARoundDisc()
    {
        Opened opened;
        opened.reachTheResult();
        const QImage shot = windowTitled(gameOver)->grab().toImage();
        const QColor grey(0x80, 0x80, 0x80);
        // The circle spans 300..1155 x 2520..3375 twips: centre (48.5, 196.5), radius 28.5 pixels.
        const QRect label2(16, 192, 73, 17);
        const QRect label3(16, 224, 400, 12);
        // Both label boxes are passed along since text there may cover the grey. A full disc has
        // about 2550 pixels and Label2's box takes at most 17 * 57 = 969 of them, so more than
        // 1000 checked pixels shows that the zeros do not come from an empty check.
        const DiscCheck disc = checkDisc(shot, QPointF(48.5, 196.5), 28.5, grey, {label2, label3});
        QVERIFY2(disc.insideNotGrey == 0, qPrintable(QString::number(disc.insideNotGrey)));
        QVERIFY2(disc.outsideGrey == 0, qPrintable(QString::number(disc.outsideGrey)));
        QVERIFY(disc.insideChecked > 1000);
        // Label2's white text lies over the disc.
        QVERIFY(countBrighterThan(shot, label2.intersected(QRect(24, 180, 50, 30)), 224) > 10);
    }

    void theResultTextsLieInTheirBoxesInTheirColours_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("tolerance");  // the small default font is all antialiased edges
        const QColor lightBlue(0x80, 0x80, 0xFF);
        const QColor darkGrey(0x40, 0x40, 0x40);
        const QColor yellow(0xFF, 0xFF, 0x00);
        // The pixel numbers are lower limits, not exact counts. Boxes overlap, as Label1(0) from x
        // 152 and Label1(1) up to x 176 do, so it is the colour that tells which text was found.
        QTest::newRow("Label1(0) heading") << QRect(152, 16, 145, 57) << lightBlue << 300 << 0;
        QTest::newRow("Label1(1) echo") << QRect(32, 40, 145, 57) << darkGrey << 100 << 0;
        QTest::newRow("Label1(2) large echo") << QRect(200, 152, 222, 91) << darkGrey << 300 << 0;
        QTest::newRow("Label1(3) echo") << QRect(256, 8, 145, 57) << darkGrey << 100 << 0;
        QTest::newRow("Label1(4)") << QRect(64, 72, 321, 25) << lightBlue << 300 << 0;
        QTest::newRow("Label1(5) score") << QRect(64, 96, 233, 25) << yellow << 40 << 0;
        QTest::newRow("Label1(6)") << QRect(296, 96, 121, 25) << lightBlue << 150 << 0;
        QTest::newRow("Label1(7)") << QRect(64, 120, 297, 25) << lightBlue << 300 << 0;
        QTest::newRow("Label1(8) password") << QRect(64, 144, 233, 25) << yellow << 150 << 0;
        QTest::newRow("Label1(9)") << QRect(296, 144, 121, 25) << lightBlue << 100 << 0;
        QTest::newRow("Label3 note") << QRect(16, 224, 406, 12) << yellow << 150 << 40;
    }

    void theResultTextsLieInTheirBoxesInTheirColours()
    {
        QFETCH(QRect, box);
        QFETCH(QColor, colour);
        QFETCH(int, pixels);
        QFETCH(int, tolerance);
        Opened opened;
        opened.reachTheResult();
        const QImage shot = windowTitled(gameOver)->grab().toImage();
        const int found = countNear(shot, box, colour, tolerance);
        QVERIFY2(found >= pixels, qPrintable(QString::number(found)));
    }

    void theScoreIsRightAlignedAgainstTheWordAfterIt()
    {
        Opened opened;
        opened.reachTheResult();
        const QImage shot = windowTitled(gameOver)->grab().toImage();
        // The box ends at x 296. The span may stop a few pixels short of that for the last digit's
        // side bearing, and a left end from 240 on rules out text that starts at the box's left
        // edge, x 64.
        const QRect span = colourSpan(shot, QRect(64, 96, 233, 25), QColor(0xFF, 0xFF, 0x00));
        // "100" ends at the box's right edge, 4455 twips, where "クラスタ。" begins.
        QVERIFY2(span.right() >= 290 && span.left() >= 240,
                 qPrintable(QStringLiteral("%1..%2").arg(span.left()).arg(span.right())));
    }

    void theButtonsLieOverTheLargeEcho()
    {
        Opened opened;
        opened.reachTheResult();
        const QImage shot = windowTitled(gameOver)->grab().toImage();
        const QColor darkGrey(0x40, 0x40, 0x40);
        // The echo's strokes run on beneath and below the buttons, but none shows
        // on their faces (their rounded corners let a pixel through).
        QVERIFY(countColour(shot, QRect(200, 209, 222, 15), darkGrey) > 50);
        // The check above, on rows 209 to 223 between the buttons and Label3, shows that the echo
        // is drawn at all; without it a count of zero would prove nothing. Trimming one pixel on
        // each side leaves out the outline.
        QCOMPARE(countColour(shot, QRect(96, 184, 137, 25).adjusted(1, 1, -1, -1), darkGrey), 0);   // Command4
        QCOMPARE(countColour(shot, QRect(232, 184, 169, 25).adjusted(1, 1, -1, -1), darkGrey), 0);  // Command2
    }

    void theButtonsOutlinesBlendIntoTheBlackForm_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("locked") << false;
        QTest::newRow("open") << true;
    }

    void theButtonsOutlinesBlendIntoTheBlackForm()
    {
        QFETCH(bool, open);
        Opened opened;
        opened.reachTheResult();
        if (open)
            clickLabel2(opened.program);
        const QImage shot = windowTitled(gameOver)->grab().toImage();
        for (const QRect& box : {QRect(96, 184, 137, 25), QRect(232, 184, 169, 25)}) {  // Command4, Command2
            // Along the top and bottom of the box, its rounded corners aside:
            // a dark outline, and the light face just inside it.
            int lightOutline = 0;
            int darkFace = 0;
            // right() is the last column inside the box, hence <=: for Command4 x runs from 99 to
            // 229. Each comparison adds 0 or 1, for the top and the bottom row, so a single wrong
            // pixel is enough to fail.
            for (int x = box.left() + 3; x <= box.right() - 3; ++x) {
                lightOutline += (qGray(shot.pixel(x, box.top())) > 24) + (qGray(shot.pixel(x, box.bottom())) > 24);
                darkFace += (qGray(shot.pixel(x, box.top() + 1)) < 160) + (qGray(shot.pixel(x, box.bottom() - 1)) < 160);
            }
            QCOMPARE(lightOutline, 0);
            QCOMPARE(darkFace, 0);
        }
    }
};

QTEST_MAIN(ScreensWindowTest)
#include "screens_window_test.moc"
