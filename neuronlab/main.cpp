// neuronlab: the start menu opens the single-input neuron, the two-input neuron
// and the network windows; closing the menu ends the program.

#include "toolkit/Application.h"
#include "windows/ProgramIcon.h"
#include "windows/ProgramWindows.h"

int main(int argc, char** argv)
{
    tk::Application application(argc, argv);
    application.LoadCharts(tk::ChartsNeeded::Later);  // the start menu has none
    neuronlab::ShowProgramIcon();
    // The windows make several controls before they first measure a text: time
    // for another thread to ready the fonts.
    application.ReadyFontsAhead();
    const neuronlab::ProgramWindows windows;
    return application.Run();
}
