/*
 * Builds a slider group's controls in the window and stores each one in the member the group
 * points at. Scale marks come first, then the slider, its value label and an optional symbol
 * label. It also renders a slider's position as its caption, using the user's decimal separator.
 */
#include "SliderGroup.h"

#include "LocaleNumbers.h"
#include "WindowLabels.h"

namespace neuronlab {

void CreateSliderGroup(QWidget* window, const SliderGroup& group)
{
    // The marks lie under the slider: a mark that its box overlaps stays hidden
    // under an opaque slider.
    for (const LabelPlace& mark : group.scale) {
        *mark.label = new tk::Label(window, mark.x, mark.y, mark.text);
        if (group.scalePixelSize > 0)
            (*mark.label)->SetPixelFontSize(group.scalePixelSize);
    }

    const QRect& r = group.place;
    // A square place counts as horizontal.
    const bool vertical = r.height() > r.width();
    auto* slider =
        new tk::TrackBar(window, r.x(), r.y(), r.width(), r.height(), vertical ? Qt::Vertical : Qt::Horizontal);
    slider->SetRange(group.minimum, group.maximum);
    slider->SetTicks(group.tickEvery,
                     vertical ? tk::TrackBar::TickSide::LeftOrTop : tk::TrackBar::TickSide::RightOrBelow);
    slider->SetThumbLength(group.thumbLength);
    slider->SetAccessibleName(group.accessibleName);
    // Only an opaque group changes the slider's transparency.
    if (group.opaque)
        slider->SetTransparent(false);
    *group.slider = slider;

    *group.value.label = BoldLabel(window, group.value.x, group.value.y, "0", group.valueColor);
    if (group.symbol)
        *group.symbol->label = BoldLabel(window, group.symbol->x, group.symbol->y, group.symbol->text);
}

QString SliderCaption(const tk::TrackBar& slider, SliderScale scale)
{
    // The separator is passed to SliderText as a single Latin-1 byte.
    return QString::fromStdString(SliderText(slider.Position(), scale, tk::DecimalSeparator().toLatin1()));
}

}  // namespace neuronlab
