#pragma once
// The locales window tests run under: one that writes numbers with a comma and
// two that write them with a point.

#include <QChar>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tk::testing {

struct LocaleCase {
    const char* name;
    QLocale locale;
    QChar separator;
};

// Romanian (comma), C and English (point).
std::vector<LocaleCase> UserLocales();

// A number text written with a point, as it reads with `separator`.
QString LocalText(QString text, QChar separator);

}  // namespace tk::testing
