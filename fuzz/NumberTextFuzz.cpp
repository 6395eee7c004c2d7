// libFuzzer target for the number texts: parsing any text and writing any double in
// both renderings must not crash or trip a sanitizer, and the results must keep the
// properties checked below. An input is split into a separator, a precision, a
// number of decimals, the bits of a double and a text to parse.

#include "toolkit/numbers/NumberText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, double value, const std::string& text)
{
    std::fprintf(stderr, "%s: value %.17g (%a), text '%s'\n", what, value, value, text.c_str());
    std::abort();
}

// Some separators the programs meet, and any byte at all, which the number texts
// must either use or replace by the point.
char PickSeparator(std::uint8_t choice)
{
    switch (choice % 4) {
    case 0:
        return '.';
    case 1:
        return ',';
    default:
        return static_cast<char>(choice);
    }
}

// True when the exact decimal value of `value` lies halfway between two numbers of
// 15 significant digits. glibc prints the exact digits, and rounds such a tie to
// even, whereas the number texts round it away from zero.
bool IsTieAtFifteenDigits(double value)
{
    // Mantissas are written "d.ddd...", so the 16th significant digit sits at
    // index 16. A tie shows as 5 there already at 16 digits; only then are all the
    // digits, up to 767 for a double, looked at.
    char sixteen[40];
    std::snprintf(sixteen, sizeof sixteen, "%.15e", std::fabs(value));
    if (sixteen[16] != '5')
        return false;
    char exact[800];
    std::snprintf(exact, sizeof exact, "%.766e", std::fabs(value));
    const std::string_view digits(exact, std::string_view(exact).find('e'));
    return digits.find_first_not_of('0', 17) == std::string_view::npos;
}

// The double nearest to `value` rounded to 15 significant digits, half away from
// zero, as printf and strtod compute it. In a tie the next double away from zero
// lies beyond the midpoint but before the next 15-digit number (doubles are denser
// than that), so printf then rounds it the same way as the number texts.
double RoundedToFifteenDigits(double value)
{
    const double probe = IsTieAtFifteenDigits(value) ? std::nextafter(value, std::copysign(INFINITY, value)) : value;
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", probe);
    return std::strtod(text, nullptr);
}

// The text with its separator, the one character that is no digit, sign or 'E',
// made a point, as strtod wants it.
std::string WithPoint(std::string text)
{
    for (char& c : text)
        if (!(c >= '0' && c <= '9') && c != '-' && c != 'E')
            c = '.';
    return text;
}

void CheckGeneral(double value, char separator)
{
    const std::string text = tk::GeneralNumberText(value, separator);
    if (!std::isfinite(value))
        return;
    // The doubles from 1.797693134862315E308 up to DBL_MAX are written
    // 1.79769313486232E308, which lies beyond the double range and so does not
    // parse back: the round trip is not checked for them.
    const double expected = RoundedToFifteenDigits(value);
    if (std::isinf(expected))
        return;
    double parsed = 0;
    try {
        parsed = tk::ParseNumberText(text, separator);
    } catch (const tk::ParseError&) {
        Fail("general text does not parse", value, text);
    }
    if (parsed != expected)
        Fail("general text does not parse back to the value rounded to 15 digits", value, text);
    if (std::strtod(WithPoint(text).c_str(), nullptr) != expected)
        Fail("general text is not the value rounded to 15 digits", value, text);

    // Plain notation exactly for 1e-4 <= |rounded| < 1e15, and zero is "0".
    const bool scientific = text.find('E') != std::string::npos;
    const double magnitude = std::fabs(expected);
    if (scientific != (magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e15)))
        Fail("general text in the wrong notation", value, text);
    if (expected == 0 && text != "0")
        Fail("zero is not written 0", value, text);
}

void CheckFixed(double value, int precision, int decimals, char separator)
{
    std::string text;
    try {
        text = tk::FixedNumberText(value, precision, decimals, separator);
    } catch (const std::invalid_argument&) {
        if (precision < 1 || decimals < 0)
            return;
        Fail("fixed text refused valid arguments", value, "");
    }
    if (precision < 1 || decimals < 0)
        Fail("fixed text accepted a precision below 1 or negative decimals", value, text);
    if (!std::isfinite(value))
        return;

    double parsed = 0;
    try {
        parsed = tk::ParseNumberText(text, separator);
    } catch (const tk::ParseError&) {
        // Only a value that rounds up beyond the double range (2E308 at precision
        // 1) may give a text that does not parse back.
        if (std::fabs(value) >= 1e308 && text.find('E') != std::string::npos)
            return;
        Fail("fixed text does not parse", value, text);
    }

    // One rounding, at the 10^-decimals place or the last of `precision` digits,
    // moves the value by at most half a unit there; reading the text back adds at
    // most half a unit in the last place of the double.
    const double unit = std::max(std::pow(10.0, -decimals), std::fabs(value) * std::pow(10.0, 1 - precision));
    const double tolerance = 0.5 * unit * (1 + 1e-12) + std::fabs(parsed) * 0x1p-53 + 0x1p-1074;
    if (!(std::fabs(parsed - value) <= tolerance))
        Fail("fixed text is not the value rounded", value, text);
    if (parsed != 0 && std::signbit(parsed) != std::signbit(value))
        Fail("fixed text has the wrong sign", value, text);

    if (text.find('E') != std::string::npos) {
        // Scientific only when the integer part needs more than `precision` digits.
        if (!(std::fabs(parsed) >= std::pow(10.0, precision) * (1 - 1e-15)))
            Fail("fixed text in scientific notation for a short integer part", value, text);
        return;
    }

    // [-] digits [separator exactly `decimals` digits], the minus only before a
    // value that is not zero, and no more integer digits than the precision.
    const std::size_t start = text[0] == '-' ? 1 : 0;
    const std::size_t digitsEnd = text.find_first_not_of("0123456789", start);
    const std::size_t integerDigits = (digitsEnd == std::string::npos ? text.size() : digitsEnd) - start;
    const std::size_t written = decimals == 0 ? integerDigits : integerDigits + 1 + decimals;
    if (integerDigits == 0 || text.size() != start + written)
        Fail("fixed text does not have exactly the decimals asked for", value, text);
    if (decimals > 0 && text.find_first_not_of("0123456789", start + integerDigits + 1) != std::string::npos)
        Fail("fixed text has a non-digit among its decimals", value, text);
    if (start == 1 && parsed == 0)
        Fail("fixed text has a minus sign before zero", value, text);
    if (integerDigits > static_cast<std::size_t>(precision))
        Fail("fixed text has more integer digits than its precision", value, text);
}

// Parsing gives a finite double or a ParseError. Exceptions are slow under the
// sanitizers, so each text is parsed once.
std::optional<double> Parsed(const std::string& text, char separator)
{
    try {
        const double value = tk::ParseNumberText(text, separator);
        if (!std::isfinite(value))
            Fail("parsed value is not finite", value, text);
        return value;
    } catch (const tk::ParseError&) {
        return std::nullopt;
    }
}

// A whole number is also a number text, of the same value.
void CheckWholeNumber(const std::string& text, std::optional<double> parsed)
{
    try {
        const std::int32_t whole = tk::ParseWholeNumberText(text);
        if (!parsed)
            Fail("whole number does not parse as a number text", whole, text);
        if (*parsed != whole)
            Fail("whole number parses to another value as a number text", whole, text);
    } catch (const tk::ParseError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char separator = PickSeparator(input.ConsumeIntegral<std::uint8_t>());
    const int precision = input.ConsumeIntegralInRange(-1, 40);
    const int decimals = input.ConsumeIntegralInRange(-1, 400);
    const double bits = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::optional<double> parsed = Parsed(text, separator);
    CheckWholeNumber(text, parsed);
    CheckGeneral(bits, separator);
    CheckFixed(bits, precision, decimals, separator);
    // The value of a text that parses is rendered too, so that the fuzzer reaches
    // values through their decimal digits as well as through their bits.
    if (parsed) {
        CheckGeneral(*parsed, separator);
        CheckFixed(*parsed, precision, decimals, separator);
    }
    return 0;
}
