// bptrainer: trains a small backpropagation network on a two-input logic function.
#include "toolkit/Application.h"
#include "window/ProgramIcon.h"
#include "window/Unit1.h"

int main(int argc, char** argv)
{
    tk::Application application(argc, argv);
    application.LoadCharts(tk::ChartsNeeded::AtStart);  // the error chart
    bptrainer::ShowProgramIcon();
    bptrainer::TForm1 form;  // the first and only window, hence the main window
    bptrainer::Form1 = &form;
    return application.Run();
}
