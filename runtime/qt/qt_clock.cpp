/*
 * Backs each timer driver with a QTimer, parented to the clock's timers_ object, and passes its
 * timeouts to the driver's callback. Destroying a driver silences its timer at once but leaves the
 * deletion to the event loop.
 */
#include "runtime/qt/qt_clock.h"

#include <QTimer>

namespace runtime::qt {

namespace {

class QtTimerDriver final : public TimerDriver {
public:
    QtTimerDriver(QObject& parent, std::function<void()> onTick) : timer_(new QTimer(&parent))
    {
        timer_->setTimerType(Qt::PreciseTimer);
        // The handler gets its own copy, since the tick may destroy this driver.
        QObject::connect(timer_, &QTimer::timeout, timer_, [onTick = std::move(onTick)] {
            const auto handler = onTick;
            handler();
        });
    }

    ~QtTimerDriver() override
    {
        timer_->stop();
        timer_->disconnect();
        // Deleting the timer directly could destroy it while its own timeout signal is still being
        // emitted.
        timer_->deleteLater();
    }

    void start(int intervalMs) override { timer_->start(intervalMs); }
    void stop() override { timer_->stop(); }

private:
    QTimer* timer_;
};

}  // namespace

std::unique_ptr<TimerDriver> QtClock::createDriver(std::function<void()> onTick)
{
    return std::make_unique<QtTimerDriver>(timers_, std::move(onTick));
}

}  // namespace runtime::qt
