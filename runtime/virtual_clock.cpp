/*
 * Simulates time for timers by stepping from one due tick to the next: advance asks nextDue for
 * the earliest running driver, and that driver's fire sets the clock to its tick and runs the
 * handler. Clock and drivers point at each other: a driver enrols itself when built and strikes
 * itself off when destroyed, while a clock that goes first detaches the drivers that remain.
 */
#include "runtime/virtual_clock.h"

#include <algorithm>

namespace runtime {

class VirtualClock::Driver final : public TimerDriver {
public:
    Driver(VirtualClock& clock, std::function<void()> onTick)
        : clock_(&clock), onTick_(std::move(onTick))
    {
        clock_->drivers_.push_back(this);
    }

    ~Driver() override
    {
        if (clock_)
            std::erase(clock_->drivers_, this);
    }

    void start(int intervalMs) override
    {
        if (!clock_)
            return;
        interval_ = intervalMs;
        due_ = clock_->now_ + intervalMs;
        // A restart takes a fresh number, so it goes behind ticks already scheduled for the same
        // moment.
        order_ = clock_->sequence_++;
        running_ = intervalMs > 0;
    }

    void stop() override { running_ = false; }

    bool isDueBy(std::int64_t until) const { return running_ && due_ <= until; }
    bool comesBefore(const Driver& other) const
    {
        return due_ != other.due_ ? due_ < other.due_ : order_ < other.order_;
    }

    // Fires one tick. The handler may stop, restart or even destroy this
    // driver, so nothing of it is touched once the handler has begun.
    void fire()
    {
        clock_->now_ = due_;
        // The next tick is booked before the handler runs, so that a stop or restart inside the
        // handler has the last word.
        due_ += interval_;
        order_ = clock_->sequence_++;
        const std::function<void()> onTick = onTick_;
        onTick();
    }

    void detach() { clock_ = nullptr; }

private:
    VirtualClock* clock_;
    std::function<void()> onTick_;
    int interval_ = 0;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;
    bool running_ = false;
};

VirtualClock::~VirtualClock()
{
    for (Driver* driver : drivers_)
        driver->detach();
}

std::unique_ptr<TimerDriver> VirtualClock::createDriver(std::function<void()> onTick)
{
    return std::make_unique<Driver>(*this, std::move(onTick));
}

VirtualClock::Driver* VirtualClock::nextDue(std::int64_t until) const
{
    Driver* next = nullptr;
    for (Driver* driver : drivers_) {
        if (driver->isDueBy(until) && (!next || driver->comesBefore(*next)))
            next = driver;
    }
    return next;
}

void VirtualClock::advance(std::int64_t ms)
{
    const std::int64_t until = now_ + std::max<std::int64_t>(ms, 0);
    while (Driver* driver = nextDue(until))
        driver->fire();
    now_ = until;
}

}  // namespace runtime
