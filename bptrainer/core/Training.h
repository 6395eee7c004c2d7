#pragma once

#include "core/InstructionSets.h"
#include "core/TrainingSet.h"

#include <functional>

namespace bptrainer {

// How the weights are adapted: after every pattern, or once per cycle from the
// summed gradients of all four patterns. Numbered as the window lists them.
enum LearningMode : int { PatternByPattern = 0, Batch = 1 };

// Receives one point of the error curve per cycle: (cycle number, cycle error).
using PointSink = std::function<void(double x, double y)>;

// Asked after every cycle, once its point has been handed on; false ends the run there.
using ContinueQuery = std::function<bool()>;

// Trains the network of `state` for `cycles` cycles of backpropagation with learning
// rate `rate`, handing one (TotalCycles + k, error of cycle k) point to `sink` after
// every cycle, then adds the cycles run to TotalCycles. Without thresholds, B1 and B2
// are zeroed first and stay zero. When `sink` and `keepGoing` are called, the
// network and Outputs are those the cycles so far have left; neither may change
// `state` (a run keeps working copies of the network and writes them back after
// every cycle).
//
// Returns the number of cycles run: `cycles`, or fewer when `keepGoing` answered
// false. A run stopped after k cycles leaves exactly what a run of k cycles leaves.
//
// Refused with std::invalid_argument, before anything changes: no network, an
// unknown mode, a negative cycle count, a total that would pass INT32_MAX, a rate
// that is not finite.
// A result beyond the floating-point range raises FloatingPointError mid-run: the
// parameters and Outputs keep what they had become, the points already handed on
// stay, and TotalCycles is not increased.
int TrainNetwork(TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate, int cycles,
                 const PointSink& sink, const ContinueQuery& keepGoing = {});

namespace detail {

// TrainNetwork with its vectorised cycle compiled for `set`, which the processor must
// support (Supports). TrainNetwork takes the best one; tests and benchmarks try each.
int TrainNetworkWith(InstructionSet set, TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate,
                     int cycles, const PointSink& sink, const ContinueQuery& keepGoing = {});

}  // namespace detail

}  // namespace bptrainer
