// The network picture's layout for any number of hidden neurons: where the
// neurons stand, which values are written where, and that every value can be
// found under the mouse.

#include "core/NetworkLayout.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace bptrainer;

namespace {

using Kind = DiagramParameter::Kind;

// About the size of "-0.0000" in the window's font.
constexpr double LabelWidth = 38;
constexpr double LabelHeight = 13;

bool Same(const DiagramParameter& a, const DiagramParameter& b)
{
    return a.kind == b.kind && a.hidden == b.hidden && a.input == b.input;
}

std::string Name(const DiagramParameter& p)
{
    return std::to_string(static_cast<int>(p.kind)) + "/" + std::to_string(p.hidden) + "/" + std::to_string(p.input);
}

bool Overlap(const DiagramBox& a, const DiagramBox& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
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
// listed once, the written ones clear of each other, of the neurons and of every
// connection but their own, and each value found under the mouse somewhere.
class DetailedLayout : public testing::TestWithParam<int> {};

TEST_P(DetailedLayout, PlacesTheColumnAndEveryValueWhereItCanBeRead)
{
    const int hidden = GetParam();
    const NetworkLayout layout = LayOutNetwork(hidden, LabelWidth, LabelHeight);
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

    // 2N weights from the inputs, N into the output, N + 1 thresholds: 21 for five.
    ASSERT_EQ(layout.values.size(), static_cast<std::size_t>(4 * hidden + 1));
    int written = 0;
    for (std::size_t i = 0; i < layout.values.size(); ++i) {
        const DiagramValue& value = layout.values[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Same(value.parameter, layout.values[j].parameter)) << Name(value.parameter);
        if (value.label) {
            ++written;
            const DiagramBox& box = *value.label;
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.left + box.width, DiagramWidth);
            EXPECT_LE(box.top + box.height, DiagramHeight);
            for (std::size_t j = 0; j < layout.values.size(); ++j) {
                const bool other = j != i && layout.values[j].label;
                EXPECT_FALSE(other && Overlap(box, *layout.values[j].label)) << Name(value.parameter);
            }
            // Hovering over a written value finds it.
            const DiagramPoint centre{box.left + box.width / 2, box.top + box.height / 2};
            const auto found = ParameterAt(layout, centre, 4);
            ASSERT_TRUE(found);
            EXPECT_TRUE(Same(*found, value.parameter)) << Name(value.parameter);
        } else {
            // Somewhere along its connection, or on its neuron, the mouse finds it.
            bool found = false;
            for (double t = 0.05; t < 1 && !found; t += 0.05) {
                const DiagramPoint p{value.from.x + t * (value.to.x - value.from.x),
                                     value.from.y + t * (value.to.y - value.from.y)};
                const auto hit = ParameterAt(layout, p, 4);
                found = hit && Same(*hit, value.parameter);
            }
            EXPECT_TRUE(found) << Name(value.parameter);
        }
    }
    // A few neurons leave room for every value, more for some at least.
    if (hidden <= 3) {
        EXPECT_EQ(written, 4 * hidden + 1);
    } else {
        EXPECT_GE(written, 10);
    }
    EXPECT_FALSE(layout.countAnchor);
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
