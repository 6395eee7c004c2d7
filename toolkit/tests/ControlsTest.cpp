// Settings of the controls that the window layouts rely on.

#include "toolkit/Controls.h"
#include "testing/RowName.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"

#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Memo, KeepsLinesExactlyWithTrailingBlanksAndEmptyLines)
{
    tk::Form form;
    const QStringList lines = {"Modificati marimea de intrare, ", "", "avea diferite valori. ", ""};
    tk::Memo readOnly(&form, 16, 8, 169, 177, lines, true);
    tk::Memo editable(&form, 16, 8, 169, 177, lines, false);
    EXPECT_EQ(readOnly.Lines(), lines);
    EXPECT_TRUE(readOnly.isReadOnly());
    EXPECT_FALSE(editable.isReadOnly());
    EXPECT_EQ(readOnly.geometry(), QRect(16, 8, 169, 177));
}

// Items run down the first column, then the next, each a share of the room
// under the caption: in the trainer an edit field lies over the blanks that
// begin the second item of a 73-pixel group, at y = 42.
TEST(RadioGroup, ItemsFillColumnsTopToBottom)
{
    tk::Form form;
    tk::RadioGroup oneColumn(&form, 8, 0, 217, 73, "Neuroni", {"Doi", "          neuroni"});
    const int textHeight = oneColumn.fontMetrics().height();
    EXPECT_EQ(oneColumn.Item(0)->x(), 8);
    EXPECT_EQ(oneColumn.Item(1)->y() - oneColumn.Item(0)->y(), (73 - textHeight - 5) / 2);
    EXPECT_NEAR(oneColumn.Item(1)->geometry().center().y(), 42 + 21 / 2, 3);

    tk::RadioGroup threeColumns(&form, 239, 0, 497, 33, "Functia", {"SI logic", "SAU logic", "SAU exclusiv"}, 3);
    const int columnWidth = (497 - 10) / 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(threeColumns.Item(i)->x(), 8 + i * columnWidth);
        EXPECT_EQ(threeColumns.Item(i)->y(), threeColumns.Item(0)->y());
        EXPECT_EQ(threeColumns.Item(i)->width(), columnWidth);
    }
    EXPECT_EQ(threeColumns.ItemIndex(), -1);
}

TEST(Button, GlyphsComeFromTheStyle)
{
    tk::Form form;
    tk::Button ok(&form, 0, 0, 81, 25, "Inchide", tk::Button::Glyph::Ok);
    tk::Button abort(&form, 0, 30, 105, 25, "Iesire", tk::Button::Glyph::Abort);
    tk::Button plain(&form, 0, 60, 177, 25, "Retea neuronala");
    EXPECT_FALSE(ok.icon().isNull());
    EXPECT_FALSE(abort.icon().isNull());
    EXPECT_TRUE(plain.icon().isNull());
    abort.SetBold(true);
    EXPECT_TRUE(abort.font().bold());
    EXPECT_EQ(ok.geometry(), QRect(0, 0, 81, 25));

    // The "OK" glyph is read without asking the icon theme first; where the theme
    // has no icon of its own (as here), it draws what the style's own icon draws.
    const QIcon styles = ok.style()->standardIcon(QStyle::SP_DialogOkButton);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        for (const int size : {16, 24, 32, 48, 64, 128})
            EXPECT_EQ(ok.icon().pixmap(size, size, mode).toImage(), styles.pixmap(size, size, mode).toImage())
                << size << " pixels, mode " << mode;
}

TEST(TrackBar, LayoutSettings)
{
    tk::Form form;
    tk::TrackBar slider(&form, 32, 190, 25, 129, Qt::Vertical);
    slider.SetRange(0, 50);
    slider.SetTicks(50, tk::TrackBar::TickSide::LeftOrTop);
    slider.SetThumbLength(12);
    EXPECT_EQ(slider.geometry(), QRect(32, 190, 25, 129));
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.pageStep(), 2);
    EXPECT_EQ(slider.tickInterval(), 50);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksLeft);
    EXPECT_EQ(slider.Position(), 0);
}

TEST(Label, WrappedLabelKeepsItsBoxAndOthersFitTheirText)
{
    tk::Form form;
    tk::Label wrapped(&form, 8, 328, "MARIMEA DE INTRARE");
    wrapped.SetWrapped(78, 33, true);
    wrapped.SetCaption("MARIMEA DE INTRARE DIN NEURON");
    EXPECT_EQ(wrapped.size(), QSize(78, 33));
    EXPECT_TRUE(wrapped.alignment() & Qt::AlignHCenter);

    tk::Label boxed(&form, 16, 184, "MARIMEA DE INTRARE 1");
    boxed.SetBox(161, 17);
    boxed.SetCentred(true);
    EXPECT_EQ(boxed.size(), QSize(161, 17));

    tk::Label value(&form, 88, 245, "0");
    const int plainWidth = value.width();
    value.SetBold(true);
    value.SetCaption("0");
    EXPECT_GE(value.width(), plainWidth);
    value.SetPixelFontSize(9);
    EXPECT_LE(value.height(), 12);
}

// A picture drawn for 10 x 10 pixels in a 20 x 20 control: at design size from
// the top-left, or stretched over the whole control.
class PictureDrawing : public ::testing::TestWithParam<bool> {};

TEST_P(PictureDrawing, FillsItsDesignSizeOrTheWholeControl)
{
    const bool stretched = GetParam();
    tk::Form form;
    tk::Picture picture(&form, 0, 0, 20, 20);
    picture.SetDrawing(
        QSize(10, 10), [](QPainter& p) { p.fillRect(QRect(0, 0, 10, 10), Qt::red); }, stretched);
    const QImage image = picture.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 15) == QColor(Qt::red), stretched);
}

INSTANTIATE_TEST_SUITE_P(Picture, PictureDrawing, ::testing::Bool(), tk::testing::RowNameBy([](bool stretched) {
                             return stretched ? "Stretched" : "AtDesignSize";
                         }));

TEST(Form, ControlsInheritTheFormFont)
{
    tk::Form form;
    tk::Label label(&form, 0, 0, "x");
    EXPECT_EQ(label.font().pixelSize(), tk::DefaultFormFont().pixelSize());
    EXPECT_EQ(tk::DefaultFormFont().pixelSize(), 11);
}

}  // namespace
