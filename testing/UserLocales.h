#pragma once
// The locales window tests run under: one that writes numbers with a comma and
// two that write them with a point; and a test fixture that runs each of its
// rows under the row's locale.

#include <QChar>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tk::testing {

struct LocaleCase {
    const char* name;
    QLocale locale;
    QChar separator;
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
};

// Romanian (comma), C and English (point).
std::vector<LocaleCase> UserLocales();
// C (point) and Romanian (comma), for the tests where only the separator's
// width matters (text fit).
std::vector<LocaleCase> PointAndCommaLocales();

// A table over locales: each row's locale is the default from SetUp to TearDown.
class UnderLocale : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override { QLocale::setDefault(GetParam().locale); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// A number text written with a point, as it reads with `separator`.
QString LocalText(QString text, QChar separator);

}  // namespace tk::testing
