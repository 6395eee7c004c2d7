#include "Controls.h"

namespace tk {

GroupBox::GroupBox(QWidget* parent, int x, int y, int width, int height, const QString& caption)
    : QGroupBox(caption, parent)
{
    setGeometry(x, y, width, height);
}

}  // namespace tk
