#include "windows/Unit1.h"

#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

namespace neuronlab {

TForm0* Form0 = nullptr;

TForm0::TForm0()
{
    SetCaption("RNA - Introducere");
    SetFormFont(tk::DefaultFormFont());
    SetClientSize(211, 155);
    SetBorder(Border::Fixed);
    SetBorderIcons({.systemMenu = true});

    BitBtn1 = new tk::Button(this, 16, 8, 177, 25, "Neuronul cu o intrare");
    BitBtn2 = new tk::Button(this, 16, 40, 177, 25, "Neuronul cu doua intrari");
    BitBtn3 = new tk::Button(this, 16, 72, 177, 25, "Retea neuronala");
    BitBtn4 = new tk::Button(this, 72, 120, 75, 25, "Iesire", tk::Button::Glyph::Ok);

    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };

    SetTabOrder({BitBtn1, BitBtn2, BitBtn3, BitBtn4});
    SetDefaultButton(BitBtn4);
}

// Closing the main window ends the program, demonstration windows included.
void TForm0::BitBtn4Click() { Close(); }

// The demonstration windows are not modal: each stays open beside the menu, and
// a second click only brings it to the front.
void TForm0::BitBtn1Click() { Form1->Show(); }

void TForm0::BitBtn2Click() { Form2->Show(); }

void TForm0::BitBtn3Click() { Form3->Show(); }

}  // namespace neuronlab
