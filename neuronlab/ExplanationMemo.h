#pragma once
// The memo that explains a neuron window.

#include "Controls.h"

#include <QFont>

namespace neuronlab {

// The explanation's lines were broken to fit the memo in the narrow face of the
// original window font; the wider substitute face would wrap most of them in
// mid-sentence, so the memo uses a narrow face of the same height.
inline tk::Memo* ExplanationMemo(QWidget* parent, int x, int y, int width, int height, const QStringList& lines,
                                 bool readOnly)
{
    auto* memo = new tk::Memo(parent, x, y, width, height, lines, readOnly);
    QFont narrow = memo->font();
    narrow.setFamilies({"Liberation Sans Narrow", "DejaVu Sans Condensed", narrow.family()});
    memo->setFont(narrow);
    memo->setTabChangesFocus(true);  // Tab moves on to the next control, even in an editable memo
    return memo;
}

}  // namespace neuronlab
