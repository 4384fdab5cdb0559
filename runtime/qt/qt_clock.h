// The program's clock: precise Qt timers.
#pragma once

#include "runtime/clock.h"

#include <QObject>

namespace runtime::qt {

class QtClock final : public Clock {
public:
    std::unique_ptr<TimerDriver> createDriver(std::function<void()> onTick) override;

private:
    // Parent of every QTimer, so that a timer whose control went during its
    // own tick is still deleted at the end.
    QObject timers_;
};

}  // namespace runtime::qt
