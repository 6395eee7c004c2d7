/*
 * Fills the trainer state with the two-input, four-pattern training set and the target rows of
 * three logic functions, copies one of those rows into Targets, and gives the state a network,
 * either with fixed starting values or from the random generator. SetupTrainingSet has to run
 * before SelectTargets, because it fills the rows that SelectTargets copies.
 */
#include "core/TrainingSet.h"

#include "core/Refusals.h"

#include <stdexcept>
#include <string>

namespace bptrainer {

namespace {

// Builds a 1 x n matrix from a brace list, keeping the list's order: Row({0, 0, 0, 1}) has a 1 in
// column 3 only.
Matrix Row(std::initializer_list<double> values)
{
    Matrix row(1, static_cast<int>(values.size()));
    int j = 0;
    for (double v : values)
        row(0, j++) = v;
    return row;
}

}  // namespace

void TrainerState::SetupTrainingSet()
{
    InputCount = 2;
    OutputCount = 1;
    PatternCount = 4;

    Inputs = Matrix(InputCount, PatternCount);
    const double input1[] = {0, 0, 1, 1};
    const double input2[] = {0, 1, 0, 1};
    // Pattern q takes column q, giving (0,0), (0,1), (1,0), (1,1), so each target list below is
    // read in this order.
    for (int q = 0; q < PatternCount; ++q) {
        Inputs(0, q) = input1[q];
        Inputs(1, q) = input2[q];
    }
    TargetsAnd = Row({0, 0, 0, 1});
    TargetsOr = Row({0, 1, 1, 1});
    TargetsXor = Row({0, 1, 1, 0});

    Targets = Matrix(OutputCount, PatternCount);
    Outputs = Matrix(OutputCount, PatternCount);
}

void TrainerState::SelectTargets(TargetFunction f)
{
    const Matrix* table = nullptr;
    switch (f) {
    case LogicAnd:
        table = &TargetsAnd;
        break;
    case LogicOr:
        table = &TargetsOr;
        break;
    case LogicXor:
        table = &TargetsXor;
        break;
    }
    if (table == nullptr)
        throw std::invalid_argument("Functie logica necunoscuta: " + std::to_string(static_cast<int>(f)) + ".");
    Targets = *table;  // a copy: the table itself stays as it is
}

void TrainerState::InitFixedNetwork()
{
    HiddenCount = 2;
    W1 = Matrix(2, 2);
    W1(0, 0) = 0.9088;
    W1(0, 1) = -0.4214;
    W1(1, 0) = 0.7025;
    W1(1, 1) = 0.0749;
    W2 = Row({0.0289, -0.7931});
    B1 = Matrix(2, 1);
    B1(0, 0) = 0.8281;
    B1(1, 0) = 1.1534;
    B2 = Row({0.7531});
}

void TrainerState::InitRandomNetwork(int n)
{
    if (!HiddenCountAllowed(n))
        throw std::invalid_argument(HiddenCountRefusal());
    HiddenCount = n;
    // The order of the draws fixes which number lands where.
    W1 = MatRandom(n, 2);
    W2 = MatRandom(1, n);
    B1 = MatRandom(n, 1);
    B2 = MatRandom(1, 1);
}

}  // namespace bptrainer
