#pragma once
// The list in which the user chooses a neuron's transfer function.

#include "toolkit/Controls.h"

#include <QString>

namespace neuronlab {

// A list of "Identitate", "Tangent hiperbolic" and "Sigmoid logistic", in the
// order of their kinds, with no item chosen. A screen reader on Linux names a
// list by its chosen item, so what it chooses (`meaning`) is also its description.
tk::ComboBox* FunctionList(QWidget* parent, int x, int y, int width, const QString& meaning);

}  // namespace neuronlab
