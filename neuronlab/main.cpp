// neuronlab: the start menu opens the single-input neuron, the two-input neuron
// and the network windows; closing the menu ends the program.

#include "Application.h"
#include "Unit1.h"
#include "neuroni1.h"
#include "neuroni2.h"
#include "neuroni3.h"

#include <memory>

int main(int argc, char** argv)
{
    tk::Application application(argc, argv);

    // The first window created is the main window; the others start hidden and
    // live until the program ends, so their state survives closing them.
    auto menu = std::make_unique<TForm0>();
    Form0 = menu.get();
    auto single = std::make_unique<TForm1>();
    Form1 = single.get();
    auto twoInputs = std::make_unique<TForm2>();
    Form2 = twoInputs.get();
    auto network = std::make_unique<TForm3>();
    Form3 = network.get();

    return application.Run();
}
