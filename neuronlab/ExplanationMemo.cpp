#include "ExplanationMemo.h"

namespace neuronlab {

// The explanation's lines were broken to fit the memo in the narrow face of the
// original window font; the wider substitute face would wrap most of them in
// mid-sentence, so the memo uses a narrow face of the same height.
tk::Memo* ExplanationMemo(QWidget* parent, QRect place, const QStringList& lines, MemoUse use)
{
    auto* memo =
        new tk::Memo(parent, place.x(), place.y(), place.width(), place.height(), lines, use == MemoUse::ReadOnly);
    memo->SetFontFamilies({"Liberation Sans Narrow", "DejaVu Sans Condensed"});
    return memo;
}

QStringList OneNeuronExplanation()
{
    return {
        "Modificati marimea de intrare, ",  "valorile ponderilor si pragului. ",
        "Alegeti functia de activare a ",   "neuronului. Veti observa, ",
        "numeric si grafic, modificarea ",  "marimii nete de intrare in neuron ",
        "(linia verde si valoarea n). ",    "",
        "In functie de marimea neta si ",   "functia de activare folosite, ",
        "marimea de iesire din neuron va ", "avea diferite valori. ",
    };
}

}  // namespace neuronlab
