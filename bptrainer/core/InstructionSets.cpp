/*
 * Checks at run time which x86-64 microarchitecture levels the processor supports and picks the
 * highest one it offers.
 */
#include "core/InstructionSets.h"

namespace bptrainer {

namespace detail {

bool Supports(InstructionSet set)
{
    switch (set) {
    case InstructionSet::Avx512:
        return __builtin_cpu_supports("x86-64-v4");
    case InstructionSet::Avx2Fma:
        return __builtin_cpu_supports("x86-64-v3");
    case InstructionSet::Baseline:
        break;
    }
    // Baseline needs nothing beyond x86-64 itself, so it is reported as always supported.
    return true;
}

InstructionSet BestInstructionSet()
{
    // A function-local static, so the check runs once on the first call, trying x86-64-v4 before
    // v3.
    static const InstructionSet best = Supports(InstructionSet::Avx512)    ? InstructionSet::Avx512
                                       : Supports(InstructionSet::Avx2Fma) ? InstructionSet::Avx2Fma
                                                                           : InstructionSet::Baseline;
    return best;
}

}  // namespace detail

}  // namespace bptrainer
