// Conversions between decimal text and numbers, as captions hold them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// The whole text as a number; blanks around it are allowed. A text that is
// no number reads as 0.
double textToDouble(std::string_view text);

// Rounding towards negative infinity, still as a double.
double roundDown(double value);

// Plain decimal digits, a minus sign first when negative, no grouping and no
// exponent; a fraction follows a decimal point with the fewest digits that
// read back to the same double.
std::string doubleToText(double value);
std::string int16ToText(std::int16_t value);

}  // namespace runtime
