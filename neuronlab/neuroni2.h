#pragma once
// The two-input neuron window: sliders set the inputs p1 and p2, their weights
// w1 and w2 and the threshold b, a list chooses the transfer function, and the
// window shows the values, the net input n = p1 * w1 + p2 * w2 + b, the output
// and the transfer curve with a green line at the net input.
//
// The slider values live only in the captions of their value labels; every
// computation parses them back.

#include "Chart.h"
#include "Controls.h"
#include "Form.h"
#include "Picture.h"

namespace neuronlab {

class TForm2 : public tk::Form {
    Q_OBJECT
public:
    TForm2();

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
    double InputP1 = 0;
    double InputP2 = 0;
    double WeightW1 = 0;
    double WeightW2 = 0;
    double ThresholdB = 0;
    double NetInputN = 0;

    tk::Memo* Memo1;
    tk::Chart* Chart1;
    tk::LineSeries* Series1;  // transfer curve
    tk::LineSeries* Series2;  // net-input marker
    tk::Picture* Image2;
    tk::TrackBar* TrackBar1;  // input p1
    tk::TrackBar* TrackBar2;  // input p2
    tk::TrackBar* TrackBar3;  // weight w1
    tk::TrackBar* TrackBar4;  // weight w2
    tk::TrackBar* TrackBar5;  // threshold b
    tk::ComboBox* ComboBox1;
    tk::Button* BitBtn1;

    // Scale of TrackBar1.
    tk::Label* Label1;
    tk::Label* Label2;
    tk::Label* Label3;
    // Scale of TrackBar2.
    tk::Label* Label6;
    tk::Label* Label4;
    tk::Label* Label5;
    // Scale of TrackBar3.
    tk::Label* Label7;
    tk::Label* Label8;
    tk::Label* Label9;
    // Scale of TrackBar4.
    tk::Label* Label10;
    tk::Label* Label11;
    tk::Label* Label12;
    // Scale of TrackBar5.
    tk::Label* Label13;
    tk::Label* Label15;
    tk::Label* Label14;
    // Values.
    tk::Label* Label16;  // p1
    tk::Label* Label17;  // p2
    tk::Label* Label18;  // w1
    tk::Label* Label19;  // w2
    tk::Label* Label26;  // b
    tk::Label* Label24;  // n
    tk::Label* Label28;  // output
    // Symbols.
    tk::Label* Label20;
    tk::Label* Label21;
    tk::Label* Label22;
    tk::Label* Label23;
    tk::Label* Label27;
    tk::Label* Label25;
    // Captions.
    tk::Label* Label29;
    tk::Label* Label30;
    tk::Label* Label31;
    tk::Label* Label32;
    tk::Label* Label33;
    tk::Label* Label34;
    tk::Label* Label35;

private:
    void CreateControls();
    void CreateSliders();
    void CreateLabels();
    void BindHandlers();
};

extern TForm2* Form2;

}  // namespace neuronlab
