#pragma once
// The network the benchmarks start from: XOR targets, the trainer's fixed network
// for two hidden neurons and a random one from the first seed otherwise, as a
// freshly started trainer would draw it.

#include "core/TrainingSet.h"
#include "core/uMat.h"

inline bptrainer::TrainerState XorStartState(int hidden)
{
    bptrainer::ResetRandomSeed();
    bptrainer::TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(bptrainer::LogicXor);
    if (hidden == 2)
        state.InitFixedNetwork();
    else
        state.InitRandomNetwork(hidden);
    return state;
}
