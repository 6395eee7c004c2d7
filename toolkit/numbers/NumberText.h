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

// Both renderings round the exact decimal value of the double half away from zero,
// once. A separator that could be read as part of a number ('\0', digits, signs,
// 'e', 'E', space, tab) is replaced by '.', here and in parsing alike. An infinity
// or NaN, which the programs never produce, is written INF, -INF or NAN.

// General number text: rounded to 15 significant digits, trailing zeros and a
// trailing separator dropped; plain notation for 1e-4 <= |v| < 1e15, otherwise
// mantissa, 'E', exponent (e.g. 4.53978687024344E-5). Zero (also -0) is "0".
// The notation follows the rounded value: 999999999999999.9 is "1E15" and the
// double just below 0.0001 is "0.0001".
std::string GeneralNumberText(double value, char separator = '.');

// The general number text with `digits` significant digits instead of 15 (1 to
// 17): plain notation for 1e-4 <= |v| < 10^digits, otherwise scientific, as in
// RoundedNumberText(0.000012345678, 6) = "1.23457E-5". Throws std::invalid_argument
// for a digit count outside 1..17.
std::string RoundedNumberText(double value, int digits, char separator = '.');

// The shortest text that parses back to exactly `value` (the fewest significant
// digits that tell it from every other double), in the notation of the general
// text: plain for 1e-4 <= |v| < 1e15, otherwise scientific. Zero, also -0, is "0".
std::string ShortestNumberText(double value, char separator = '.');

// Fixed number text: rounded once, half away from zero, to `precision`
// significant digits or `decimals` decimals (whichever keeps fewer digits), then
// written with exactly `decimals` decimals; scientific with `precision`
// significant digits when the integer part needs more than `precision` digits
// (12345.6 at precision 4 is "1.235E4"). A minus sign only when the rounded value
// is not zero. With 0 decimals there is no separator. Throws std::invalid_argument
// for a precision below 1 or negative decimals.
std::string FixedNumberText(double value, int precision, int decimals, char separator = '.');

// Parses a number text (either rendering) into a finite double. Accepted, after
// dropping leading and trailing spaces and tabs:
//   [+|-] digits [separator [digits]] [(E|e) [+|-] digits]
//   [+|-] separator digits [(E|e) [+|-] digits]
// Only the given separator marks decimals (with ',' a point is an error); no group
// separators, other bases, infinities or NaNs. A value beyond the double range is
// an error; one too small for a double gives 0 (or a subnormal), as underflow does.
// Throws ParseError for anything else, the empty text included.
double ParseNumberText(std::string_view text, char separator = '.');

// Parses a signed run of decimal digits into a 32-bit integer. Accepted, after
// dropping leading and trailing spaces and tabs: [+|-] digits, within the 32-bit
// range. Throws ParseError for anything else, the empty text included.
std::int32_t ParseWholeNumberText(std::string_view text);

}  // namespace tk
