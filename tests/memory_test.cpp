// Game after game on real windows, memory must stay flat: every window is
// built anew, so anything that Qt caches per window would pile up here.
#include "runtime/qt/fonts.h"
#include "screens/startup.h"
#include "support/windowed_harness.h"

#include <QPushButton>
#include <QTest>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own allocator; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace testing_support;

// Bytes handed out by the allocator and not yet given back. The suite runs
// with glibc's per-thread cache off: chunks parked there would count as in use.
std::size_t bytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// What the event loop does between two events: paint what is due, and delete
// the windows of unloaded forms.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Player {
public:
    Player() { screens::start(harness_.program()); settle(); }

    bool isPlaying() { return !harness_.program().hasEnded(); }

    // Title, a game left to run out, the result form, its gate, and again.
    void playOneGame()
    {
        clickButton(QStringLiteral("ポルカニア"), QStringLiteral("はじめてしまう"));
        for (int tick = 0; tick < 400 && harness_.program().form("Form1").isLoaded(); ++tick) {
            harness_.advance(250);
            settle();
        }
        QWidget* result = windowTitled(QStringLiteral("ゲームオーバー"));
        QVERIFY(result);
        QTest::mouseClick(result->windowHandle(), Qt::LeftButton, {}, QPoint(22, 197));  // Label2
        settle();
        clickButton(QStringLiteral("ゲームオーバー"), QStringLiteral("もう一度見つめ直す。"));
    }

private:
    void clickButton(const QString& window, const QString& caption)
    {
        QWidget* form = windowTitled(window);
        QVERIFY(form);
        auto* button = childWithText<QPushButton>(form, caption);
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        settle();
    }

    WindowedHarness harness_;
};

}  // namespace

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { runtime::qt::installFontSubstitutions(); }

    void memoryInUseStaysFlatFromGameToGame()
    {
        Player player;
        std::size_t afterGame10 = 0;
        for (int game = 1; game <= 60; ++game) {
            player.playOneGame();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(player.isPlaying());
            if (game == 10)
                afterGame10 = bytesInUse();
        }
        // Drawings cached under a key made anew for every window cost about
        // 110 kB a game; once the caches are warm, what remains moves by a few
        // hundred bytes a game. 64 kB over 50 games lies well between the two.
        const std::size_t afterGame60 = bytesInUse();
        const long long growth = static_cast<long long>(afterGame60) - static_cast<long long>(afterGame10);
        qInfo("in use after game 10: %zu bytes; after game 60: %zu (%+lld)", afterGame10, afterGame60,
              growth);
        QVERIFY2(growth < 64 * 1024, qPrintable(QString::number(growth)));
    }
};

QTEST_MAIN(MemoryTest)
#include "memory_test.moc"
