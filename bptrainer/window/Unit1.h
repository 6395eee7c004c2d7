#pragma once
// The trainer's one window: the user chooses the logic function, the hidden layer
// and its initial weights, the learning mode and the thresholds, types a learning
// rate and a number of cycles, initialises the weights, trains, and reads the
// error curve, the cycle total, the outputs and (for two hidden neurons) the
// weights written on the network diagram.
//
// The window owns the trainer's long-lived state (State: the training set, the
// network and the cycle total) beside the three flags that enable its buttons;
// the arithmetic on that state lives in TrainingSet and Training.

#include "core/Training.h"
#include "core/TrainingSet.h"
#include "toolkit/Chart.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "window/StepWindow.h"
#include "window/SurfaceWindow.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace tk {
class PictureMenu;
}

namespace bptrainer {

class NetworkPicture;

class TForm1 : public tk::Form {
    Q_OBJECT
public:
    TForm1();

    // Left column.
    tk::RadioGroup* RadioGrupNeuroni;
    tk::Edit* Edit6;
    tk::RadioGroup* RadioGroupInvatare;
    tk::RadioGroup* RadioGroupPrag;
    tk::Label* Label14;
    tk::Edit* Edit8;
    tk::Label* Label5;
    tk::Edit* Edit7;
    tk::Label* Label1;
    tk::Edit* Edit1;
    tk::Button* Button1;
    tk::Button* Button2;
    tk::GroupBox* GroupBox1;
    tk::Label* Label3;
    tk::Edit* Edit2;
    tk::Edit* Edit5;
    tk::Edit* Edit3;
    tk::Edit* Edit4;
    tk::Label* Label2;
    tk::Edit* Edit9;
    tk::Edit* Edit10;
    tk::Edit* Edit11;
    tk::Edit* Edit12;
    tk::Button* BitBtn1;
    // Opens the decision surface window; placed in the free space between the
    // cycle counts and the two action buttons, last in the tab order.
    tk::Button* SurfaceButton;
    // Opens the window of the next cycle step by step; in the free space between
    // the two action buttons and the results, after every other control in the tab
    // order, enabled exactly when "Antrenare" is.
    tk::Button* StepButton;

    // Right part: the function, the network diagram with its value labels, the
    // error chart and the error-display option.
    tk::RadioGroup* RadioGroupFunctie;
    tk::Picture* Image1;
    tk::Label* Label7;
    tk::Label* Label8;
    tk::Label* Label10;
    tk::Label* Label9;
    tk::Label* Label12;
    tk::Label* Label11;
    tk::Label* Label4;
    tk::Label* Label6;
    tk::Label* Label13;
    tk::Chart* Chart1;
    tk::LineSeries* Series1;
    tk::RadioGroup* RadioGroupEroare;

    TrainerState State;

    // The network's output over the input square, in a tool window of its own.
    SurfaceWindow* Surface;
    // The next training cycle step by step, in a tool window of its own; none
    // until "Pas cu pas..." is first pressed.
    StepWindow* Step = nullptr;

    // Copies and saves the error chart and the network picture (PictureMenus.h).
    tk::PictureMenu* Pictures;

    // Latches that enable the two action buttons.
    bool WeightsReady = false;
    bool InitAllowed = false;
    bool TrainAllowed = false;

    void FormShow();
    void RadioGroupFunctieClick();
    void RadioGrupNeuroniClick();
    void RadioGroupInvatareClick();
    void RadioGroupPragClick();
    void Button1Click();
    void Button2Click();
    void AfisarePonderi();
    void BitBtn1Click();
    void SurfaceButtonClick();
    void StepButtonClick();
    // The trainer changed: an open step window shows the cycle anew.
    void StepChanged();
    // "Executa ciclul" in the step window: one cycle, as "Antrenare" with a count
    // of 1 runs it, without reading or changing the count field.
    void RunOneCycle();

private:
    void AllowInitialisationIf(bool chosen);
    void AllowTrainingIf(bool chosen);
    void CreateLeftColumn();
    void CreateRightPart();
    void BindHandlers();
    void NameForScreenReaders();
    void ClearWeightLabels();
    // The nine labels of the two-neuron picture (weights, then thresholds), what
    // they read, and the network so far of a run that goes on.
    std::array<tk::Label*, 9> ParameterLabels() const;
    QStringList ParameterCaptions() const;
    void SetParameterCaptions(const QStringList& captions);
    void ShowParameters();
    void ShowOutputs();
    // The learning rate typed in Edit8; a text that is not a number is emptied
    // and nothing is returned.
    std::optional<double> ReadRate();
    // A run of `cycles` cycles at `rate` for "Antrenare" and "Executa ciclul":
    // the refusals, the run (RunTraining) and everything the window shows afterwards.
    void Train(double rate, std::int32_t cycles);
    // "Pas cu pas..." is enabled exactly when "Antrenare" is.
    void FollowTrainingButton();
    void ResetErrorAxis();
    // The picture and the surface window show the current network (after an
    // initialisation or a run, when the labels are written).
    void ShowNetwork();
    SurfaceSource CurrentSurfaceSource() const;
    StepSource CurrentStepSource() const;
    // The hidden-neuron count typed in Edit6 if it is a whole number in the range
    // a network can have; otherwise says why in a warning box and returns nothing.
    std::optional<int> HiddenCountOrWarn();
    // The training run of "Antrenare", once its values are accepted.
    void RunTraining(LearningMode mode, double rate, std::int32_t cycles);

    NetworkPicture* picture_ = nullptr;
};

extern TForm1* Form1;

}  // namespace bptrainer
