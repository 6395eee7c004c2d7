// neuronlab: the start menu opens the single-input neuron, the two-input neuron
// and the network windows; closing the menu ends the program.

#include "Application.h"
#include "ProgramWindows.h"

int main(int argc, char** argv)
{
    tk::Application application(argc, argv);
    const neuronlab::ProgramWindows windows;
    return application.Run();
}
