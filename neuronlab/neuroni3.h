#pragma once
// The network window: one input feeds two hidden neurons whose outputs feed one
// output neuron. Sliders set the input, weights and thresholds; three lists
// choose the transfer functions; charts show the curves, and the output neuron's
// chart marks its net input with a green line.
//
// The hidden layer reaches the output neuron only through the edit fields: a
// hidden neuron writes its output text into Edit1 or Edit2, and when that text
// changes the field's change event recomputes the output neuron at once, inside
// the write. One input-slider event can therefore compute the output neuron twice.

#include "Chart.h"
#include "Controls.h"
#include "Form.h"
#include "Picture.h"

namespace neuronlab {

class TForm3 : public tk::Form {
    Q_OBJECT
public:
    TForm3();

    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void TrackBar5Change();
    void TrackBar6Change();
    void TrackBar7Change();
    void TrackBar8Change();
    void IntrareNeta1();
    void IntrareNeta2();
    void IntrareNeta3();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void FormShow();
    void Edit1Change();
    void Edit2Change();
    void BitBtn1Click();

    // Runs each time the output neuron has been computed (end of IntrareNeta3);
    // lets a test watch the nested computations of one event.
    tk::Handler OnOutputNeuronComputed;

    // Values of the network, 0 until the first event.
    double InputP = 0;
    double HiddenWeight1 = 0, HiddenThreshold1 = 0, HiddenNet1 = 0;
    double HiddenWeight2 = 0, HiddenThreshold2 = 0, HiddenNet2 = 0;
    double OutputWeight1 = 0, OutputWeight2 = 0, OutputThreshold = 0, OutputNet = 0;
    double HiddenOut1 = 0, HiddenOut2 = 0;
    double NetworkOut = 0;

    tk::Memo* Memo1;
    tk::Chart* Chart1;
    tk::LineSeries* Series1;
    tk::Chart* Chart2;
    tk::LineSeries* Series2;
    tk::Chart* Chart3;
    tk::LineSeries* Series3;
    tk::LineSeries* Series4;
    tk::Picture* Image2;
    tk::ComboBox* ComboBox1;
    tk::ComboBox* ComboBox2;
    tk::ComboBox* ComboBox3;
    tk::TrackBar* TrackBar1;
    tk::TrackBar* TrackBar2;
    tk::TrackBar* TrackBar3;
    tk::TrackBar* TrackBar4;
    tk::TrackBar* TrackBar5;
    tk::TrackBar* TrackBar6;
    tk::TrackBar* TrackBar7;
    tk::TrackBar* TrackBar8;
    tk::Edit* Edit1;
    tk::Edit* Edit2;
    tk::Button* BitBtn1;

    // Scale of TrackBar1.
    tk::Label* Label1;
    tk::Label* Label2;
    tk::Label* Label3;
    // Scales of the weight sliders TrackBar2, TrackBar3, TrackBar6, TrackBar7.
    tk::Label* Label4;
    tk::Label* Label5;
    tk::Label* Label6;
    tk::Label* Label7;
    tk::Label* Label8;
    tk::Label* Label9;
    tk::Label* Label10;
    tk::Label* Label11;
    tk::Label* Label12;
    tk::Label* Label13;
    tk::Label* Label14;
    tk::Label* Label15;
    // Scales of the threshold sliders TrackBar4, TrackBar5, TrackBar8.
    tk::Label* Label16;
    tk::Label* Label17;
    tk::Label* Label18;
    tk::Label* Label19;
    tk::Label* Label20;
    tk::Label* Label21;
    // Values.
    tk::Label* Label22;  // input p
    tk::Label* Label23;  // weight to hidden neuron 1
    tk::Label* Label24;  // weight to hidden neuron 2
    tk::Label* Label25;  // threshold of hidden neuron 1
    tk::Label* Label26;  // threshold of hidden neuron 2
    tk::Label* Label27;  // weight from hidden neuron 1
    tk::Label* Label28;  // weight from hidden neuron 2
    tk::Label* Label29;  // threshold of the output neuron
    tk::Label* Label30;  // network output
    tk::Label* Label31;  // net input of the output neuron

private:
    void CreateControls();
    void CreateSliders();
    void CreateLabels();
    void BindHandlers();
};

extern TForm3* Form3;

}  // namespace neuronlab
