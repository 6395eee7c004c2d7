#include "toolkit/numbers/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tk {
namespace {

// A finite value as sign, significant digits d1 d2 d3 ... (no leading or trailing
// zeros) and the power of ten of d1: d1.d2d3... x 10^exponent. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
    // The digit that stands for 10^power, '0' outside the significant digits.
    char DigitAt(int power) const
    {
        const int index = exponent - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

// The exact decimal value of a double. Every double is a finite binary fraction, so
// its decimal expansion ends; 767 significant digits hold the longest one, and
// to_chars writes them exactly. Rounding decisions are taken on these digits, so
// a value such as 1.005 (really 1.00499999999999989...) is never rounded twice.
// A finite value written by to_chars in scientific notation, as a Decimal.
Decimal FromScientific(std::string_view text)
{
    Decimal result;
    std::size_t at = 0;
    if (text[at] == '-') {
        result.negative = true;
        ++at;
    }
    const std::size_t e = text.find('e');
    for (; at < e; ++at)
        if (text[at] != '.')
            result.digits += text[at];
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), result.exponent);

    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;  // zero ends with no digits, as the leading digit was the only one
}

Decimal ExactDecimal(double value)
{
    constexpr int MostSignificantDigits = 767;
    char buffer[MostSignificantDigits + 16];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, MostSignificantDigits - 1);
    return FromScientific(std::string_view(buffer, written.ptr));
}

// Keeps `keep` significant digits, rounding half away from zero: the dropped part
// is at least a half exactly when the first dropped digit is 5 or more, because the
// digits are exact. keep may be 0 or negative when the rounding place lies above
// the leading digit.
Decimal RoundToDigits(Decimal value, int keep)
{
    if (value.IsZero() || keep >= static_cast<int>(value.digits.size()))
        return value;
    if (keep < 0) {
        value.digits.clear();
        return value;
    }
    const bool up = value.digits[keep] >= '5';
    value.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && value.digits[i] == '9'; --i)
            value.digits[i] = '0';
        if (i >= 0) {
            ++value.digits[i];
        } else {  // all nines, or keep == 0: the carry makes a new leading digit
            value.digits.insert(value.digits.begin(), '1');
            ++value.exponent;
        }
    }
    value.digits.erase(value.digits.find_last_not_of('0') + 1);
    return value;
}

// Rounds so that the last kept digit stands for 10^lowestPower.
Decimal RoundToPower(const Decimal& value, int lowestPower)
{
    return RoundToDigits(value, value.exponent - lowestPower + 1);
}

// Mantissa, 'E' and the exponent without leading zeros or plus sign: 4.5E-5, 1E15.
std::string Scientific(const Decimal& value, char separator)
{
    std::string text = value.negative ? "-" : "";
    text += value.digits[0];
    if (value.digits.size() > 1) {
        text += separator;
        text.append(value.digits, 1);
    }
    return text + 'E' + std::to_string(value.exponent);
}

// Plain notation with at least one integer digit and the digits down to
// 10^lowestPower after the separator (none when lowestPower >= 0).
std::string Plain(const Decimal& value, int lowestPower, char separator)
{
    std::string text = value.negative && !value.IsZero() ? "-" : "";
    for (int power = std::max(value.exponent, 0); power >= 0; --power)
        text += value.DigitAt(power);
    if (lowestPower < 0) {
        text += separator;
        for (int power = -1; power >= lowestPower; --power)
            text += value.DigitAt(power);
    }
    return text;
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// A separator that could be mistaken for part of a number (or is not a character at
// all, as when a locale's separator has no Latin-1 form) is replaced by the point,
// in writing and in parsing alike, so texts still make the round trip.
char UsableSeparator(char separator)
{
    constexpr std::string_view Unusable("0123456789+-eE \t", 17);  // with '\0'
    return Unusable.find(separator) == std::string_view::npos ? separator : '.';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

[[noreturn]] void ThrowNotNumber(std::string_view text, const char* what)
{
    throw ParseError("'" + std::string(text) + "' is not a valid " + what + " value");
}

// The power of ten of the leading non-zero digit of a syntactically valid number,
// used only to tell an overflow from an underflow. The exponent saturates far
// outside the double range instead of overflowing an int.
long long LeadingPower(std::string_view integerDigits, std::string_view fractionDigits, std::string_view exponentText)
{
    long long exponent = 0;
    const bool negativeExponent = !exponentText.empty() && exponentText[0] == '-';
    for (char c : exponentText)
        if (IsDigit(c))
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL);
    if (negativeExponent)
        exponent = -exponent;

    const auto firstInteger = integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return static_cast<long long>(integerDigits.size() - firstInteger) - 1 + exponent;
    const auto firstFraction = fractionDigits.find_first_not_of('0');
    return -static_cast<long long>(firstFraction) - 1 + exponent;
}

// Plain notation for 1e-4 <= |value| < 10^plainBelowPower, otherwise scientific;
// no trailing zeros.
std::string GeneralNotation(const Decimal& value, int plainBelowPower, char separator)
{
    if (value.exponent < -4 || value.exponent >= plainBelowPower)
        return Scientific(value, separator);
    const int lowestPower = value.exponent - static_cast<int>(value.digits.size()) + 1;
    return Plain(value, std::min(lowestPower, 0), separator);
}

}  // namespace

std::string GeneralNumberText(double value, char separator) { return RoundedNumberText(value, 15, separator); }

std::string RoundedNumberText(double value, int digits, char separator)
{
    if (digits < 1 || digits > 17)
        throw std::invalid_argument("number text: significant digits outside 1..17");
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";
    separator = UsableSeparator(separator);

    // The notation follows the rounded value, so a value that rounds up to 1E15 is
    // written as such, and one that rounds up to 0.0001 is written plainly.
    return GeneralNotation(RoundToDigits(ExactDecimal(value), digits), digits, separator);
}

std::string ShortestNumberText(double value, char separator)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";
    // Without a precision, to_chars writes the shortest digits that read back.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return GeneralNotation(FromScientific(std::string_view(buffer, written.ptr)), 15, UsableSeparator(separator));
}

std::string FixedNumberText(double value, int precision, int decimals, char separator)
{
    if (precision < 1 || decimals < 0)
        throw std::invalid_argument("number text: precision below 1 or negative decimals");
    if (!std::isfinite(value))
        return NonFiniteText(value);
    separator = UsableSeparator(separator);

    // One rounding, at the coarser of the two places: the last of `precision`
    // significant digits or the last of `decimals` decimals.
    const Decimal exact = ExactDecimal(value);
    const int lowestPower = std::max(exact.exponent - precision + 1, -decimals);
    const Decimal rounded = RoundToPower(exact, lowestPower);

    // More integer digits than the precision can show: scientific notation instead.
    // The rounding above kept exactly `precision` significant digits in that case.
    if (!rounded.IsZero() && rounded.exponent >= precision)
        return Scientific(rounded, separator);
    return Plain(rounded, -decimals, separator);
}

// The syntax accepted is described in the header.
double ParseNumberText(std::string_view text, char separator)
{
    separator = UsableSeparator(separator);
    const std::string_view number = TrimSpaces(text);

    std::size_t at = 0;
    const bool negative = at < number.size() && number[at] == '-';
    if (at < number.size() && (number[at] == '-' || number[at] == '+'))
        ++at;
    const std::size_t integerStart = at;
    at = SkipDigits(number, at);
    const std::string_view integerDigits = number.substr(integerStart, at - integerStart);
    std::string_view fractionDigits;
    if (at < number.size() && number[at] == separator) {
        const std::size_t fractionStart = ++at;
        at = SkipDigits(number, at);
        fractionDigits = number.substr(fractionStart, at - fractionStart);
    }
    if (integerDigits.empty() && fractionDigits.empty())
        ThrowNotNumber(text, "floating point");
    std::string_view exponentText;
    if (at < number.size() && (number[at] == 'E' || number[at] == 'e')) {
        const std::size_t exponentStart = ++at;
        if (at < number.size() && (number[at] == '-' || number[at] == '+'))
            ++at;
        const std::size_t digitsStart = at;
        at = SkipDigits(number, at);
        if (at == digitsStart)
            ThrowNotNumber(text, "floating point");
        exponentText = number.substr(exponentStart, at - exponentStart);
    }
    if (at != number.size())
        ThrowNotNumber(text, "floating point");

    // The same number in the one form from_chars reads: point, no plus signs.
    std::string plain(negative ? "-" : "");
    plain += integerDigits.empty() ? std::string_view("0") : integerDigits;
    if (!fractionDigits.empty())
        (plain += '.') += fractionDigits;
    if (!exponentText.empty())
        (plain += 'e') += exponentText.substr(exponentText[0] == '+');

    double value = 0;
    const auto parsed = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (LeadingPower(integerDigits, fractionDigits, exponentText) >= 0)
            ThrowNotNumber(text, "floating point");
        return negative ? -0.0 : 0.0;
    }
    if (parsed.ec != std::errc() || parsed.ptr != plain.data() + plain.size() || !std::isfinite(value))
        ThrowNotNumber(text, "floating point");
    return value;
}

std::int32_t ParseWholeNumberText(std::string_view text)
{
    const std::string_view number = TrimSpaces(text);
    std::size_t at = 0;
    const bool negative = at < number.size() && number[at] == '-';
    if (at < number.size() && (number[at] == '-' || number[at] == '+'))
        ++at;
    if (at == number.size() || SkipDigits(number, at) != number.size())
        ThrowNotNumber(text, "integer");

    // from_chars takes the minus sign (so -2147483648 fits) but no plus sign.
    const char* first = number.data() + at - (negative ? 1 : 0);
    const char* last = number.data() + number.size();
    std::int32_t value = 0;
    const auto parsed = std::from_chars(first, last, value);
    if (parsed.ec != std::errc() || parsed.ptr != last)
        ThrowNotNumber(text, "integer");
    return value;
}

}  // namespace tk
