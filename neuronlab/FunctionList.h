#pragma once
// The list in which the user chooses a neuron's transfer function.

#include "Controls.h"

#include <QStringList>

namespace neuronlab {

// The items of a neuron's function list, in the order of their kinds.
inline QStringList TransferFunctionItems() { return {"Identitate", "Tangent hiperbolic", "Sigmoid logistic"}; }

// A chosen item wider than the list's text field shows its start, not its end
// (the field otherwise scrolls to the cursor, which a choice leaves at the end).
void ShowChosenItemFromItsStart(tk::ComboBox* list);

}  // namespace neuronlab
