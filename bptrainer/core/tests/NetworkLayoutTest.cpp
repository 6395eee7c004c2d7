// The network picture's layout for any number of hidden neurons: where the
// neurons stand, which values are written where, and that every value can be
// found under the mouse.

#include "core/NetworkLayout.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace bptrainer;

namespace {

using Kind = DiagramParameter::Kind;

// About the size of "-0.0000" in the window's font, and in the smallest type
// the picture writes values in.
constexpr double LabelWidth = 38;
constexpr double LabelHeight = 13;
constexpr double SmallWidth = 31;
constexpr double SmallHeight = 11;

bool Same(const DiagramParameter& a, const DiagramParameter& b)
{
    return a.kind == b.kind && a.hidden == b.hidden && a.input == b.input;
}

std::string Name(const DiagramParameter& p)
{
    return std::to_string(static_cast<int>(p.kind)) + "/" + std::to_string(p.hidden) + "/" + std::to_string(p.input);
}

// Points a pixel or less apart over the whole of a (possibly turned) text box,
// found by DiagramBox::Contains.
std::vector<DiagramPoint> PointsOf(const DiagramBox& box)
{
    std::vector<DiagramPoint> points;
    const DiagramPoint c = box.Centre();
    const double reach = std::hypot(box.width, box.height) / 2;
    for (double y = c.y - reach; y <= c.y + reach; y += 0.5)
        for (double x = c.x - reach; x <= c.x + reach; x += 0.5)
            if (box.Contains({x, y}))
                points.push_back({x, y});
    return points;
}

double DistanceToSegment(DiagramPoint p, DiagramPoint a, DiagramPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

TEST(NetworkLayoutTest, TwoHiddenNeuronsKeepThePictureTheWindowsLabelsLieOn)
{
    const NetworkLayout layout = LayOutNetwork(2, LabelWidth, LabelHeight);
    EXPECT_EQ(layout.style, NetworkLayout::Style::WindowLabels);
    const DiagramNode expected[] = {{{51, 102}, 16}, {{51, 215}, 16}, {{236, 43}, 34}, {{236, 273}, 34}};
    const DiagramNode actual[] = {layout.inputs[0], layout.inputs[1], layout.hiddenNodes.at(0),
                                  layout.hiddenNodes.at(1)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(actual[i].centre.x, expected[i].centre.x);
        EXPECT_EQ(actual[i].centre.y, expected[i].centre.y);
        EXPECT_EQ(actual[i].radius, expected[i].radius);
    }
    EXPECT_EQ(layout.output.centre.x, 432);
    EXPECT_EQ(layout.output.centre.y, 151);
    EXPECT_EQ(layout.output.radius, 34);
    // The nine values, none written by the picture: the window's labels show them.
    ASSERT_EQ(layout.values.size(), 9u);
    for (const DiagramValue& value : layout.values)
        EXPECT_FALSE(value.label);
    EXPECT_FALSE(layout.countAnchor);
}

// For 1 to 10 hidden neurons: the column between inputs and output, every value
// listed once and written, in the window's type and in the smallest the picture
// uses, beside its connection or neuron; no text over another text, a neuron or
// the picture's edge; and each value found under the mouse on its text.
class DetailedLayout : public testing::TestWithParam<int> {};

TEST_P(DetailedLayout, PlacesTheColumnAndEveryValueWhereItCanBeRead)
{
    const int hidden = GetParam();
    for (const auto& [labelWidth, labelHeight] :
         {std::pair(LabelWidth, LabelHeight), std::pair(SmallWidth, SmallHeight)}) {
        SCOPED_TRACE(labelHeight);
        const NetworkLayout layout = LayOutNetwork(hidden, labelWidth, labelHeight);
        EXPECT_EQ(layout.style, NetworkLayout::Style::Detailed);
        ASSERT_EQ(layout.hiddenNodes.size(), static_cast<std::size_t>(hidden));
        for (int i = 0; i < hidden; ++i) {
            const DiagramNode& node = layout.hiddenNodes[i];
            EXPECT_EQ(node.centre.x, 236);
            const double expectedY = hidden == 1 ? 158 : 43 + i * 230.0 / (hidden - 1);
            EXPECT_DOUBLE_EQ(node.centre.y, expectedY);
            EXPECT_LE(node.radius, 34);
            if (i > 0) {
                EXPECT_LT(layout.hiddenNodes[i - 1].centre.y + layout.hiddenNodes[i - 1].radius,
                          node.centre.y - node.radius);
            }
        }
        std::vector<DiagramNode> nodes = layout.hiddenNodes;
        nodes.insert(nodes.end(), {layout.inputs[0], layout.inputs[1], layout.output});

        // 2N weights from the inputs, N into the output, N + 1 thresholds: 21 for five.
        ASSERT_EQ(layout.values.size(), static_cast<std::size_t>(4 * hidden + 1));
        for (std::size_t i = 0; i < layout.values.size(); ++i) {
            const DiagramValue& value = layout.values[i];
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Same(value.parameter, layout.values[j].parameter)) << Name(value.parameter);
            ASSERT_TRUE(value.label) << Name(value.parameter);
            const DiagramBox& box = *value.label;
            EXPECT_NEAR(box.width, labelWidth, 1e-9);
            EXPECT_NEAR(box.height, labelHeight, 1e-9);
            for (const DiagramPoint& p : PointsOf(box)) {
                EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= DiagramWidth && p.y <= DiagramHeight)
                    << Name(value.parameter) << " leaves the picture";
                for (const DiagramNode& node : nodes)
                    ASSERT_GE(std::hypot(p.x - node.centre.x, p.y - node.centre.y), node.radius)
                        << Name(value.parameter) << " lies on a neuron";
                for (std::size_t j = 0; j < layout.values.size(); ++j)
                    ASSERT_FALSE(j != i && layout.values[j].label && layout.values[j].label->Contains(p))
                        << Name(value.parameter) << " overlaps " << Name(layout.values[j].parameter);
            }
            // Beside what it belongs to: a weight's text touches its connection or
            // lies just beside it, a threshold's its neuron.
            const DiagramPoint centre = box.Centre();
            const bool threshold = value.from.x == value.to.x && value.from.y == value.to.y;
            const double reach = labelWidth / 2 + labelHeight / 2 + 3;
            if (threshold) {
                const double radius = value.parameter.kind == Kind::OutputThreshold
                                          ? layout.output.radius
                                          : layout.hiddenNodes[value.parameter.hidden].radius;
                EXPECT_LE(std::hypot(centre.x - value.from.x, centre.y - value.from.y) - radius, reach + 8)
                    << Name(value.parameter);
            } else {
                EXPECT_LE(DistanceToSegment(centre, value.from, value.to), reach) << Name(value.parameter);
            }
            // Hovering over a written value finds it.
            const auto found = ParameterAt(layout, centre, 4);
            ASSERT_TRUE(found);
            EXPECT_TRUE(Same(*found, value.parameter)) << Name(value.parameter);
        }
        EXPECT_FALSE(layout.countAnchor);
    }
}

// A few hidden neurons leave every value clear of the other values' lines, in
// the window's type and level.
TEST(NetworkLayoutTest, FewHiddenNeuronsWriteEveryValueClearOfOtherLines)
{
    for (const int hidden : {1, 3}) {
        const NetworkLayout layout = LayOutNetwork(hidden, LabelWidth, LabelHeight);
        EXPECT_EQ(layout.unclearTexts, 0) << hidden;
        for (const DiagramValue& value : layout.values)
            EXPECT_EQ(value.label->angle, 0) << Name(value.parameter);
    }
}

INSTANTIATE_TEST_SUITE_P(HiddenNeurons, DetailedLayout, testing::Values(1, 3, 5, 10),
                         tk::testing::RowNameBy([](int hidden) { return "Hidden" + std::to_string(hidden); }));

TEST(NetworkLayoutTest, ManyHiddenNeuronsWriteTheirCountInsteadOfTheirValues)
{
    const NetworkLayout layout = LayOutNetwork(1000, LabelWidth, LabelHeight);
    EXPECT_EQ(layout.style, NetworkLayout::Style::Dense);
    EXPECT_EQ(layout.hiddenNodes.size(), 1000u);
    EXPECT_DOUBLE_EQ(layout.hiddenNodes.front().centre.y, 43);
    EXPECT_DOUBLE_EQ(layout.hiddenNodes.back().centre.y, 273);
    EXPECT_EQ(layout.values.size(), 4001u);
    for (const DiagramValue& value : layout.values)
        EXPECT_FALSE(value.label);
    ASSERT_TRUE(layout.countAnchor);
    EXPECT_GT(layout.countAnchor->y, 273);
    EXPECT_LE(layout.countAnchor->y + LabelHeight / 2, DiagramHeight);
    EXPECT_EQ(LayOutNetwork(11, LabelWidth, LabelHeight).style, NetworkLayout::Style::Dense);
}

TEST(NetworkLayoutTest, FindsNothingWhereThereIsNoPart)
{
    const NetworkLayout layout = LayOutNetwork(3, LabelWidth, LabelHeight);
    EXPECT_FALSE(ParameterAt(layout, {490, 10}, 4));
    const auto output = ParameterAt(layout, {432, 151}, 4);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->kind, Kind::OutputThreshold);
}

}  // namespace
