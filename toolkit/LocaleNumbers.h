#pragma once
// The number texts of NumberText.h bound to the user's locale decimal separator
// (QLocale(), which follows the system locale unless a test sets a default).

#include <QString>
#include <cstdint>

namespace tk {

QChar DecimalSeparator();
QString GeneralText(double value);
QString FixedText(double value, int precision, int decimals);
QString RoundedText(double value, int digits);       // RoundedNumberText
QString ShortestText(double value);                  // ShortestNumberText
double ParseNumber(const QString& text);             // throws tk::ParseError
std::int32_t ParseWholeNumber(const QString& text);  // throws tk::ParseError

}  // namespace tk
