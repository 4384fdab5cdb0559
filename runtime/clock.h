// Time comes in from outside: the program runs its timers on the window
// system's clock, tests on a virtual one.
#pragma once

#include <functional>
#include <memory>

namespace runtime {

// The ticking behind one timer control.
class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    // Starts a full interval from now, whether or not it was running.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<TimerDriver> createDriver(std::function<void()> onTick) = 0;
};

}  // namespace runtime
