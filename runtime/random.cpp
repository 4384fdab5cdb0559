#include "runtime/random.h"

#include <chrono>

namespace runtime {

namespace {

// splitmix64: a small, well-mixed step for a 64-bit state.
std::uint64_t splitMix(std::uint64_t& state)
{
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 24 random bits make every float in [0, 1) with a step of 2^-24 equally likely.
float unitFloat(std::uint64_t bits)
{
    return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f);
}

std::uint64_t steadyNanoseconds()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

}  // namespace

ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(steadyNanoseconds) {}

ClockSeededRandom::ClockSeededRandom(ClockReading clock)
    : clock_(std::move(clock)), state_(clock_())
{
    splitMix(state_);
}

void ClockSeededRandom::reseedFromClock()
{
    // The reading goes through the mixer together with the state, so that the
    // same reading twice in a row still leads to a fresh state.
    std::uint64_t mixed = state_ ^ clock_();
    state_ = splitMix(mixed);
}

float ClockSeededRandom::next()
{
    return unitFloat(splitMix(state_));
}

float SeededRandom::next()
{
    return unitFloat(splitMix(state_));
}

float ScriptedRandom::next()
{
    if (values_.empty())
        return 0;
    const float value = values_[static_cast<std::size_t>(draws_) % values_.size()];
    ++draws_;
    return value;
}

}  // namespace runtime
