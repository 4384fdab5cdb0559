/*
 * Converts between decimal text and numbers; doubles go through from_chars and to_chars, which
 * ignore the locale, so the separator is a point on every machine. Reading reports no errors: what
 * is not a finite number becomes 0.
 */
#include "runtime/conversions.h"

#include <array>
#include <charconv>
#include <cmath>

namespace runtime {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

double textToDouble(std::string_view text)
{
    text = trimmed(text);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::general);
    // The number must use up the whole text: "12a" stops at the a and gives 0. The finite check
    // turns away "inf" and "nan", which from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return 0;
    return value;
}

double roundDown(double value)
{
    return std::floor(value);
}

std::string doubleToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";  // also for minus zero
    // The longest fixed form of a finite double has 309 digits before the point
    // or about 770 after it.
    std::array<char, 1100> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string int16ToText(std::int16_t value)
{
    return std::to_string(value);
}

}  // namespace runtime
