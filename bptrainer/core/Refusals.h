#pragma once
// What the trainer refuses before anything changes, in the words the trainer
// window shows: a hidden layer no network can have, and a run that cannot be
// honoured. TrainNetwork and InitRandomNetwork refuse with these texts, and the
// window checks with the same functions before it calls them, to warn instead.

#include "core/Training.h"
#include "core/TrainingSet.h"

#include <optional>
#include <string>

namespace bptrainer {

// A random network has 1 to MaxHiddenCount hidden neurons.
bool HiddenCountAllowed(int count);
// The text for a count that is refused, or that is not a whole number at all.
std::string HiddenCountRefusal();

// Why a run of `cycles` cycles at `rate` cannot start on `state`, or nothing:
// an unknown mode, no network, a negative count, a total that would pass
// 2147483647, a rate that is not finite (checked in this order).
std::optional<std::string> RunRefusal(const TrainerState& state, LearningMode mode, double rate, int cycles);

}  // namespace bptrainer
