#include "FunctionList.h"

#include <QLineEdit>

void ShowChosenItemFromItsStart(tk::ComboBox* list)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [list] { list->lineEdit()->setCursorPosition(0); });
}
