/*
 * Creates each slider group's controls and stores them in the window members that its table points
 * to. It then records which value label and scale belong to each slider. A slider handler later
 * calls SliderValues::Show, which looks up its entry and writes the position as text into that
 * label.
 */
#include "windows/SliderGroup.h"

#include "toolkit/LocaleNumbers.h"
#include "windows/WindowLabels.h"

#include <algorithm>
#include <stdexcept>

namespace neuronlab {

namespace {

// The scale marks are created first, so the slider created after them lies on top of them.
void CreateSliderGroup(QWidget* window, const SliderGroup& group)
{
    // The marks lie under the slider: a mark that its box overlaps stays hidden
    // under an opaque slider.
    for (const LabelPlace& mark : group.scale.marks) {
        *mark.label = new tk::Label(window, mark.x, mark.y, mark.text);
        // A pixel size of 0 leaves the window's font in place.
        if (group.scale.pixelSize > 0)
            (*mark.label)->SetPixelFontSize(group.scale.pixelSize);
    }

    const SliderPlace& s = group.slider;
    // A square place counts as horizontal.
    const bool vertical = s.place.height() > s.place.width();
    auto* slider = new tk::TrackBar(window, s.place.x(), s.place.y(), s.place.width(), s.place.height(),
                                    vertical ? Qt::Vertical : Qt::Horizontal);
    slider->SetRange(s.minimum, s.maximum);
    slider->SetTicks(s.tickEvery, vertical ? tk::TrackBar::TickSide::LeftOrTop : tk::TrackBar::TickSide::RightOrBelow);
    slider->SetThumbLength(s.thumbLength);
    slider->SetAccessibleName(s.accessibleName);
    // Sliders stay transparent unless their table marks them opaque.
    if (s.opaque)
        slider->SetTransparent(false);
    *s.slider = slider;

    const ValuePlace& value = group.value;
    *value.label = BoldLabel(window, value.x, value.y, "0", value.color);
    if (group.symbol)
        *group.symbol->label = BoldLabel(window, group.symbol->x, group.symbol->y, group.symbol->text);
}

}  // namespace

// Add must run after CreateSliderGroup, because it reads the slider and label pointers that the
// creation has just stored.
SliderValues CreateSliderGroups(QWidget* window, std::span<const SliderGroup> groups)
{
    SliderValues values;
    for (const SliderGroup& group : groups) {
        CreateSliderGroup(window, group);
        values.Add(group);
    }
    return values;
}

void SliderValues::Add(const SliderGroup& group)
{
    // Copies the created pointers out of the window members, so later changes to those members do
    // not reach the table.
    shown_.push_back({*group.slider.slider, *group.value.label, group.value.scale});
}

// Searches linearly and uses the first entry for the slider; a slider that was never added throws
// std::logic_error instead of leaving a label unwritten.
void SliderValues::Show(const tk::TrackBar* slider) const
{
    const auto shown = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.slider == slider; });
    if (shown == shown_.end())
        throw std::logic_error("a slider without a value label");
    // The decimal separator is passed as a single Latin-1 character.
    shown->value->SetCaption(
        QString::fromStdString(SliderText(slider->Position(), shown->scale, tk::DecimalSeparator().toLatin1())));
}

}  // namespace neuronlab
