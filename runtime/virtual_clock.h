// A clock for tests: time moves only when told, and due ticks fire in time
// order (at a tie, the tick scheduled first) without sleeping.
#pragma once

#include "runtime/clock.h"

#include <cstdint>
#include <vector>

namespace runtime {

class VirtualClock final : public Clock {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    ~VirtualClock() override;

    std::unique_ptr<TimerDriver> createDriver(std::function<void()> onTick) override;

    // Moves time on by `ms`, firing every tick that falls due on the way.
    void advance(std::int64_t ms);
    std::int64_t now() const { return now_; }

    class Driver;

private:
    friend class Driver;
    Driver* nextDue(std::int64_t until) const;

    std::int64_t now_ = 0;
    std::uint64_t sequence_ = 0;
    std::vector<Driver*> drivers_;
};

}  // namespace runtime
