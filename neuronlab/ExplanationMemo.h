#pragma once
// The memo that explains a neuron window.

#include "Controls.h"

namespace neuronlab {

inline tk::Memo* ExplanationMemo(QWidget* parent, int x, int y, int width, int height, const QStringList& lines,
                                 bool readOnly)
{
    auto* memo = new tk::Memo(parent, x, y, width, height, lines, readOnly);
    memo->setTabChangesFocus(true);  // Tab moves on to the next control, even in an editable memo
    return memo;
}

}  // namespace neuronlab
