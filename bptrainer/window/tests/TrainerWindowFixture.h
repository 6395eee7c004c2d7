#pragma once
// A fresh trainer window per test, shown as at program start under an English
// locale, with the generator at its starting point; and the steps most tests
// begin with: the options a run needs, an initialisation, a run.

#include "core/Training.h"
#include "core/uMat.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "window/Unit1.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace bptrainer {

class TrainerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ResetRandomSeed();
        form = std::make_unique<TForm1>();
        form->Show();
        tk::testing::ProcessEvents();
    }
    void TearDown() override
    {
        form.reset();
        QLocale::setDefault(QLocale::system());
    }

    // The options a run needs; the hidden-neuron option last, as it builds the network.
    void ChooseOptions(int function, int learning, int thresholds, int neurons)
    {
        tk::testing::ChooseOption(form->RadioGroupFunctie, function);
        tk::testing::ChooseOption(form->RadioGroupInvatare, learning);
        tk::testing::ChooseOption(form->RadioGroupPrag, thresholds);
        tk::testing::ChooseOption(form->RadioGrupNeuroni, neurons);
    }
    // Fixed network, thresholds used, initialised: ready for "Antrenare".
    void InitFixed(int function = LogicXor, int learning = Batch)
    {
        ChooseOptions(function, learning, 0, 0);
        tk::testing::Click(form->Button1);
    }
    void Train(const QString& rate, const QString& cycles)
    {
        tk::testing::ReplaceText(form->Edit8, rate);
        tk::testing::ReplaceText(form->Edit7, cycles);
        tk::testing::Click(form->Button2);
        tk::testing::ProcessEvents();
    }

    // What the window shows: the six weights and three thresholds on the
    // diagram, the four outputs, the abscissas of the error points.
    QStringList WeightCaptions() const
    {
        return tk::testing::Captions(
            {form->Label7, form->Label8, form->Label10, form->Label9, form->Label12, form->Label11});
    }
    QStringList ThresholdCaptions() const { return tk::testing::Captions({form->Label4, form->Label6, form->Label13}); }
    QStringList OutputTexts() const
    {
        return tk::testing::Texts({form->Edit9, form->Edit10, form->Edit11, form->Edit12});
    }
    std::vector<double> PointXs() const { return tk::testing::Abscissas(form->Series1->Points()); }

    tk::testing::RecordedDialogs& dialogs = tk::testing::Dialogs();
    std::unique_ptr<TForm1> form;
};

}  // namespace bptrainer
