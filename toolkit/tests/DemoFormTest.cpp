// A small form of every kind of control, rendered as a user sees it: every
// control paints its box, the charts draw their series in their colours, the
// picture its drawing, coloured labels and fields their colours. The rendering
// is also written to /tmp/tk-demo.png, to be looked at: fonts, clipping, axis
// labels, point marks, glyphs.

#include "testing/TestSupport.h"
#include "toolkit/Chart.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// How many pixels of `area` (form coordinates) satisfy `test`.
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    // QRect's right() and bottom() are inclusive, hence <=; form coordinates match image pixels
    // because the whole form is saved at its 760 x 420 client size.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

// Broad bands rather than exact colours, so pixels blended at the edges of a line or a glyph still
// count.
bool Reddish(QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }
bool Greenish(QColor c) { return c.green() > 90 && c.red() < 90 && c.blue() < 90; }
bool Bluish(QColor c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; }
bool Tealish(QColor c)
{
    // Green and blue high and close together with little red, which matches the label's (0, 128,
    // 128) and lighter blends of it.
    return c.green() > 80 && c.blue() > 80 && c.red() < 60 && std::abs(c.green() - c.blue()) < 40;
}

TEST(DemoForm, RendersEveryControlInItsColours)
{
    tk::Form form;
    form.SetCaption("Demo");
    form.SetClientSize(760, 420);
    form.SetBorder(tk::Form::Border::Fixed);
    // This colour is later read at (2, 2), a corner no control covers, as the background every
    // control must differ from.
    form.SetColor(tk::MenuColor());

    tk::Memo memo(
        &form, 16, 8, 169, 120,
        {"Modificati marimea de intrare, ", "valorile ponderilor si pragului. ", "", "In functie de marimea neta si "},
        true);

    tk::Chart chart(&form, 192, 8, 433, 177);
    chart.SetTitle("Functia de transfer a neuronului");
    chart.BottomAxis().SetMinMax(-10.05, 10.05);
    chart.BottomAxis().SetLabelIncrement(2);
    chart.BottomAxis().SetTitle("Intrare neta");
    chart.LeftAxis().SetMaximum(1.05);
    chart.LeftAxis().SetMinimum(-0.05);
    tk::LineSeries* curve = chart.AddLineSeries(Qt::red, 1, 2);
    tk::LineSeries* marker = chart.AddLineSeries(Qt::green, 3);
    // 21 sigmoid points from -10 to 10; the marker gets the same y values, all at x = 2.5, so it
    // forms an upright green line.
    for (int i = -10; i <= 10; ++i) {
        curve->AddXY(i, 1 / (1 + std::exp(-i)));
        marker->AddXY(2.5, 1 / (1 + std::exp(-i)));
    }

    tk::Chart small(&form, 632, 8, 105, 81);
    small.SetRightMarginPercent(5);
    small.BottomAxis().SetMinMax(-10, 10);
    small.LeftAxis().SetMinMax(-1.05, 1.05);
    tk::LineSeries* tanh = small.AddLineSeries(Qt::red);
    for (int i = -10; i <= 10; ++i)
        tanh->AddXY(i, std::tanh(i));

    tk::Chart errors(&form, 240, 250, 497, 161);
    errors.SetPanelColor(QColor(212, 209, 200));
    errors.LeftAxis().SetAutomatic(true);
    errors.BottomAxis().SetAutomatic(true);
    tk::LineSeries* error = errors.AddLineSeries(Qt::red);
    // 5000 points decaying from about 0.5 with a small sine ripple, for axes that scale
    // themselves.
    for (int cycle = 1; cycle <= 5000; ++cycle)
        error->AddXY(cycle, 0.5 * std::exp(-cycle / 800.0) + 0.02 * std::sin(cycle * 0.05));

    tk::TrackBar vertical(&form, 32, 190, 25 * 1, 129, Qt::Vertical);
    vertical.SetRange(0, 50);
    vertical.SetTicks(5, tk::TrackBar::TickSide::LeftOrTop);
    vertical.SetThumbLength(12);
    tk::Label scaleTop(&form, 16, 192, "0.0");
    tk::Label scaleBottom(&form, 16, 304, "5.0");
    tk::TrackBar horizontal(&form, 121, 198, 113, 17, Qt::Horizontal);
    horizontal.SetRange(-10, 10);
    horizontal.SetTicks(5, tk::TrackBar::TickSide::RightOrBelow);
    horizontal.SetThumbLength(12);
    horizontal.SetPosition(5);
    tk::Label symbol(&form, 152, 232, "w = ");
    tk::Label value(&form, 176, 232, "0.5");
    symbol.SetBold(true);
    value.SetBold(true);
    tk::Label caption(&form, 80, 262, "PONDEREA CONEXIUNII");
    caption.SetWrapped(80, 30, true);
    tk::Label teal(&form, 176, 300, "-0.4214");
    teal.SetColor(QColor(0, 128, 128));
    teal.SetBold(true);

    tk::ComboBox list(&form, 408, 200, 121, {"Identitate", "Tangent hiperbolic", "Sigmoid logistic"});
    list.SetItemIndex(2);
    tk::Edit field(&form, 340, 200, 33, 15);
    field.SetBorderless(true);
    field.SetColors(Qt::blue, tk::ButtonFaceColor());
    field.SetBold(true);
    field.SetText("4.53978687024344E-5");

    tk::RadioGroup functions(&form, 8, 340, 220, 33, " Functia de aproximat ",
                             {"SI logic", "SAU logic", "SAU exclusiv"}, 3);
    functions.SetItemIndex(2);
    tk::RadioGroup display(&form, 8, 380, 220, 33, " Modul de afisare ", {"Pe cicluri", "Pe total"}, 2);
    display.SetPixelFontSize(8);
    display.SetItemIndex(0);

    tk::Picture picture(&form, 8, 230, 60, 40);
    // Drawn at its 60 x 40 design size, not stretched; the 2-pixel red pen on the rectangle at
    // (10, 5) reaches about a pixel inside, so (13, 8) lies in the navy fill.
    picture.SetDrawing(
        QSize(60, 40),
        [](QPainter& p) {
            p.setPen(QPen(Qt::red, 2));
            p.setBrush(QColor(0, 0, 128));
            p.drawRect(10, 5, 30, 30);
            p.setPen(Qt::yellow);
            p.drawText(QRect(10, 5, 30, 30), Qt::AlignCenter, QString(QChar(0x03A3)));
        },
        false);

    tk::Button ok(&form, 544, 200, 81, 25, "Inchide", tk::Button::Glyph::Ok);
    tk::Button abort(&form, 544, 226, 105, 25, "Iesire", tk::Button::Glyph::Abort);
    abort.SetBold(true);
    tk::Button train(&form, 420, 226, 101, 25, "Antrenare");
    train.SetBold(true);
    // Disabled buttons must still paint their box.
    train.SetEnabled(false);
    tk::GroupBox results(&form, 240, 190, 90, 50, " Rezultate ");
    // A child of the group box, so its geometry is relative to that box; it is absent from the
    // controls list, which uses form coordinates.
    tk::Edit output(&results, 8, 20, 49, 21);
    output.SetText("0.5278");

    form.Show();
    const QString path = "/tmp/tk-demo.png";
    ASSERT_TRUE(tk::testing::SaveWidgetPng(&form, path));
    // Converted to RGB32 so pixelColor compares plain RGB against the expected colours; the size
    // check confirms the form itself was saved at its client size.
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(760, 420));

    // Every control paints something of its own in its box.
    const QColor background = image.pixelColor(2, 2);
    ASSERT_EQ(background, tk::MenuColor());
    // Each of these is a direct child of the form, so its geometry() is already in the saved
    // image's coordinates.
    const QWidget* const controls[] = {&memo,    &chart,   &small, &errors, &vertical, &horizontal, &symbol,
                                       &value,   &caption, &teal,  &list,   &field,    &functions,  &display,
                                       &picture, &ok,      &abort, &train,  &results,  &scaleTop,   &scaleBottom};
    for (const QWidget* control : controls)
        EXPECT_GT(CountPixels(image, control->geometry(), [&](QColor c) { return c != background; }), 0)
            << "a " << control->metaObject()->className() << " at " << control->x() << ", " << control->y()
            << " paints nothing";

    // The series in their colours, inside their charts: the red sigmoid with its
    // point marks and the green marker, the small tangent, the long error curve.
    EXPECT_GT(CountPixels(image, chart.geometry(), Reddish), 100);
    // The green marker line must show within the first chart.
    EXPECT_GT(CountPixels(image, chart.geometry(), Greenish), 50);
    EXPECT_GT(CountPixels(image, small.geometry(), Reddish), 20);
    EXPECT_GT(CountPixels(image, errors.geometry(), Reddish), 200);
    // The memo shares the form with the red series but must contain no red of its own.
    EXPECT_EQ(CountPixels(image, memo.geometry(), Reddish), 0);

    // The picture's navy block, drawn at its design size from its top-left.
    EXPECT_EQ(image.pixelColor(picture.x() + 13, picture.y() + 8), QColor(0, 0, 128));
    // Coloured texts: the teal label, the blue field.
    EXPECT_GT(CountPixels(image, teal.geometry(), Tealish), 5);
    // The field's blue text colour must show in its box, even though the field is borderless.
    EXPECT_GT(CountPixels(image, field.geometry(), Bluish), 5);
}

}  // namespace
