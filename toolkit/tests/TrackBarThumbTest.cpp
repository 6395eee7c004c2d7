// A slider's thumb is drawn whole inside the slider at both ends of its range,
// in either orientation, with ticks on either side or none, in the slider sizes
// the layouts use (the thumb as long as the layout asks, across the groove).

#include "testing/RowName.h"
#include "testing/SliderThumb.h"
#include "testing/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct SliderShape {
    const char* name;
    QSize size;
    Qt::Orientation orientation;
    tk::TrackBar::TickSide ticks;
    int thumb;
};

// Named in test names by its name alone.
void PrintTo(const SliderShape& shape, std::ostream* out) { *out << shape.name; }

class TrackBarThumb : public ::testing::TestWithParam<SliderShape> {};

TEST_P(TrackBarThumb, IsWholeInsideTheSliderAtBothEnds)
{
    const SliderShape& shape = GetParam();
    tk::Form form;
    form.SetClientSize(300, 300);
    auto* slider = new tk::TrackBar(&form, 100, 100, shape.size.width(), shape.size.height(), shape.orientation);
    slider->SetRange(-10, 10);
    slider->SetTicks(5, shape.ticks);
    slider->SetThumbLength(shape.thumb);
    form.Show();

    EXPECT_THAT(tk::testing::Lines(tk::testing::ThumbProblems(slider, &form)), ::testing::IsEmpty());

    // The thumb has the length asked for across the groove.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = shape.orientation;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.tickPosition = slider->tickPosition();
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    EXPECT_EQ(shape.orientation == Qt::Horizontal ? thumb.height() : thumb.width(), shape.thumb);
}

using Side = tk::TrackBar::TickSide;
INSTANTIATE_TEST_SUITE_P(
    Shapes, TrackBarThumb,
    ::testing::Values(SliderShape{"Vertical25TicksLeft", {25, 129}, Qt::Vertical, Side::LeftOrTop, 12},
                      SliderShape{"Vertical26TicksLeft", {26, 129}, Qt::Vertical, Side::LeftOrTop, 10},
                      SliderShape{"Vertical25TicksRight", {25, 129}, Qt::Vertical, Side::RightOrBelow, 12},
                      SliderShape{"Horizontal17TicksBelow", {113, 17}, Qt::Horizontal, Side::RightOrBelow, 12},
                      SliderShape{"Horizontal18TicksBelowShortThumb", {89, 18}, Qt::Horizontal, Side::RightOrBelow, 10},
                      SliderShape{"Horizontal17TicksAbove", {97, 17}, Qt::Horizontal, Side::LeftOrTop, 12},
                      SliderShape{"Horizontal14NoTicks", {97, 14}, Qt::Horizontal, Side::None, 12}),
    tk::testing::RowName);

}  // namespace
