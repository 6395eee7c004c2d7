/*
 * Builds a neuron window's explanation memo and supplies the twelve explanation lines shared by
 * the single-input and two-input windows.
 */
#include "windows/ExplanationMemo.h"

namespace neuronlab {

// The memo is placed at `place` and is read-only only for MemoUse::ReadOnly.
tk::Memo* ExplanationMemo(QWidget* parent, QRect place, const QStringList& lines, MemoUse use)
{
    auto* memo =
        new tk::Memo(parent, place.x(), place.y(), place.width(), place.height(), lines, use == MemoUse::ReadOnly);
    return memo;
}

QStringList OneNeuronExplanation()
{
    // The trailing spaces and the empty eighth line are part of the text and are kept as they are.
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
