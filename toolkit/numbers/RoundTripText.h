#pragma once
// The shortest decimal text that reads back as the very same double, bit for bit,
// for numbers handed out of the programs (copied or saved data): nothing is lost
// between the value held and the file. Written by std::to_chars as every reader of
// data files knows it, in whichever of plain and scientific notation is shorter:
// 0.1, 1e-05, 4.5397868702434395e-05, -0, 1e+300. (ShortestNumberText in
// NumberText.h has the same digits in the windows' notation, and writes -0 as 0.)
// No Qt here; the decimal separator is a parameter, as in NumberText.h.

#include <string>

namespace tk {

std::string RoundTripText(double value, char separator = '.');

}  // namespace tk
