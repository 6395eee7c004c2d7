#include "testing/UserLocales.h"

#include <QStringList>

namespace tk::testing {

std::vector<LocaleCase> UserLocales()
{
    return {{"Romanian", QLocale(QLocale::Romanian, QLocale::Romania), ','},
            {"C", QLocale::c(), '.'},
            {"English", QLocale(QLocale::English, QLocale::UnitedStates), '.'}};
}

QString LocalText(QString text, QChar separator) { return text.replace('.', separator); }

}  // namespace tk::testing
