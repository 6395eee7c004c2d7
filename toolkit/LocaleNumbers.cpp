/*
 * Binds the NumberText renderings and parsers to the user's decimal separator. Every call reads
 * QLocale() afresh, so a change of the default locale takes effect on the next call. Whole numbers
 * are parsed without any separator.
 */
#include "toolkit/LocaleNumbers.h"

#include "toolkit/numbers/NumberText.h"

#include <QLocale>

namespace tk {
namespace {

// The number texts are ASCII; a separator outside Latin-1 falls back to a point.
char SeparatorChar()
{
    // toLatin1 gives 0 for a character outside Latin-1, and that case falls back to '.'.
    const char separator = DecimalSeparator().toLatin1();
    return separator != 0 ? separator : '.';
}

}  // namespace

QChar DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // decimalPoint is a string; only its first character is used, and an empty string falls back
    // to '.'.
    return point.isEmpty() ? QChar('.') : point.front();
}

QString GeneralText(double value) { return QString::fromStdString(GeneralNumberText(value, SeparatorChar())); }

QString FixedText(double value, int precision, int decimals)
{
    return QString::fromStdString(FixedNumberText(value, precision, decimals, SeparatorChar()));
}

QString RoundedText(double value, int digits)
{
    return QString::fromStdString(RoundedNumberText(value, digits, SeparatorChar()));
}

QString ShortestText(double value) { return QString::fromStdString(ShortestNumberText(value, SeparatorChar())); }

double ParseNumber(const QString& text) { return ParseNumberText(text.toStdString(), SeparatorChar()); }

std::int32_t ParseWholeNumber(const QString& text) { return ParseWholeNumberText(text.toStdString()); }

}  // namespace tk
