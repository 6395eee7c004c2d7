#pragma once
// The memo that explains a neuron window, and the explanation shared by the
// two windows that show one neuron.

#include "toolkit/Controls.h"

#include <QRect>
#include <QStringList>

namespace neuronlab {

enum class MemoUse { ReadOnly, Editable };

tk::Memo* ExplanationMemo(QWidget* parent, QRect place, const QStringList& lines, MemoUse use);

// The twelve lines of the single-input and the two-input windows, trailing blanks included.
QStringList OneNeuronExplanation();

}  // namespace neuronlab
