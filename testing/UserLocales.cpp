/*
 * Builds the locale rows that window-test tables run over, each pairing a QLocale with its decimal
 * separator.
 */
#include "testing/UserLocales.h"

#include <QStringList>

namespace tk::testing {

namespace {

LocaleCase Romanian() { return {"Romanian", QLocale(QLocale::Romanian, QLocale::Romania), ','}; }
LocaleCase C() { return {"C", QLocale::c(), '.'}; }
LocaleCase English() { return {"English", QLocale(QLocale::English, QLocale::UnitedStates), '.'}; }

}  // namespace

std::vector<LocaleCase> UserLocales() { return {Romanian(), C(), English()}; }

std::vector<LocaleCase> PointAndCommaLocales() { return {C(), Romanian()}; }

// Every point is replaced: "1.5" reads "1,5" with a comma.
QString LocalText(QString text, QChar separator) { return text.replace('.', separator); }

}  // namespace tk::testing
