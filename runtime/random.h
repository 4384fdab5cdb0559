// Chance comes in from outside: the program draws from a generator reseeded
// from the clock, tests from a scripted or seeded source.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace runtime {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // The next value, 0 <= value < 1.
    virtual float next() = 0;
};

// The program's generator. A reseed mixes the clock into the state instead of
// replacing it, so that draws in quick succession, when the clock has not
// moved, stay independent of each other.
class ClockSeededRandom final : public RandomSource {
public:
    using ClockReading = std::function<std::uint64_t()>;

    ClockSeededRandom();  // reads the steady clock in nanoseconds
    explicit ClockSeededRandom(ClockReading clock);

    void reseedFromClock() override;
    float next() override;

private:
    ClockReading clock_;
    std::uint64_t state_;
};

// A deterministic generator for tests: the same seed gives the same draws,
// and reseeding does not change them.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    void reseedFromClock() override { ++reseeds_; }
    float next() override;
    int reseeds() const { return reseeds_; }

private:
    std::uint64_t state_;
    int reseeds_ = 0;
};

// Hands out the given values in order, then starts again from the first.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}

    void reseedFromClock() override { ++reseeds_; }
    float next() override;
    int draws() const { return draws_; }
    int reseeds() const { return reseeds_; }

private:
    std::vector<float> values_;
    int draws_ = 0;
    int reseeds_ = 0;
};

}  // namespace runtime
