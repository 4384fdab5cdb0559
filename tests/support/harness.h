// A program for tests: virtual time, injectable chance, the real image set
// and no windows, so that whole games run in milliseconds and replay exactly.
#pragma once

#include "runtime/program.h"
#include "runtime/qt/resource_pictures.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"

#include <memory>

namespace testing_support {

class Harness {
public:
    explicit Harness(std::unique_ptr<runtime::RandomSource> random =
                         std::make_unique<runtime::SeededRandom>(20261221))
        : random_(std::move(random)), program_({clock_, *random_, pictures_, nullptr})
    {
    }

    runtime::Program& program() { return program_; }
    runtime::VirtualClock& clock() { return clock_; }
    runtime::RandomSource& random() { return *random_; }

    // Moves virtual time on, firing every tick that falls due.
    void advance(std::int64_t ms) { clock_.advance(ms); }

private:
    runtime::VirtualClock clock_;
    std::unique_ptr<runtime::RandomSource> random_;
    runtime::qt::ResourcePictures pictures_;
    runtime::Program program_;
};

}  // namespace testing_support
