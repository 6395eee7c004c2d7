/*
 * Owns the program's four windows and publishes them through the global Form0 to Form3 pointers
 * for as long as this object lives.
 */
#include "windows/ProgramWindows.h"

#include "windows/Unit1.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

namespace neuronlab {

// Members are initialised in declaration order, so the menu window is created first; the globals
// are set only once all four exist.
ProgramWindows::ProgramWindows()
    : menu_(std::make_unique<TForm0>()), singleInput_(std::make_unique<TForm1>()),
      twoInputs_(std::make_unique<TForm2>()), network_(std::make_unique<TForm3>())
{
    Form0 = menu_.get();
    Form1 = singleInput_.get();
    Form2 = twoInputs_.get();
    Form3 = network_.get();
}

// The body runs before the unique_ptr members destroy the windows, so the globals are already null
// while the windows are being torn down.
ProgramWindows::~ProgramWindows()
{
    Form0 = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
}

}  // namespace neuronlab
