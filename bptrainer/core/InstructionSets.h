#pragma once
// The instruction sets the vectorised passes (decision surface, training cycle) are
// compiled for. The best one the processor offers is chosen at run time; tests and
// benchmarks may force any other that it supports.

namespace bptrainer {

namespace detail {

enum class InstructionSet { Baseline, Avx2Fma, Avx512 };

bool Supports(InstructionSet set);
InstructionSet BestInstructionSet();

}  // namespace detail

}  // namespace bptrainer
