#include "core/DecisionSurface.h"

#include "core/ElementArithmetic.h"
#include "core/SurfaceKernel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace bptrainer {

namespace {

bool HasNetwork(const TrainerState& s)
{
    const int n = s.HiddenCount;
    return n >= 1 && s.W1.Rows() == n && s.W1.Cols() == 2 && s.B1.Rows() == n && s.B1.Cols() == 1 && s.W2.Rows() == 1 &&
           s.W2.Cols() == n && s.B2.Rows() == 1 && s.B2.Cols() == 1;
}

void CheckNetwork(const TrainerState& s)
{
    if (!HasNetwork(s))
        throw std::invalid_argument("Reteaua nu a fost initializata.");
}

// A threshold as the forward pass adds it: the product B * ones(1, 1), which turns
// a negative zero into a zero. Without thresholds a run has made it zero.
double Threshold(double b, bool thresholdsUsed) { return thresholdsUsed ? element::MulAdd(0.0, b, 1.0) : 0.0; }

detail::SurfaceNeuron Neuron(const TrainerState& s, bool thresholdsUsed, int i)
{
    return {s.W1(i, 0), s.W1(i, 1), Threshold(s.B1(i, 0), thresholdsUsed), s.W2(0, i)};
}

}  // namespace

double NetworkOutput(const TrainerState& state, bool thresholdsUsed, double x1, double x2)
{
    CheckNetwork(state);
    double sum = 0.0;
    for (int i = 0; i < state.HiddenCount; ++i) {
        const detail::SurfaceNeuron neuron = Neuron(state, thresholdsUsed, i);
        const double net = element::Add(element::MulAdd(element::MulAdd(0.0, neuron.w0, x1), neuron.w1, x2), neuron.b);
        sum = element::MulAdd(sum, neuron.w2, element::LogSig(net));
    }
    return element::LogSig(element::Add(sum, Threshold(state.B2(0, 0), thresholdsUsed)));
}

namespace detail {

namespace {

// Adds every hidden neuron's term to the running sums of one band of rows, in the
// order of the product W2 * a1: hidden neuron 0 first.
void AddHiddenLayer(SurfaceInstructions set, const std::vector<SurfaceNeuron>& neurons, const SurfaceBand& band)
{
    // A bound on |w x| and |w x + b| with room for the roundings of t and of the
    // test itself; larger neurons are computed with the element operations.
    const double largestInput = std::max(std::fabs(band.x[0]), std::fabs(band.x[band.samples - 1]));
    const double reach = FastRange * (1 - 0x1p-20);
    SurfaceScratch scratch(band.samples);
    for (const SurfaceNeuron& neuron : neurons) {
        const bool fast = std::fabs(neuron.w0) * largestInput + std::fabs(neuron.b) <= reach &&
                          std::fabs(neuron.w1) * largestInput <= reach;
        if (fast)
            AddNeuronFast(set, neuron, band, scratch);
        else
            AddNeuronExact(neuron, band);
    }
}

}  // namespace

DecisionSurface ComputeDecisionSurfaceWith(SurfaceInstructions set, int threads, const TrainerState& state,
                                           bool thresholdsUsed, const SurfaceGrid& grid)
{
    CheckNetwork(state);
    if (grid.Margin < 0 || grid.Span() < 1 || grid.Samples > MaxSurfaceSamples)
        throw std::invalid_argument("Grila suprafetei de decizie nu este valida.");

    const int samples = grid.Samples;
    std::vector<double> x(samples);
    for (int k = 0; k < samples; ++k)
        x[k] = grid.Position(k);
    std::vector<SurfaceNeuron> neurons;
    neurons.reserve(state.HiddenCount);
    for (int i = 0; i < state.HiddenCount; ++i)
        neurons.push_back(Neuron(state, thresholdsUsed, i));

    // Rows are independent: the grid is cut into bands of rows, one per thread;
    // this thread takes the first.
    std::vector<double> sums(static_cast<std::size_t>(samples) * samples, 0.0);
    const int bands = std::clamp(threads, 1, samples);
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) {
        const SurfaceBand rows{x.data(), samples, samples * band / bands, samples * (band + 1) / bands, sums.data()};
        try {
            others.push_back(std::async(std::launch::async, AddHiddenLayer, set, std::cref(neurons), rows));
        } catch (const std::system_error&) {
            AddHiddenLayer(set, neurons, rows);  // no thread to be had: this one does the band
        }
    }
    AddHiddenLayer(set, neurons, SurfaceBand{x.data(), samples, 0, samples / bands, sums.data()});
    for (std::future<void>& other : others)
        other.get();  // passes on a thread's error, if any

    DecisionSurface surface;
    surface.Grid = grid;
    surface.Values.resize(sums.size());
    const double b2 = Threshold(state.B2(0, 0), thresholdsUsed);
    for (std::size_t p = 0; p < sums.size(); ++p)
        surface.Values[p] = element::LogSig(element::Add(sums[p], b2));
    return surface;
}

}  // namespace detail

DecisionSurface ComputeDecisionSurface(const TrainerState& state, bool thresholdsUsed, const SurfaceGrid& grid)
{
    const double terms = static_cast<double>(grid.Samples) * grid.Samples * std::max(state.HiddenCount, 0);
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    const int threads = terms >= detail::TermsWorthAThread ? std::clamp(processors, 1, detail::MaxSurfaceThreads) : 1;
    return detail::ComputeDecisionSurfaceWith(detail::BestSurfaceInstructions(), threads, state, thresholdsUsed, grid);
}

}  // namespace bptrainer
