// Number texts follow the user's locale decimal separator both ways.

#include "toolkit/LocaleNumbers.h"
#include "toolkit/numbers/NumberText.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Each test sets its own default locale; TearDown puts back the C locale so later tests see a
// point separator.
class LocaleNumbers : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(LocaleNumbers, CommaLocaleWritesAndReadsCommas)
{
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    EXPECT_EQ(tk::DecimalSeparator(), QChar(','));
    EXPECT_EQ(tk::GeneralText(0.5), "0,5");
    EXPECT_EQ(tk::GeneralText(4.53978687024344E-5), "4,53978687024344E-5");
    // 123.456 is rounded to 4 significant digits, giving 123.5, then written with 2 decimals as
    // 123,50.
    EXPECT_EQ(tk::FixedText(123.456, 4, 2), "123,50");
    EXPECT_EQ(tk::RoundedText(1.0770580369288797, 6), "1,07706");
    EXPECT_EQ(tk::ShortestText(0.1 + 0.2), "0,30000000000000004");
    EXPECT_DOUBLE_EQ(tk::ParseNumber("-0,3"), -0.3);
    // Only the locale's own separator is accepted, so a point under a comma locale is an error and
    // is not read as 0.5.
    EXPECT_THROW(tk::ParseNumber("0.5"), tk::ParseError);
    EXPECT_EQ(tk::ParseWholeNumber("-12"), -12);
}

TEST_F(LocaleNumbers, PointLocaleWritesAndReadsPoints)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(tk::DecimalSeparator(), QChar('.'));
    EXPECT_EQ(tk::GeneralText(-0.3), "-0.3");
    // -0.004 rounds to zero at 2 decimals and is written without a minus sign.
    EXPECT_EQ(tk::FixedText(-0.004, 4, 2), "0.00");
    // Six significant digits: 0.0123456789 becomes 0.0123457, and the sign is kept.
    EXPECT_EQ(tk::RoundedText(-0.0123456789, 6), "-0.0123457");
    EXPECT_EQ(tk::ShortestText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_DOUBLE_EQ(tk::ParseNumber("0.993307149075715"), 0.993307149075715);
    // Empty text is an error; it is not read as zero.
    EXPECT_THROW(tk::ParseNumber(""), tk::ParseError);
    EXPECT_THROW(tk::ParseWholeNumber("abc"), tk::ParseError);
}

}  // namespace
