// Every text of the trainer window is shown whole: labels, option items, group
// captions, buttons, and each field with the longest text it shows in normal use
// (a thousand hidden neurons, a cycle count and total up to the largest 32-bit
// integer, outputs and targets, weights with two integer digits on the diagram);
// under the C and the Romanian locale (CTest runs it at scale factor 2 as well).

#include "testing/TextFit.h"
#include "LocaleNumbers.h"
#include "TrainingSet.h"
#include "Unit1.h"
#include "testing/TestSupport.h"

#include <QLocale>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>

namespace {

using tk::testing::TextFit;

class TrainerWindowTextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(TrainerWindowTextFit, EveryTextHasRoom)
{
    bptrainer::TForm1 form;
    bptrainer::Form1 = &form;
    form.Show();
    tk::testing::ProcessEvents();

    TextFit check(&form);
    const QString largestCount = QString::number(std::numeric_limits<std::int32_t>::max());
    check.SetTexts(form.Edit6, {QString::number(bptrainer::MaxHiddenCount)});
    check.SetTexts(form.Edit8, {tk::GeneralText(0.5), tk::GeneralText(0.05), tk::GeneralText(0.001)});
    check.SetTexts(form.Edit7, {largestCount});
    check.SetTexts(form.Edit1, {largestCount});
    for (tk::Edit* target : {form.Edit2, form.Edit5, form.Edit3, form.Edit4})
        check.SetTexts(target, {tk::FixedText(0, 3, 1), tk::FixedText(1, 3, 1)});
    for (tk::Edit* output : {form.Edit9, form.Edit10, form.Edit11, form.Edit12})
        check.SetTexts(output, {tk::FixedText(0.0255, 5, 4), tk::FixedText(1, 5, 4)});
    for (tk::Label* parameter : {form.Label7, form.Label8, form.Label10, form.Label9, form.Label12, form.Label11,
                                 form.Label4, form.Label6, form.Label13})
        check.SetTexts(parameter, {tk::FixedText(-88.8888, 6, 4), tk::FixedText(0.9088, 6, 4)});

    std::vector<std::string> problems;
    for (const QString& problem : check.Problems())
        problems.push_back(problem.toStdString());
    EXPECT_THAT(problems, ::testing::IsEmpty());
    EXPECT_THAT(check.AllowedCuts(), ::testing::IsEmpty());
    bptrainer::Form1 = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Locales, TrainerWindowTextFit, ::testing::Values("C", "ro_RO"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "C" ? std::string("C") : std::string("Romanian");
                         });

}  // namespace
