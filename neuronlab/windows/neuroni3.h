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

#include "toolkit/Chart.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureMenu.h"
#include "windows/SliderGroup.h"

namespace neuronlab {

class TForm3 : public tk::Form {
    Q_OBJECT
public:
    TForm3();

    // The handlers, in the order of the design.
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
    tk::Chart *Chart1, *Chart2, *Chart3;          // hidden neuron 1, hidden neuron 2, the output neuron
    tk::LineSeries *Series1, *Series2, *Series3;  // their transfer curves
    tk::LineSeries* Series4;                      // the output neuron's net-input marker
    tk::Picture* Image2;
    tk::ComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    tk::Edit *Edit1, *Edit2;  // the hidden outputs
    tk::Button* BitBtn1;

    // The sliders of the input, the weights to the hidden neurons, their
    // thresholds, the weights from them and the output neuron's threshold; their
    // scale marks (Label1 lies under the input slider) and their values.
    tk::TrackBar *TrackBar1, *TrackBar2, *TrackBar3, *TrackBar4, *TrackBar5, *TrackBar6, *TrackBar7, *TrackBar8;
    tk::Label *Label1, *Label2, *Label3;                                   // the input's scale
    tk::Label *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;        // the weights to the hidden neurons
    tk::Label *Label10, *Label11, *Label12, *Label13, *Label14, *Label15;  // the weights from them
    tk::Label *Label16, *Label17, *Label18, *Label19, *Label20, *Label21;  // the thresholds
    tk::Label *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29;  // the values
    // The network's output and the output neuron's net input.
    tk::Label *Label30, *Label31;

    // Copies and saves the window's charts and diagram (PictureMenus.h).
    tk::PictureMenu* Pictures;

private:
    void CreateControls();
    void CreateSliders();
    void CreateLabels();
    void BindHandlers();
    void CreatePictureMenu();
    double HiddenNetInput(const tk::Label* weightLabel, const tk::Label* thresholdLabel, double& weight,
                          double& threshold);

    // Each slider's value label and scale, from the table that creates the sliders.
    SliderValues sliderValues_;
};

extern TForm3* Form3;

}  // namespace neuronlab
