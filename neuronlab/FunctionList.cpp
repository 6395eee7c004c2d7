/*
 * Makes each new choice in a function list put the text cursor back at its start.
 */
#include "FunctionList.h"

#include <QLineEdit>

namespace neuronlab {

void ShowChosenItemFromItsStart(tk::ComboBox* list)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { list->lineEdit()->setCursorPosition(0); });
}

}  // namespace neuronlab
