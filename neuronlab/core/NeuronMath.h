#pragma once
// Everything the three demonstration windows compute, with no window in it:
// slider values, net inputs, the transfer functions, the points of a transfer
// curve and of the net-input marker, and the vertical axis range of each curve.
// Formulas are evaluated with a 64-bit significand (long double on x86-64) and
// rounded to double where a value is stored; the extra precision shows in the
// texts (2.5 * -0.4 + 1 is -2^-54, not 0).

#include <string>
#include <vector>

namespace neuronlab {

enum class SliderScale { Tenths, Units };

// The index of the item chosen in a neuron's function list; any other index
// (such as -1 after typing into the list) stands for no function.
enum TransferKind : int { Identity = 0, HyperbolicTangent = 1, LogisticSigmoid = 2 };

struct ChartPoint {
    double x;
    double y;
};

struct AxisRange {
    double minimum;
    double maximum;
};

double SliderValue(int position, SliderScale scale);
// The general number text of the slider's value.
std::string SliderText(int position, SliderScale scale, char separator = '.');

// p * w + b and (p1 * w1 + p2 * w2) + b, rounded to double once, at the end.
double NetInput(double p, double w, double b);
double NetInput(double p1, double w1, double p2, double w2, double b);

// kind must be Identity, HyperbolicTangent or LogisticSigmoid (otherwise
// std::invalid_argument). The hyperbolic tangent is (e^2x - 1) / (e^2x + 1) in
// extended precision, not a library tanh. An exponential or a stored result beyond
// the double range throws std::overflow_error; the slider ranges never get there.
double Transfer(int kind, double x);
// (i, f(i)) for i = -limit .. limit.
std::vector<ChartPoint> TransferCurve(int kind, int limit);
// (n, f(i)) for i = -limit .. limit: a vertical segment at the net input n.
std::vector<ChartPoint> NetMarker(int kind, int limit, double n);
// The curve's span widened by 0.05 each side: +-(limit + 0.05) for Identity,
// -1.05 to 1.05 for HyperbolicTangent, -0.05 to 1.05 for LogisticSigmoid.
AxisRange VerticalRange(int kind, int limit);

// Whether a list index names a transfer function (0, 1 or 2).
bool IsTransferKind(int index);

}  // namespace neuronlab
