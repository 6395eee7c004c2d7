/*
 * Creates the transfer-function list with its three items, using `meaning` as both accessible name
 * and description.
 */
#include "windows/FunctionList.h"

namespace neuronlab {

tk::ComboBox* FunctionList(QWidget* parent, int x, int y, int width, const QString& meaning)
{
    auto* list = new tk::ComboBox(parent, x, y, width, {"Identitate", "Tangent hiperbolic", "Sigmoid logistic"});
    list->SetAccessibleName(meaning);
    list->SetAccessibleDescription(meaning);
    return list;
}

}  // namespace neuronlab
