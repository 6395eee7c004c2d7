#pragma once

// The training run written out element by element from its rules: the yardstick
// that TrainNetwork must match bit for bit, whatever makes it fast.
//
// Every element is computed with a 64-bit significand (long double) and rounded to
// a double where it is stored; a running sum of products is stored after every
// added term; each step comes in the order the rules give it. e^x is the C library's
// expl, and the arithmetic here shares no code with the library under test. A
// stored result that is infinite or NaN although no operand was raises
// FloatingPointError, as in the library. A step replaces its variable only once all
// of its elements are computed, as a matrix result replaces its variable, so that a
// run stopped by a fault leaves what TrainNetwork leaves.

#include "core/Training.h"

#include <vector>

namespace bptrainer {

class ReferenceNetwork {
public:
    // Takes the network, training set, targets, outputs and total of `start`.
    explicit ReferenceNetwork(const TrainerState& start);

    // A run as TrainNetwork makes it, without its argument checks.
    void Train(LearningMode mode, bool thresholdsUsed, double rate, int cycles, const PointSink& sink);

    // `start` with the parameters, outputs and total this network holds now.
    TrainerState StateFrom(TrainerState start) const;

private:
    void PatternCycle(bool thresholdsUsed, double r);
    void BatchCycle(bool thresholdsUsed, double r);
    // The forward pass of a batch cycle: every hidden output, h[4 * i + q], and
    // every output.
    void BatchForward(std::vector<double>& h, double o[4]) const;

    int n_;                   // hidden neurons
    double p_[2][4];          // inputs, one pattern per column
    double t_[4];             // targets
    std::vector<double> w1_;  // n x 2, w1_[2 * i + j]
    std::vector<double> b1_;  // n x 1
    std::vector<double> w2_;  // 1 x n
    double b2_;
    double outputs_[4];
    int total_;
};

// Same shape and the same bits in every element: 0 and -0 differ, so do NaNs.
bool SameBits(const Matrix& a, const Matrix& b);
// The network, outputs and total compared bit for bit.
bool SameBits(const TrainerState& a, const TrainerState& b);

}  // namespace bptrainer
