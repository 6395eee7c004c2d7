#pragma once
// The single-input neuron window: sliders set the input p, the weight w and the
// threshold b, a list chooses the transfer function, and the window shows the
// values, the net input n = p * w + b, the output and the transfer curve with a
// green line at the net input.
//
// The slider values live only in the captions of their value labels; every
// computation parses them back, so the arithmetic sees the double nearest to
// the text shown.

#include "Chart.h"
#include "Controls.h"
#include "Form.h"
#include "Picture.h"

namespace neuronlab {

class TForm1 : public tk::Form {
    Q_OBJECT
public:
    TForm1();

    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void IntrareNeta();
    void ComboBox1Change();
    void FormShow();
    void BitBtn1Click();

    // The neuron's values as last parsed and computed, 0 until the first event.
    double InputP = 0;
    double WeightW = 0;
    double ThresholdB = 0;
    double NetInputN = 0;

    tk::Memo* Memo1;
    tk::Chart* Chart1;
    tk::LineSeries* Series1;  // transfer curve
    tk::LineSeries* Series2;  // net-input marker
    tk::Picture* Image1;
    tk::TrackBar* TrackBar1;  // input p
    tk::TrackBar* TrackBar2;  // weight w
    tk::TrackBar* TrackBar3;  // threshold b
    tk::ComboBox* ComboBox1;
    tk::Button* BitBtn1;

    // Captions.
    tk::Label* Label1;
    tk::Label* Label2;
    tk::Label* Label3;
    tk::Label* Label4;
    tk::Label* Label5;
    tk::Label* Label6;
    // Scale of TrackBar1.
    tk::Label* Label7;
    tk::Label* Label8;
    tk::Label* Label9;
    // Scale of TrackBar2.
    tk::Label* Label10;
    tk::Label* Label11;
    tk::Label* Label12;
    // Scale of TrackBar3; a click on Label15 recomputes as a TrackBar1 event.
    tk::Label* Label13;
    tk::Label* Label14;
    tk::Label* Label15;
    // Values.
    tk::Label* Label16;  // p
    tk::Label* Label17;  // w
    tk::Label* Label18;  // b
    tk::Label* Label19;  // n
    tk::Label* Label24;  // output
    // Symbols.
    tk::Label* Label20;
    tk::Label* Label21;
    tk::Label* Label22;
    tk::Label* Label23;

private:
    void CreateControls();
    void CreateSliders();
    void CreateLabels();
    void BindHandlers();
};

extern TForm1* Form1;

}  // namespace neuronlab
