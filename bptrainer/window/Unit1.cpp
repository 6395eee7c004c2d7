#include "window/Unit1.h"

#include "core/Refusals.h"
#include "core/Training.h"
#include "diagrams/DiagramKit.h"
#include "toolkit/Dialogs.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/LongRun.h"
#include "toolkit/numbers/NumberText.h"
#include "window/ErrorChart.h"
#include "window/NetworkPicture.h"
#include "window/PictureMenus.h"
#include "window/WaitCursor.h"

#include <cstdint>
#include <string>
#include <utility>

namespace bptrainer {

TForm1* Form1 = nullptr;

namespace {

const QString MissingTrainingValues =
    "Pentru demararea procesului de antrenare trebuie precizate rata de invatare si numarul "
    "de cicluri de antrenare.";

// The progress window of a run that lasts.
const tk::LongRunTexts ProgressTexts{
    .title = "Antrenare in curs",
    .progress = "%1 din %2 cicluri",
    .stop = "Opreste",
    .secondsLeft = "Timp ramas: %1 s",
    .minutesLeft = "Timp ramas: %1 min %2 s",
    .hoursLeft = "Timp ramas: %1 h %2 min",
};

// The bounds the error axis gets at every initialisation.
constexpr double ErrorAxisMinimum = -0.05;
constexpr double ErrorAxisMaximum = 2.05;

// A refusal the user must notice: the beep, then the warning box.
void Refuse(const QString& text)
{
    tk::Beep();
    tk::ShowWarning(text);
}

void Refuse(const std::string& text) { Refuse(QString::fromStdString(text)); }

QString TargetText(double value) { return tk::FixedText(value, 3, 1); }
QString OutputText(double value) { return tk::FixedText(value, 5, 4); }
QString ParameterText(double value) { return tk::FixedText(value, 6, 4); }

// The weights and thresholds written on the diagram: empty until a network is shown.
tk::Label* WeightLabel(QWidget* parent, int x, int y)
{
    auto* label = new tk::Label(parent, x, y);
    label->SetTransparent(true);
    return label;
}

tk::Label* ThresholdLabel(QWidget* parent, int x, int y)
{
    auto* label = WeightLabel(parent, x, y);
    label->SetBold(true);
    label->SetColor(diagrams::ThresholdTextColor);
    return label;
}

}  // namespace

TForm1::TForm1()
{
    SetCaption("Antrenarea unei retele neuronale de tip backpropagation");
    SetOuterGeometry(199, 112, 751, 561);
    SetBorder(Border::Sizeable);
    SetBorderIcons({.systemMenu = true});
    SetFormFont(tk::DefaultFormFont());

    CreateLeftColumn();
    CreateRightPart();
    // Created last, so that it also comes last in the focus chain, after the
    // controls of the layout.
    SurfaceButton = new tk::Button(this, 8, 300, 217, 25, "Suprafata de decizie...");
    StepButton = new tk::Button(this, 8, 364, 217, 25, "Pas cu pas...");
    SetTabOrder({RadioGrupNeuroni,
                 Edit6,
                 RadioGroupInvatare,
                 RadioGroupPrag,
                 Edit8,
                 Edit7,
                 Edit1,
                 Button1,
                 Button2,
                 Edit2,
                 Edit5,
                 Edit3,
                 Edit4,
                 Edit9,
                 Edit10,
                 Edit11,
                 Edit12,
                 BitBtn1,
                 RadioGroupFunctie,
                 RadioGroupEroare,
                 SurfaceButton,
                 StepButton});
    Surface = new SurfaceWindow(this, [this] { return CurrentSurfaceSource(); });
    BindHandlers();
    NameForScreenReaders();
    Pictures = TrainerPictureMenu(*this, *picture_);
}

// What a screen reader says for the controls whose meaning only their place shows:
// fields beside their labels, numbers on the diagram, the chart.
void TForm1::NameForScreenReaders()
{
    Edit6->SetAccessibleName("Numar de neuroni ascunsi");
    Edit8->SetAccessibleName("Rata de invatare");
    Edit7->SetAccessibleName("Numar cicluri de antrenare");
    Edit1->SetAccessibleName("Numar cicluri efectuate");
    tk::Edit* const desired[] = {Edit2, Edit5, Edit3, Edit4};
    tk::Edit* const computed[] = {Edit9, Edit10, Edit11, Edit12};
    for (int pattern = 0; pattern < 4; ++pattern) {
        desired[pattern]->SetAccessibleName(QString("Valoarea dorita %1").arg(pattern + 1));
        computed[pattern]->SetAccessibleName(QString("Valoarea calculata %1").arg(pattern + 1));
    }
    const std::pair<tk::Label*, const char*> diagram[] = {
        {Label7, "Ponderea de la intrarea 1 la neuronul ascuns 1"},
        {Label8, "Ponderea de la intrarea 2 la neuronul ascuns 1"},
        {Label10, "Ponderea de la intrarea 1 la neuronul ascuns 2"},
        {Label9, "Ponderea de la intrarea 2 la neuronul ascuns 2"},
        {Label12, "Ponderea de la neuronul ascuns 1 la iesire"},
        {Label11, "Ponderea de la neuronul ascuns 2 la iesire"},
        {Label4, "Pragul neuronului ascuns 1"},
        {Label6, "Pragul neuronului ascuns 2"},
        {Label13, "Pragul neuronului de iesire"},
    };
    for (const auto& [label, meaning] : diagram)
        label->SetAccessibleDescription(meaning);
    Chart1->SetAccessibleName("Eroarea la antrenare");
    Image1->SetAccessibleName("Schema retelei");
}

void TForm1::CreateLeftColumn()
{
    RadioGrupNeuroni =
        new tk::RadioGroup(this, 8, 0, 217, 73, " Neuroni ascunsi / ponderi initiale ",
                           {"Doi neuroni, ponderi initiale fixate", "          neuroni, ponderi initiale aleatoare"});
    // The count field covers the blanks that open the second item, so the item
    // reads as "<count> neuroni, ...": it must lie above the option group.
    Edit6 = new tk::Edit(this, 38, 42, 19, 21);
    Edit6->SetWidestText(QString::number(MaxHiddenCount));
    Edit6->BringToFront();

    RadioGroupInvatare =
        new tk::RadioGroup(this, 8, 80, 217, 65, "Tipul de invatare", {"Adaptare model cu model", "Adaptare in bloc"});
    RadioGroupPrag =
        new tk::RadioGroup(this, 8, 152, 217, 65, " Praguri ", {"Se folosesc praguri", "Nu se folosesc praguri"});

    Label14 = new tk::Label(this, 8, 226, "Rata de invatare:");
    Edit8 = new tk::Edit(this, 144, 222, 81, 21);
    Label5 = new tk::Label(this, 6, 248, "Numar cicluri de antrenare:");
    Label5->SetCentred(true);
    Edit7 = new tk::Edit(this, 144, 244, 81, 21);
    Label1 = new tk::Label(this, 7, 271, "Numar cicluri efectuate:");
    Label1->SetCentred(true);
    Edit1 = new tk::Edit(this, 144, 267, 81, 21);

    Button1 = new tk::Button(this, 8, 336, 113, 25, "Initializare ponderi");
    Button1->SetBold(true);
    Button1->SetEnabled(false);
    Button2 = new tk::Button(this, 128, 336, 101, 25, "Antrenare");
    Button2->SetBold(true);

    GroupBox1 = new tk::GroupBox(this, 8, 392, 225, 97, " Rezultate ");
    Label3 = new tk::Label(GroupBox1, 83, 12, "Valori dorite");
    Edit2 = new tk::Edit(GroupBox1, 8, 28, 49, 21);
    Edit5 = new tk::Edit(GroupBox1, 62, 28, 49, 21);
    Edit3 = new tk::Edit(GroupBox1, 114, 28, 49, 21);
    Edit4 = new tk::Edit(GroupBox1, 167, 28, 49, 21);
    Label2 = new tk::Label(GroupBox1, 80, 52, "Valori calculate");
    Edit9 = new tk::Edit(GroupBox1, 8, 68, 49, 21);
    Edit10 = new tk::Edit(GroupBox1, 62, 68, 49, 21);
    Edit11 = new tk::Edit(GroupBox1, 114, 68, 49, 21);
    Edit12 = new tk::Edit(GroupBox1, 167, 68, 49, 21);

    BitBtn1 = new tk::Button(this, 64, 496, 105, 25, "Iesire", tk::Button::Glyph::Abort);
    BitBtn1->SetBold(true);
}

void TForm1::CreateRightPart()
{
    RadioGroupFunctie = new tk::RadioGroup(this, 239, 0, 497, 33, " Functia de aproximat ",
                                           {"SI logic", "SAU logic", "SAU exclusiv"}, 3);

    Image1 = new tk::Picture(this, 240, 27, 497, 321);
    picture_ = new NetworkPicture(Image1);

    // The value labels lie on the picture, beside the connection or neuron they
    // belong to (form coordinates).
    Label7 = WeightLabel(this, 323, 83);
    Label8 = WeightLabel(this, 403, 147);
    Label10 = WeightLabel(this, 400, 211);
    Label9 = WeightLabel(this, 327, 285);
    Label12 = WeightLabel(this, 595, 99);
    Label11 = WeightLabel(this, 600, 259);
    Label4 = ThresholdLabel(this, 464, 115);
    Label6 = ThresholdLabel(this, 464, 243);
    Label13 = ThresholdLabel(this, 656, 123);

    Chart1 = new tk::Chart(this, 240, 336, 497, 161);
    Chart1->SetTitle({});
    Chart1->SetPanelColor(QColor(212, 209, 200));
    Chart1->LeftAxis().SetAutomatic(true);
    Chart1->BottomAxis().SetAutomatic(true);
    ShapeErrorChart(*Chart1);
    Series1 = Chart1->AddLineSeries(QColor(255, 0, 0));

    RadioGroupEroare =
        new tk::RadioGroup(this, 280, 496, 449, 33, " Modul de afisare a erorii la antrenare ",
                           {"Pe numarul de cicluri de antrenare", "Pe numarul de cicluri total efectuat"}, 2);
    RadioGroupEroare->SetPixelFontSize(8);
}

void TForm1::BindHandlers()
{
    OnShow = [this] { FormShow(); };
    RadioGroupFunctie->OnClick = [this] { RadioGroupFunctieClick(); };
    RadioGrupNeuroni->OnClick = [this] { RadioGrupNeuroniClick(); };
    RadioGroupInvatare->OnClick = [this] { RadioGroupInvatareClick(); };
    RadioGroupPrag->OnClick = [this] { RadioGroupPragClick(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    SurfaceButton->OnClick = [this] { SurfaceButtonClick(); };
    StepButton->OnClick = [this] { StepButtonClick(); };
    // The step window follows the rate as it is typed.
    Edit8->OnChange = [this] { StepChanged(); };
}

void TForm1::FormShow()
{
    WeightsReady = false;
    InitAllowed = false;
    TrainAllowed = false;
    Button1->SetEnabled(InitAllowed);
    Button2->SetEnabled(TrainAllowed);
    FollowTrainingButton();
    RadioGroupEroare->SetItemIndex(0);
    State.SetupTrainingSet();
}

void TForm1::RadioGroupFunctieClick()
{
    AllowTrainingIf(Button1->Enabled() && RadioGroupInvatare->ItemIndex() >= 0);
    State.SelectTargets(static_cast<TargetFunction>(RadioGroupFunctie->ItemIndex()));
    Edit2->SetText(TargetText(State.Targets(0, 0)));
    Edit5->SetText(TargetText(State.Targets(0, 1)));
    Edit3->SetText(TargetText(State.Targets(0, 2)));
    Edit4->SetText(TargetText(State.Targets(0, 3)));
    Surface->TargetsChanged();
    StepChanged();
}

void TForm1::RadioGrupNeuroniClick()
{
    try {
        tk::ParseWholeNumber(Edit6->Text());
    } catch (const tk::ParseError&) {
        Edit6->SetText({});
    }
    const bool random = RadioGrupNeuroni->ItemIndex() == 1;
    // The random option needs a count; without one the choice is withdrawn.
    if (random && Edit6->Text().isEmpty()) {
        RadioGrupNeuroni->SetItemIndex(-1);
        return;
    }
    // A count no network can have is refused the same way, but said aloud,
    // before any flag or the network changes.
    std::optional<int> count;
    if (random) {
        count = HiddenCountOrWarn();
        if (!count) {
            RadioGrupNeuroni->SetItemIndex(-1);
            return;
        }
    }

    AllowInitialisationIf(RadioGroupPrag->ItemIndex() >= 0);
    AllowTrainingIf(RadioGroupFunctie->ItemIndex() >= 0 && RadioGroupInvatare->ItemIndex() >= 0 &&
                    RadioGroupPrag->ItemIndex() >= 0);

    if (random)
        State.InitRandomNetwork(*count);
    else
        State.InitFixedNetwork();
    Surface->NetworkChanged();
    StepChanged();
}

void TForm1::RadioGroupInvatareClick()
{
    AllowTrainingIf(Button1->Enabled() && RadioGroupFunctie->ItemIndex() >= 0);
    StepChanged();
}

void TForm1::RadioGroupPragClick()
{
    AllowInitialisationIf(RadioGrupNeuroni->ItemIndex() >= 0);
    AllowTrainingIf(RadioGroupFunctie->ItemIndex() >= 0 && RadioGroupInvatare->ItemIndex() >= 0 &&
                    RadioGrupNeuroni->ItemIndex() >= 0);
    StepChanged();
}

// The flags are latches: a choice can set one, nothing but a new window clears it.
// "Initializare ponderi" follows InitAllowed at once.
void TForm1::AllowInitialisationIf(bool chosen)
{
    if (chosen)
        InitAllowed = true;
    Button1->SetEnabled(InitAllowed);
}

// "Antrenare" follows TrainAllowed once the weights have been initialised.
void TForm1::AllowTrainingIf(bool chosen)
{
    if (chosen)
        TrainAllowed = true;
    if (WeightsReady)
        Button2->SetEnabled(TrainAllowed);
    FollowTrainingButton();
}

void TForm1::FollowTrainingButton() { StepButton->SetEnabled(Button2->Enabled()); }

void TForm1::Button1Click()
{
    // The count is checked before anything is reset, so a bad count leaves the
    // chart, the total and the results as they were.
    std::optional<int> count;
    if (RadioGrupNeuroni->ItemIndex() == 1) {
        count = HiddenCountOrWarn();
        if (!count)
            return;
    }

    Button2->SetEnabled(TrainAllowed);
    FollowTrainingButton();
    Series1->Clear();
    ResetErrorAxis();
    State.TotalCycles = 0;
    for (tk::Edit* edit : {Edit9, Edit10, Edit11, Edit12})
        edit->SetText({});
    for (tk::Label* label : {Label6, Label4, Label13})
        label->SetCaption({});

    if (RadioGrupNeuroni->ItemIndex() == 0)
        State.InitFixedNetwork();
    else if (count)
        State.InitRandomNetwork(*count);
    WeightsReady = true;

    if (State.HiddenCount == 2)
        AfisarePonderi();
    else
        ClearWeightLabels();
    ShowNetwork();
}

void TForm1::Button2Click()
{
    if (RadioGroupEroare->ItemIndex() == 0)
        Series1->Clear();

    const std::optional<double> rate = ReadRate();
    std::int32_t cycles = 0;
    try {
        cycles = tk::ParseWholeNumber(Edit7->Text());
    } catch (const tk::ParseError&) {
        Edit7->SetText({});
    }
    if (Edit7->Text().isEmpty() || !rate) {
        Refuse(MissingTrainingValues);
        return;
    }
    Train(*rate, cycles);
}

void TForm1::RunOneCycle()
{
    if (RadioGroupEroare->ItemIndex() == 0)
        Series1->Clear();

    const std::optional<double> rate = ReadRate();
    if (!rate) {
        Refuse(MissingTrainingValues);
        return;
    }
    Train(*rate, 1);
}

std::optional<double> TForm1::ReadRate()
{
    try {
        return tk::ParseNumber(Edit8->Text());
    } catch (const tk::ParseError&) {
        Edit8->SetText({});
    }
    return std::nullopt;
}

void TForm1::Train(double rate, std::int32_t cycles)
{
    // Counts and rates the run cannot honour are refused before it starts, so
    // the network, the outputs and the total stay as they were.
    const auto mode = static_cast<LearningMode>(RadioGroupInvatare->ItemIndex());
    if (const auto refusal = RunRefusal(State, mode, rate, cycles)) {
        Refuse(*refusal);
        return;
    }

    RunTraining(mode, rate, cycles);

    Edit1->SetText(tk::GeneralText(State.TotalCycles));
    if (State.HiddenCount == 2)
        AfisarePonderi();
    else
        ClearWeightLabels();
    ShowOutputs();
    ShowNetwork();
}

// A short run holds the window until its last cycle, and its points are drawn
// when the event loop next runs. A long one shows its progress and keeps the
// window live, the total so far in Edit1, the network so far on the labels and
// the picture, and the points so far on the chart; when stopped it counts as a
// run of the cycles done.
void TForm1::RunTraining(LearningMode mode, double rate, std::int32_t cycles)
{
    WaitCursor wait;
    tk::LongRun run(this, cycles, ProgressTexts);
    const std::int32_t startTotal = State.TotalCycles;
    const QString shownTotal = Edit1->Text();
    const QStringList shownParameters = ParameterCaptions();
    const NetworkPicture::Shown shownPicture = picture_->Current();
    // The weights and the picture follow the run as the total does, the surface
    // window, if open, as often as keeps the run fast.
    run.OnTurn = [&] {
        Edit1->SetText(tk::GeneralText(static_cast<double>(startTotal + run.Done())));
        ShowParameters();
        Surface->FollowRun();
    };
    try {
        TrainNetwork(
            State, mode, RadioGroupPrag->ItemIndex() != 1, rate, cycles,
            [this](double x, double y) { Series1->AddXY(x, y); }, [&run] { return run.KeepGoing(); });
    } catch (...) {
        // A failed run leaves the total, so Edit1 shows it as before, and the
        // weights and the picture show what they showed before the run. A run
        // stopped by an overflow has changed the network all the same.
        Edit1->SetText(shownTotal);
        SetParameterCaptions(shownParameters);
        picture_->ShowAgain(shownPicture);
        Surface->NetworkChanged();
        StepChanged();
        throw;
    }
}

void TForm1::AfisarePonderi()
{
    Label7->SetCaption(ParameterText(State.W1(0, 0)));
    Label8->SetCaption(ParameterText(State.W1(0, 1)));
    Label10->SetCaption(ParameterText(State.W1(1, 0)));
    Label9->SetCaption(ParameterText(State.W1(1, 1)));
    Label12->SetCaption(ParameterText(State.W2(0, 0)));
    Label11->SetCaption(ParameterText(State.W2(0, 1)));
    if (RadioGroupPrag->ItemIndex() == 0) {
        Label4->SetCaption(ParameterText(State.B1(0, 0)));
        Label6->SetCaption(ParameterText(State.B1(1, 0)));
        Label13->SetCaption(ParameterText(State.B2(0, 0)));
    } else {
        for (tk::Label* label : {Label4, Label6, Label13})
            label->SetCaption("0");
    }
}

void TForm1::BitBtn1Click() { Close(); }

void TForm1::SurfaceButtonClick() { Surface->Open(); }

void TForm1::StepButtonClick()
{
    // Made when first asked for: a window that may never open costs nothing at start.
    if (Step == nullptr) {
        Step = new StepWindow(this, [this] { return CurrentStepSource(); });
        Step->OnRunCycle = [this] { RunOneCycle(); };
    }
    Step->Open();
}

void TForm1::StepChanged()
{
    if (Step != nullptr)
        Step->TrainerChanged();
}

void TForm1::ShowNetwork()
{
    // The picture writes the thresholds as AfisarePonderi does: their values only
    // when "Se folosesc praguri" is chosen.
    picture_->Show(State, RadioGroupPrag->ItemIndex() == 0);
    Surface->NetworkChanged();
    StepChanged();
}

SurfaceSource TForm1::CurrentSurfaceSource() const
{
    SurfaceSource source;
    if (State.HiddenCount >= 1)
        source.state = &State;
    // As a run has them: thresholds count unless "Nu se folosesc praguri" is chosen.
    source.thresholdsUsed = RadioGroupPrag->ItemIndex() != 1;
    if (RadioGroupFunctie->ItemIndex() >= 0)
        source.targets =
            std::array<double, 4>{State.Targets(0, 0), State.Targets(0, 1), State.Targets(0, 2), State.Targets(0, 3)};
    return source;
}

std::array<tk::Label*, 9> TForm1::ParameterLabels() const
{
    return {Label7, Label8, Label10, Label9, Label12, Label11, Label4, Label6, Label13};
}

QStringList TForm1::ParameterCaptions() const
{
    QStringList captions;
    for (const tk::Label* label : ParameterLabels())
        captions << label->Caption();
    return captions;
}

void TForm1::SetParameterCaptions(const QStringList& captions)
{
    const std::array<tk::Label*, 9> labels = ParameterLabels();
    for (std::size_t i = 0; i < labels.size() && i < static_cast<std::size_t>(captions.size()); ++i)
        labels[i]->SetCaption(captions[static_cast<qsizetype>(i)]);
}

// The network as a run has left it so far, on the labels and the picture, as
// after the run.
void TForm1::ShowParameters()
{
    if (State.HiddenCount == 2)
        AfisarePonderi();
    else
        ClearWeightLabels();
    picture_->Show(State, RadioGroupPrag->ItemIndex() == 0);
}

StepSource TForm1::CurrentStepSource() const
{
    StepSource source;
    if (State.HiddenCount >= 1)
        source.state = &State;
    source.mode = RadioGroupInvatare->ItemIndex();
    // As a run has them: thresholds count unless "Nu se folosesc praguri" is chosen.
    source.thresholdsUsed = RadioGroupPrag->ItemIndex() != 1;
    source.rateText = Edit8->Text();
    source.canRun = Button2->Enabled();
    return source;
}

void TForm1::ClearWeightLabels()
{
    for (tk::Label* label : {Label7, Label10, Label8, Label9, Label12, Label11})
        label->SetCaption({});
}

void TForm1::ShowOutputs()
{
    Edit9->SetText(OutputText(State.Outputs(0, 0)));
    Edit10->SetText(OutputText(State.Outputs(0, 1)));
    Edit11->SetText(OutputText(State.Outputs(0, 2)));
    Edit12->SetText(OutputText(State.Outputs(0, 3)));
}

// The error axis starts at -0.05..2.05 after every initialisation. The automatic
// axis still holds the range last drawn, which may lie wholly above 2.05 (after
// training uphill); setting the maximum first would then cross the minimum, so
// the bound that cannot cross goes first.
void TForm1::ResetErrorAxis()
{
    tk::ChartAxis& axis = Chart1->LeftAxis();
    if (axis.Minimum() > ErrorAxisMaximum) {
        axis.SetMinimum(ErrorAxisMinimum);
        axis.SetMaximum(ErrorAxisMaximum);
    } else {
        axis.SetMaximum(ErrorAxisMaximum);
        axis.SetMinimum(ErrorAxisMinimum);
    }
}

std::optional<int> TForm1::HiddenCountOrWarn()
{
    std::int32_t count = 0;
    try {
        count = tk::ParseWholeNumber(Edit6->Text());
    } catch (const tk::ParseError&) {
        Edit6->SetText({});
        Refuse(HiddenCountRefusal());
        return std::nullopt;
    }
    if (!HiddenCountAllowed(count)) {
        Refuse(HiddenCountRefusal());
        return std::nullopt;
    }
    return count;
}

}  // namespace bptrainer
