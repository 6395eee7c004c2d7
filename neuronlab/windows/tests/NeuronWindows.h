#pragma once
// The neuron windows as the tests see them: for each window its sliders with
// the labels that show their values, its neurons (the list that chooses the
// transfer function, the chart, where the net input and the output show), its
// fields, memo and buttons, its tab order, and the design texts it must show.
// The window suites, the keyboard tests and the random session all work from
// these descriptions.

#include "core/NeuronMath.h"
#include "toolkit/Chart.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QSize>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace neuronlab {

class TForm1;
class TForm2;
class TForm3;

struct SliderView {
    tk::TrackBar* slider;
    tk::Label* value;
    SliderScale scale;
    QString name = {};  // "TrackBar1"
};

struct AxisBounds {
    double minimum;
    double maximum;
};

// A neuron of a window and its transfer chart.
struct NeuronView {
    QString name;  // the chart's, "Form1.Chart1"
    tk::ComboBox* list;
    tk::Chart* chart;
    tk::LineSeries* curve;
    tk::LineSeries* marker;  // the green line at the net input; none for a hidden neuron
    int limit;               // the curve runs over the integers -limit .. limit
    AxisBounds bottomAxis;
    AxisBounds leftAxisAtStart;
    std::vector<tk::TrackBar*> sliders;  // whose events refill the chart
    std::vector<tk::Edit*> fields;       // whose changes refill it
    tk::Label* netLabel;                 // none for a hidden neuron, whose net input is shown nowhere
    int netPrecision;                    // of the net input's fixed number text
    int netDecimals;
    // The output as the window shows it (a label's or a field's text), and the
    // net input the neuron last computed.
    std::function<QString()> outputText;
    std::function<double()> netInput;
    tk::Label* outputLabel;  // none for a hidden neuron, whose output shows in a field
    int outputPrecision;     // of its fixed number text; 0: a general number text
    int outputDecimals;
};

// A control whose text the window's layout cuts on purpose, and why.
struct CutOnPurpose {
    const QWidget* control;
    QString reason;
};

struct WindowView {
    tk::Form* form;
    QString name;  // "Form1"
    QString caption;
    QSize clientSize;
    std::vector<SliderView> sliders;
    std::vector<NeuronView> neurons;
    std::vector<tk::Edit*> fields;  // written by the program, open to typing
    tk::Memo* memo;
    QStringList memoLines;
    bool memoReadOnly;
    std::vector<tk::Label*> clickableLabels;  // a click recomputes
    tk::Button* closeButton;
    std::vector<QWidget*> tabOrder;
    std::vector<CutOnPurpose> cuts;
};

WindowView ViewOf(TForm1& form);
WindowView ViewOf(TForm2& form);
WindowView ViewOf(TForm3& form);

// A window of its own for one test, created hidden as at program start.
struct TestWindow {
    std::unique_ptr<tk::Form> form;
    WindowView view;
};

// A row of a window table: the window's name and how to make one.
struct WindowCase {
    const char* name;  // "SingleInput", "TwoInputs", "Network"
    TestWindow (*create)();
};

std::vector<WindowCase> AllNeuronWindows();
// The two windows that show a single neuron (the first of their neurons).
std::vector<WindowCase> OneNeuronWindows();

// The sigmoid as the tests compute it, in plain double arithmetic.
double Sigmoid(double x);

}  // namespace neuronlab
