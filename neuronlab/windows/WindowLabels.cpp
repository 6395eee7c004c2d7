#include "windows/WindowLabels.h"

namespace neuronlab {

tk::Label* BoldLabel(QWidget* parent, int x, int y, const QString& text, const QColor& color)
{
    // Bold before the text, so that the label measures its text once, in its own face.
    auto* label = new tk::Label(parent, x, y, QString());
    label->SetBold(true);
    label->SetCaption(text);
    if (color.isValid())
        label->SetColor(color);
    return label;
}

tk::Label* CaptionLabel(QWidget* parent, int x, int y, const QString& text, QSize box)
{
    auto* label = new tk::Label(parent, x, y, text);
    if (!box.isEmpty())
        label->SetWrapped(box.width(), box.height(), true);
    return label;
}

}  // namespace neuronlab
