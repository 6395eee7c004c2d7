// The trainer window under the user's locale: the learning rate is typed with
// the locale's decimal separator, and every number the window writes (desired
// values, outputs, weights, thresholds) uses it too.

#include "TrainerWindowFixture.h"
#include "testing/RowName.h"
#include "testing/UserLocales.h"

#include <QChart>
#include <QChartView>
#include <string>

using namespace bptrainer;
using namespace tk::testing;

namespace {

class TrainerWindowLocale : public TrainerWindowTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override
    {
        TrainerWindowTest::SetUp();
        // The window reads the locale as it builds its chart: build it anew.
        form.reset();
        QLocale::setDefault(GetParam().locale);
        form = std::make_unique<TForm1>();
        form->Show();
        tk::testing::ProcessEvents();
    }

    static QString Local(const QString& text) { return LocalText(text, GetParam().separator); }
    static QStringList Local(const QStringList& texts)
    {
        QStringList local;
        for (const QString& text : texts)
            local << Local(text);
        return local;
    }
    QStringList TargetTexts() const
    {
        return {form->Edit2->Text(), form->Edit5->Text(), form->Edit3->Text(), form->Edit4->Text()};
    }
    // The separator the other locale kind uses, which must be refused.
    static QChar Foreign() { return GetParam().separator == ',' ? '.' : ','; }
};

TEST_P(TrainerWindowLocale, RunTakesALocalRateAndWritesLocalNumbers)
{
    ChooseOptions(LogicXor, Batch, 0, 0);
    EXPECT_EQ(TargetTexts(), Local(QStringList({"0.0", "1.0", "1.0", "0.0"})));
    Click(form->Button1);
    EXPECT_EQ(WeightCaptions(), Local(QStringList({"0.9088", "-0.4214", "0.7025", "0.0749", "0.0289", "-0.7931"})));
    EXPECT_EQ(ThresholdCaptions(), Local(QStringList({"0.8281", "1.1534", "0.7531"})));

    Train(Local("0.5"), "3");
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_EQ(form->Edit8->Text(), Local("0.5"));
    EXPECT_EQ(OutputTexts(), Local(QStringList({"0.5278", "0.5251", "0.5068", "0.5051"})));
    EXPECT_EQ(form->Edit1->Text(), "3");
    auto* view = form->Chart1->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chart()->locale().decimalPoint(), QString(GetParam().separator));
}

TEST_P(TrainerWindowLocale, RateWithTheOtherSeparatorIsRefused)
{
    InitFixed();
    Train(QString("0%15").arg(Foreign()), "3");
    EXPECT_EQ(form->Edit8->Text(), "");
    EXPECT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(form->Series1->Count(), 0);
    EXPECT_EQ(form->State.TotalCycles, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, TrainerWindowLocale, ::testing::ValuesIn(UserLocales()), tk::testing::RowName);

}  // namespace
