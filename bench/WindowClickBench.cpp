// How long the trainer window takes to answer a click with 1000 hidden neurons:
// a press of "Initializare ponderi", a choice of the random-weights option with
// a count of 1000, a run of one cycle ("Antrenare" with 1 cycle), each with the
// repaint it causes, and a repaint of the whole window; first with the tool
// windows closed, then with the surface window open, then with the step window
// open (each adds its own work to a change of the network).
//
// The clock is the CPU time of the whole process (CLOCK_PROCESS_CPUTIME_ID), all
// threads together: Qt's painting and the surface hand work to thread pools,
// and that work is as much the click's cost as the interface thread's. Other
// programs on a shared machine do not count. Each figure is the median of its
// rounds, in milliseconds, after one round to warm up; the wall time is printed
// beside.
//
// A click is given as the user's click reaches the button (QAbstractButton::click),
// and the events are then processed until the network picture has been painted
// and nothing more is waiting, as the window's event loop would do.

#include "Clocks.h"
#include "Median.h"
#include "core/Training.h"
#include "window/StepWindow.h"
#include "window/SurfaceWindow.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace bptrainer;

using bench::Median;

namespace {

constexpr int Rounds = 11;
constexpr int Hidden = 1000;

using bench::ProcessSeconds;
using bench::WallSeconds;

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The events a click leaves, processed until `painted` has been painted once
// more (or half a second has passed for a click that changes nothing on it),
// then whatever is still waiting.
void ProcessUntilPainted(PaintCounter& painted)
{
    const int before = painted.count;
    const double until = WallSeconds() + 0.5;
    while (painted.count == before && WallSeconds() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    QApplication::processEvents();
}

// Medians of process CPU and wall time, in milliseconds. `prepare` runs before
// each round, untimed.
void Measure(const std::string& name, const std::function<void()>& prepare, const std::function<void()>& round)
{
    std::vector<double> cpu, wall;
    for (int r = -1; r < Rounds; ++r) {
        prepare();
        const double cpu0 = ProcessSeconds();
        const double wall0 = WallSeconds();
        round();
        if (r < 0)
            continue;
        cpu.push_back(ProcessSeconds() - cpu0);
        wall.push_back(WallSeconds() - wall0);
    }
    std::printf("%s: %.1f\n", name.c_str(), Median(cpu) * 1e3);
    std::printf("%s_wall: %.1f\n", name.c_str(), Median(wall) * 1e3);
    std::fflush(stdout);
}

QRadioButton* Option(tk::RadioGroup* group, int index) { return group->findChildren<QRadioButton*>().at(index); }

// A window set up as a user would: XOR, pattern by pattern, thresholds, 1000
// hidden neurons with random weights, rate 0.5, one cycle, the weights
// initialised.
void Prepare(TForm1& form)
{
    form.RadioGroupFunctie->SetItemIndex(LogicXor);
    form.RadioGroupInvatare->SetItemIndex(PatternByPattern);
    form.RadioGroupPrag->SetItemIndex(0);
    form.Edit6->SetText(QString::number(Hidden));
    form.RadioGrupNeuroni->SetItemIndex(1);
    form.Edit8->SetText("0.5");
    form.Edit7->SetText("1");
    form.Button1->click();
}

void MeasureClicks(TForm1& form, const std::string& suffix)
{
    PaintCounter picture(form.Image1);
    const auto nothing = [] {};
    ProcessUntilPainted(picture);

    Measure("click_init_h1000" + suffix + "_ms", nothing, [&] {
        form.Button1->click();
        ProcessUntilPainted(picture);
    });
    // The other option first, so that each round chooses the random weights anew;
    // the choice does not change the picture, so its repaint is the option's.
    PaintCounter option(form.RadioGrupNeuroni);
    Measure(
        "click_hidden_h1000" + suffix + "_ms",
        [&] {
            Option(form.RadioGrupNeuroni, 0)->click();
            ProcessUntilPainted(option);
        },
        [&] {
            Option(form.RadioGrupNeuroni, 1)->click();
            ProcessUntilPainted(option);
        });
    form.Button1->click();
    ProcessUntilPainted(picture);
    Measure("click_train1_h1000" + suffix + "_ms", nothing, [&] {
        form.Button2->click();
        ProcessUntilPainted(picture);
    });
    Measure("repaint_h1000" + suffix + "_ms", nothing, [&] { form.repaint(); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    Form1 = &form;
    form.Show();
    QApplication::processEvents();
    Prepare(form);
    QApplication::processEvents();

    // The run of one cycle alone, for what the window adds around it.
    {
        TrainerState state = form.State;
        Measure(
            "train1_h1000_run_alone_ms", [&] { state = form.State; },
            [&] { TrainNetwork(state, PatternByPattern, true, 0.5, 1, [](double, double) {}); });
    }

    MeasureClicks(form, "");

    form.SurfaceButton->click();
    QApplication::processEvents();
    MeasureClicks(form, "_surface_open");
    form.Surface->Close();
    QApplication::processEvents();

    form.StepButton->click();
    QApplication::processEvents();
    MeasureClicks(form, "_step_open");
    form.Step->Close();
    QApplication::processEvents();
    return 0;
}
