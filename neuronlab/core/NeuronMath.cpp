#include "core/NeuronMath.h"

#include "toolkit/numbers/NumberText.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace neuronlab {

namespace {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits >= 64, "the neuron arithmetic needs a 64-bit significand");

// A result that is not a number, or beyond the range of its type, is an error, as
// an invalid operation and a floating-point overflow are throughout the program;
// an underflow to 0 or a subnormal number is not.
template <class Value>
Value Checked(Value value)
{
    if (std::isnan(value))
        throw std::domain_error("Invalid floating point operation.");
    if (std::isinf(value))
        throw std::overflow_error("Floating point overflow.");
    return value;
}

// Rounds an extended result to the double that is stored.
double Stored(Extended value) { return Checked(static_cast<double>(value)); }

// e^x, beyond the extended range an overflow even where the result built on it
// would round to 0.
Extended Exp(Extended x) { return Checked(std::exp(x)); }

}  // namespace

double SliderValue(int position, SliderScale scale)
{
    return scale == SliderScale::Tenths ? position / 10.0 : position;
}

std::string SliderText(int position, SliderScale scale, char separator)
{
    return tk::GeneralNumberText(SliderValue(position, scale), separator);
}

double NetInput(double p, double w, double b) { return Stored(Extended(p) * w + b); }

double NetInput(double p1, double w1, double p2, double w2, double b)
{
    return Stored((Extended(p1) * w1 + Extended(p2) * w2) + b);
}

double Transfer(int kind, double x)
{
    switch (kind) {
    case Identity:
        return x;
    case HyperbolicTangent: {
        // Written out rather than a library tanh: the texts show the difference.
        const Extended e = Exp(2 * Extended(x));
        return Stored((e - 1) / (e + 1));
    }
    case LogisticSigmoid:
        return Stored(1 / (1 + Exp(-Extended(x))));
    }
    throw std::invalid_argument("Transfer: no transfer function for index " + std::to_string(kind));
}

std::vector<ChartPoint> TransferCurve(int kind, int limit)
{
    std::vector<ChartPoint> points;
    for (int i = -limit; i <= limit; ++i)
        points.push_back({double(i), Transfer(kind, i)});
    return points;
}

std::vector<ChartPoint> NetMarker(int kind, int limit, double n)
{
    std::vector<ChartPoint> points;
    for (int i = -limit; i <= limit; ++i)
        points.push_back({n, Transfer(kind, i)});
    return points;
}

AxisRange VerticalRange(int kind, int limit)
{
    switch (kind) {
    case Identity: {
        const double top = Stored(limit + Extended(0.05));
        return {-top, top};
    }
    case HyperbolicTangent:
        return {-1.05, 1.05};
    case LogisticSigmoid:
        return {-0.05, 1.05};
    }
    throw std::invalid_argument("VerticalRange: no transfer function for index " + std::to_string(kind));
}

bool IsTransferKind(int index) { return index == Identity || index == HyperbolicTangent || index == LogisticSigmoid; }

}  // namespace neuronlab
