#include "toolkit/Controls.h"

namespace tk {

Memo::Memo(QWidget* parent, int x, int y, int width, int height, const QStringList& lines, bool readOnly)
    : Control(parent)
{
    setGeometry(x, y, width, height);
    setPlainText(lines.join(QChar('\n')));
    setReadOnly(readOnly);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);  // Tab moves on to the next control, even in an editable memo
}

QStringList Memo::Lines() const { return toPlainText().split(QChar('\n')); }

}  // namespace tk
