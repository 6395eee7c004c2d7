#pragma once

#include "Training.h"

#include <vector>

namespace bptrainer {

// The training run written as one loop over plain arrays, allocation-free once
// built: the same element operations as TrainNetwork (64-bit significand, stored as
// doubles, the same order, the same overflow checks), without any intermediate
// matrix. It is the yardstick for what the matrix form of the run costs.
class FusedNetwork {
public:
    explicit FusedNetwork(const TrainerState& state);

    void Train(LearningMode mode, bool thresholdsUsed, double rate, int cycles, const PointSink& sink);

    // True when the parameters and outputs equal those of `state` bit for bit.
    bool Matches(const TrainerState& state) const;

private:
    void PatternCycle(bool thresholdsUsed, double r);
    void BatchCycle(bool thresholdsUsed, double r);

    int n_;                             // hidden neurons
    double x_[2][4];                    // inputs, one pattern per column
    double t_[4];                       // targets
    std::vector<double> w1_, b1_, w2_;  // w1_[i * 2 + j]
    double b2_;
    double outputs_[4];
    std::vector<double> hidden_, hiddenDelta_;  // n x 4 (batch) or n (pattern)
    int total_ = 0;
};

}  // namespace bptrainer
