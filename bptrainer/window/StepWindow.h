#pragma once
// The trainer's "Un ciclu pas cu pas" window: the next training cycle as a run
// will compute it, every value of every neuron in a table (CycleTable.h), with the
// point the error chart will get, and a button that runs exactly that cycle.
//
// It follows the trainer: whatever the next cycle depends on (network, function,
// learning mode, thresholds, the rate typed) changes, the trainer says so and the
// cycle is traced again if the window is open, or when it opens next; a closed
// window computes nothing.

#include "core/TrainingSet.h"
#include "toolkit/Controls.h"
#include "window/ToolWindow.h"

#include <QSize>
#include <functional>

namespace tk {
class PictureMenu;
}

namespace bptrainer {

class CycleTableModel;
class CycleTableView;

// What the next cycle depends on, read from the trainer when it is needed.
struct StepSource {
    const TrainerState* state = nullptr;  // absent before a network exists
    int mode = -1;                        // a LearningMode, -1 before one is chosen
    bool thresholdsUsed = true;
    QString rateText;     // as typed in "Rata de invatare:"
    bool canRun = false;  // "Antrenare" can be pressed
};

class StepWindow : public ToolWindow {
    Q_OBJECT
public:
    StepWindow(QWidget* owner, std::function<StepSource()> source);
    // The size it is made with: room for every column of a pattern-by-pattern
    // cycle of two hidden neurons, and all four of its patterns, on a 1280 x 800
    // screen. (A smaller screen gets a window that fits it.)
    static constexpr QSize FirstClientSize{1180, 470};

    // Shows the window beside its owner (the first time) and brings it forward,
    // the keyboard in the table.
    void Open();
    // Something the next cycle depends on has changed.
    void TrainerChanged();

    // "Executa ciclul": the trainer runs one cycle.
    tk::Handler OnRunCycle;

    tk::Label* Heading;   // "Ciclul N: eroarea E", or why there are no numbers
    tk::Label* Settings;  // mode, thresholds, rate
    tk::Label* Order;     // how the patterns take their turns
    tk::Label* Formulas;  // the rules of a step
    CycleTableView* Table;
    tk::Button* RunButton;

    CycleTableModel* Model() const { return model_; }
    // Copies and saves the table with its numbers (PictureMenus.h).
    tk::PictureMenu* Pictures() const { return pictures_; }
    // How many cycles have been traced (for tests).
    int Computations() const { return computations_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Recompute();
    void ShowUnavailable(const QString& why);
    void Arrange();

    std::function<StepSource()> source_;
    CycleTableModel* model_;
    tk::PictureMenu* pictures_;
    bool stale_ = true;
    bool minimumSet_ = false;  // the minimum size is set at the first show
    int computations_ = 0;
};

}  // namespace bptrainer
