#pragma once
// The four windows of neuronlab for the length of a run: the start menu is
// created first, so that it becomes the main window, then the three
// demonstration windows, hidden. The global window pointers name them while
// they live.

#include <memory>

namespace neuronlab {

class TForm0;
class TForm1;
class TForm2;
class TForm3;

class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();  // also keeps it from being copied or moved

private:
    std::unique_ptr<TForm0> menu_;
    std::unique_ptr<TForm1> singleInput_;
    std::unique_ptr<TForm2> twoInputs_;
    std::unique_ptr<TForm3> network_;
};

}  // namespace neuronlab
