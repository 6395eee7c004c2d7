#pragma once
// Number texts shared by both programs: the general rendering (15 significant
// digits, plain or scientific) and the fixed rendering (precision p, d decimals),
// and parsing them back. No Qt here: the decimal separator is a parameter, and the
// window layer (LocaleNumbers.h) passes the user's locale separator.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tk {

// Raised for any text that is not a number text; the message quotes the text.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// General number text: rounded to 15 significant digits, trailing zeros and a
// trailing separator dropped; plain notation for 1e-4 <= |v| < 1e15, otherwise
// mantissa, 'E', exponent (e.g. 4.53978687024344E-5). Zero (also -0) is "0".
std::string GeneralNumberText(double value, char separator = '.');

// Fixed number text: rounded once, half away from zero, to `precision`
// significant digits or `decimals` decimals (whichever keeps fewer digits), then
// written with exactly `decimals` decimals; scientific with `precision`
// significant digits when the integer part needs more than `precision` digits.
std::string FixedNumberText(double value, int precision, int decimals, char separator = '.');

// Parses a number text (either rendering) into a finite double.
double ParseNumberText(std::string_view text, char separator = '.');

// Parses a signed run of decimal digits into a 32-bit integer.
std::int32_t ParseWholeNumberText(std::string_view text);

}  // namespace tk
