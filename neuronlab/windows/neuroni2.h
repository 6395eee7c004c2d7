#pragma once
// The two-input neuron window: sliders set the inputs p1 and p2, their weights
// w1 and w2 and the threshold b, a list chooses the transfer function, and the
// window shows the values, the net input n = p1 * w1 + p2 * w2 + b, the output
// and the transfer curve with a green line at the net input.
//
// The slider values live only in the captions of their value labels; every
// computation parses them back.

#include "toolkit/Chart.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureMenu.h"
#include "windows/SliderGroup.h"

namespace neuronlab {

class TForm2 : public tk::Form {
    Q_OBJECT
public:
    TForm2();

    // The handlers, in the order of the design.
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void TrackBar5Change();
    void IntrareNeta();
    void ComboBox1Change();
    void FormShow();
    void BitBtn1Click();

    // The neuron's values as last parsed and computed, 0 until the first event.
    double InputP1 = 0, InputP2 = 0, WeightW1 = 0, WeightW2 = 0, ThresholdB = 0, NetInputN = 0;

    tk::Memo* Memo1;
    tk::Chart* Chart1;
    tk::LineSeries *Series1, *Series2;  // the transfer curve, the net-input marker
    tk::Picture* Image2;
    tk::ComboBox* ComboBox1;
    tk::Button* BitBtn1;

    // The sliders of the inputs p1 and p2, the weights w1 and w2 and the
    // threshold b, and their labels: the scales (top to bottom, left to right),
    // the values, the symbols.
    tk::TrackBar *TrackBar1, *TrackBar2, *TrackBar3, *TrackBar4, *TrackBar5;
    tk::Label *Label1, *Label2, *Label3, *Label6, *Label4, *Label5, *Label7, *Label8, *Label9;
    tk::Label *Label10, *Label11, *Label12, *Label13, *Label15, *Label14;
    tk::Label *Label16, *Label17, *Label18, *Label19, *Label26;
    tk::Label *Label20, *Label21, *Label22, *Label23, *Label27;
    // The net input n with its symbol, the output, and the captions.
    tk::Label *Label24, *Label25, *Label28;
    tk::Label *Label29, *Label30, *Label31, *Label32, *Label33, *Label34, *Label35;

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

extern TForm2* Form2;

}  // namespace neuronlab
