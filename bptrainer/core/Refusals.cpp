/*
 * Checks a requested run against the state and returns the first refusal text that applies, or
 * nothing if the run may start. NetworkReady compares each matrix's shape with the counts the
 * state records.
 */
#include "core/Refusals.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace bptrainer {

namespace {

constexpr std::int32_t MaxTotalCycles = std::numeric_limits<std::int32_t>::max();

// Every matrix of the state has the shape the run works with.
bool NetworkReady(const TrainerState& s)
{
    const int n = s.HiddenCount;
    const int q = s.PatternCount;
    // The hidden count must be at least 1, so a state whose matrices are all empty is refused too.
    return n >= 1 && s.W1.Rows() == n && s.W1.Cols() == s.InputCount && s.B1.Rows() == n && s.B1.Cols() == 1 &&
           s.W2.Rows() == 1 && s.W2.Cols() == n && s.B2.Rows() == 1 && s.B2.Cols() == 1 &&
           s.Inputs.Rows() == s.InputCount && s.Inputs.Cols() == q && s.Targets.Rows() == 1 && s.Targets.Cols() == q &&
           s.Outputs.Rows() == 1 && s.Outputs.Cols() == q;
}

}  // namespace

bool HiddenCountAllowed(int count) { return count >= 1 && count <= MaxHiddenCount; }

std::string HiddenCountRefusal()
{
    return "Numarul de neuroni ascunsi trebuie sa fie un numar intreg intre 1 si " + std::to_string(MaxHiddenCount) +
           ".";
}

std::optional<std::string> RunRefusal(const TrainerState& state, LearningMode mode, double rate, int cycles)
{
    // The mode is printed as its integer value, since a value outside the enum has no name.
    if (mode != PatternByPattern && mode != Batch)
        return "Mod de adaptare necunoscut: " + std::to_string(static_cast<int>(mode)) + ".";
    if (!NetworkReady(state))
        return "Reteaua nu a fost initializata.";
    if (cycles < 0)
        return "Numarul de cicluri de antrenare nu poate fi negativ.";
    // The sum is taken in 64 bits so it cannot overflow. For example, 2147483000 cycles so far
    // plus 1000 gives 2147484000, which is refused instead of wrapping round.
    if (std::int64_t{state.TotalCycles} + cycles > MaxTotalCycles)
        return "Numarul total de cicluri efectuate nu poate depasi " + std::to_string(MaxTotalCycles) +
               ". Apasati \"Initializare ponderi\" pentru a incepe o noua numaratoare.";
    // Zero and negative rates pass this check, because only finiteness is tested.
    if (!std::isfinite(rate))
        return "Rata de invatare trebuie sa fie un numar finit.";
    return std::nullopt;
}

}  // namespace bptrainer
