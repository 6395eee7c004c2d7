#include "core/Training.h"

#include "core/CycleSteps.h"
#include "core/ProvenCycle.h"
#include "core/Refusals.h"

#include <cstdint>
#include <stdexcept>

namespace bptrainer {

namespace {

void CheckRun(const TrainerState& s, LearningMode mode, double rate, int cycles)
{
    if (const auto refusal = RunRefusal(s, mode, rate, cycles))
        throw std::invalid_argument(*refusal);
}

// ---- The network of a run -------------------------------------------------------
//
// Networks of the usual shape run the proven cycle (ProvenCycle.h); any other shape
// runs the cycle text of CycleSteps.h on the state's own matrices. Both compute the
// same bits.

class ElementNetwork {
public:
    explicit ElementNetwork(TrainerState& s) : n_(s) {}
    void Cycle(LearningMode mode, bool thresholdsUsed, double rate)
    {
        if (mode == Batch)
            detail::BatchCycle(n_, thresholdsUsed, rate, unwatched_);
        else
            detail::PatternByPatternCycle(n_, thresholdsUsed, rate, unwatched_);
    }
    double CycleError() const { return detail::CycleError(n_); }
    // The state is up to date already.
    void Publish(TrainerState&) const {}

private:
    detail::SizedNetwork n_;
    detail::NoWatch unwatched_;
};

class FastNetwork {
public:
    FastNetwork(const TrainerState& s, detail::InstructionSet set) : n_(s, set) {}
    void Cycle(LearningMode mode, bool thresholdsUsed, double rate)
    {
        if (mode == Batch)
            n_.BatchCycle(thresholdsUsed, rate);
        else
            n_.PatternByPatternCycle(thresholdsUsed, rate);
    }
    double CycleError() const { return n_.CycleError(); }
    void Publish(TrainerState& s) const { n_.Publish(s); }

private:
    detail::ProvenNetwork n_;
};

// ---- A run ----------------------------------------------------------------------

template <typename Network>
int Run(Network& n, TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate, int cycles,
        const PointSink& sink, const ContinueQuery& keepGoing)
{
    const std::int32_t startTotal = state.TotalCycles;
    int done = 0;
    try {
        while (done < cycles) {
            n.Cycle(mode, thresholdsUsed, rate);
            ++done;
            const double cycleError = n.CycleError();
            n.Publish(state);
            if (sink)
                sink(static_cast<double>(startTotal) + done, cycleError);
            if (keepGoing && !keepGoing())
                break;
        }
    } catch (...) {
        // The state keeps whatever the interrupted cycle had replaced so far.
        n.Publish(state);
        throw;
    }
    // Reached only when no fault ended the run: a floating-point error leaves the total.
    state.TotalCycles = startTotal + done;
    return done;
}

}  // namespace

int TrainNetwork(TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate, int cycles,
                 const PointSink& sink, const ContinueQuery& keepGoing)
{
    return detail::TrainNetworkWith(detail::BestInstructionSet(), state, mode, thresholdsUsed, rate, cycles, sink,
                                    keepGoing);
}

namespace detail {

int TrainNetworkWith(InstructionSet set, TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate,
                     int cycles, const PointSink& sink, const ContinueQuery& keepGoing)
{
    CheckRun(state, mode, rate, cycles);

    // Thresholds learned in an earlier run are discarded when a run goes without them.
    if (!thresholdsUsed) {
        state.B1 = MatScale(state.B1, 0);
        state.B2 = MatScale(state.B2, 0);
    }

    if (ProvenNetwork::Handles(state)) {
        FastNetwork n(state, set);
        return Run(n, state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
    }
    ElementNetwork n(state);
    return Run(n, state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
}

}  // namespace detail

}  // namespace bptrainer
