#include "windows/SliderGroup.h"

#include "toolkit/LocaleNumbers.h"
#include "windows/WindowLabels.h"

namespace neuronlab {

void CreateSliderGroup(QWidget* window, const SliderGroup& group)
{
    // The marks lie under the slider: a mark that its box overlaps stays hidden
    // under an opaque slider.
    for (const LabelPlace& mark : group.scale.marks) {
        *mark.label = new tk::Label(window, mark.x, mark.y, mark.text);
        if (group.scale.pixelSize > 0)
            (*mark.label)->SetPixelFontSize(group.scale.pixelSize);
    }

    const SliderPlace& s = group.slider;
    const bool vertical = s.place.height() > s.place.width();
    auto* slider = new tk::TrackBar(window, s.place.x(), s.place.y(), s.place.width(), s.place.height(),
                                    vertical ? Qt::Vertical : Qt::Horizontal);
    slider->SetRange(s.minimum, s.maximum);
    slider->SetTicks(s.tickEvery, vertical ? tk::TrackBar::TickSide::LeftOrTop : tk::TrackBar::TickSide::RightOrBelow);
    slider->SetThumbLength(s.thumbLength);
    slider->SetAccessibleName(s.accessibleName);
    if (s.opaque)
        slider->SetTransparent(false);
    *s.slider = slider;

    const ValuePlace& value = group.value;
    tk::Label* label = BoldLabel(window, value.x, value.y, "0", value.color);
    *value.label = label;
    slider->SetValueText([label] { return label->Caption(); }, value.scale == SliderScale::Tenths ? 10 : 1);
    if (group.symbol)
        *group.symbol->label = BoldLabel(window, group.symbol->x, group.symbol->y, group.symbol->text);
}

void ShowValue(const tk::TrackBar& slider, tk::Label* value, SliderScale scale)
{
    value->SetCaption(QString::fromStdString(SliderText(slider.Position(), scale, tk::DecimalSeparator().toLatin1())));
}

}  // namespace neuronlab
