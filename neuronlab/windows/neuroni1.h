#pragma once
// The single-input neuron window: sliders set the input p, the weight w and the
// threshold b, a list chooses the transfer function, and the window shows the
// values, the net input n = p * w + b, the output and the transfer curve with a
// green line at the net input.
//
// The slider values live only in the captions of their value labels; every
// computation parses them back, so the arithmetic sees the double nearest to
// the text shown.

#include "toolkit/Chart.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureMenu.h"
#include "windows/SliderGroup.h"

namespace neuronlab {

class TForm1 : public tk::Form {
    Q_OBJECT
public:
    TForm1();

    // The handlers, in the order of the design.
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void IntrareNeta();
    void ComboBox1Change();
    void FormShow();
    void BitBtn1Click();

    // The neuron's values as last parsed and computed, 0 until the first event.
    double InputP = 0, WeightW = 0, ThresholdB = 0, NetInputN = 0;

    tk::Memo* Memo1;
    tk::Chart* Chart1;
    tk::LineSeries *Series1, *Series2;  // the transfer curve, the net-input marker
    tk::Picture* Image1;
    tk::ComboBox* ComboBox1;
    tk::Button* BitBtn1;

    // The sliders of the input p, the weight w and the threshold b, and their
    // labels: the scales (top to bottom, left to right), the values, the symbols.
    // A click on Label15 recomputes as a TrackBar1 event.
    tk::TrackBar *TrackBar1, *TrackBar2, *TrackBar3;
    tk::Label *Label7, *Label9, *Label8, *Label10, *Label11, *Label12, *Label13, *Label15, *Label14;
    tk::Label *Label16, *Label17, *Label18;
    tk::Label *Label20, *Label21, *Label23;
    // The net input n with its symbol, the output, and the captions.
    tk::Label *Label19, *Label22, *Label24;
    tk::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;

    // Copies and saves the window's charts and diagram (PictureMenus.h).
    tk::PictureMenu* Pictures;

private:
    void CreateControls();
    void CreateSliders();
    void CreateLabels();
    void BindHandlers();
    void CreatePictureMenu();

    // Each slider's value label and scale, from the table that creates the sliders.
    SliderValues sliderValues_;
};

extern TForm1* Form1;

}  // namespace neuronlab
