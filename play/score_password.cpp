// The password transform: a fixed chain of additions, multiplications and
// divisions by constants of the game's own, in double precision, unrounded.
#include "play/score_password.h"

#include "runtime/conversions.h"

#include <array>
#include <string_view>

namespace play {

namespace {

enum class Operation { Add, Multiply, Divide };

struct PasswordStep {
    std::string_view name;
    Operation operation;
    double constant;
};

// Every constant is a short binary fraction, so that every step is exact for
// any score below 2^40: the same score gives the same text on any machine, the
// text has at most five digits after the point, and every score the game can
// reach (100 plus a multiple of 100) lands on a fraction.
constexpr std::array<PasswordStep, 4> passwordChain{{
    {"offset", Operation::Add, 1861},
    {"spread", Operation::Multiply, 2.25},
    {"nudge", Operation::Add, 0.5},
    {"fold", Operation::Divide, 8},
}};

constexpr bool divisorsAreNonZero()
{
    for (const PasswordStep& step : passwordChain) {
        if (step.operation == Operation::Divide && step.constant == 0)
            return false;
    }
    return true;
}
static_assert(divisorsAreNonZero(), "the chain must be defined for every score");

double apply(const PasswordStep& step, double value)
{
    switch (step.operation) {
    case Operation::Add:
        return value + step.constant;
    case Operation::Multiply:
        return value * step.constant;
    case Operation::Divide:
        return value / step.constant;
    }
    return value;
}

}  // namespace

std::string ScorePassword(double score)
{
    double password = score;
    for (const PasswordStep& step : passwordChain)
        password = apply(step, password);
    return runtime::doubleToText(password);
}

}  // namespace play
