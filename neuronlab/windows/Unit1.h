#pragma once
// The start menu of neuronlab, its main window: one button per demonstration
// window and one that ends the program.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace neuronlab {

class TForm0 : public tk::Form {
    Q_OBJECT
public:
    TForm0();

    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    tk::Button* BitBtn1;  // the single-input neuron
    tk::Button* BitBtn2;  // the two-input neuron
    tk::Button* BitBtn3;  // the network
    tk::Button* BitBtn4;  // ends the program
};

extern TForm0* Form0;

}  // namespace neuronlab
