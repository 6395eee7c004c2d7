#pragma once
// A fresh trainer window per test, shown as at program start, and the few things
// a user does to it: choose an option, type into a field, press a button.

#include "Training.h"
#include "Unit1.h"
#include "testing/TestSupport.h"
#include "uMat.h"

#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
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

    // Clicks the item's round indicator, which is always within its click area.
    static void Choose(tk::RadioGroup* group, int item)
    {
        QRadioButton* button = group->Item(item);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
    }
    static void Type(tk::Edit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    static void Press(tk::Button* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The options a run needs; the hidden-neuron option last, as it builds the network.
    void ChooseOptions(int function, int learning, int thresholds, int neurons)
    {
        Choose(form->RadioGroupFunctie, function);
        Choose(form->RadioGroupInvatare, learning);
        Choose(form->RadioGroupPrag, thresholds);
        Choose(form->RadioGrupNeuroni, neurons);
    }
    // Fixed network, thresholds used, initialised: ready for "Antrenare".
    void InitFixed(int function = LogicXor, int learning = Batch)
    {
        ChooseOptions(function, learning, 0, 0);
        Press(form->Button1);
    }
    void Train(const QString& rate, const QString& cycles)
    {
        Type(form->Edit8, rate);
        Type(form->Edit7, cycles);
        Press(form->Button2);
        tk::testing::ProcessEvents();
    }

    QStringList Captions(std::initializer_list<tk::Label*> labels) const
    {
        QStringList captions;
        for (tk::Label* label : labels)
            captions << label->Caption();
        return captions;
    }
    QStringList WeightCaptions() const
    {
        return Captions({form->Label7, form->Label8, form->Label10, form->Label9, form->Label12, form->Label11});
    }
    QStringList ThresholdCaptions() const { return Captions({form->Label4, form->Label6, form->Label13}); }
    QStringList OutputTexts() const
    {
        return {form->Edit9->Text(), form->Edit10->Text(), form->Edit11->Text(), form->Edit12->Text()};
    }
    std::vector<double> PointXs() const
    {
        std::vector<double> xs;
        for (const QPointF& p : form->Series1->Points())
            xs.push_back(p.x());
        return xs;
    }

    tk::testing::RecordedDialogs& dialogs = tk::testing::Dialogs();
    std::unique_ptr<TForm1> form;
};

}  // namespace bptrainer
