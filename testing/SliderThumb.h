#pragma once
// Checks that a slider draws its thumb whole at both ends of its range: the
// style's thumb rectangle lies inside the slider, nothing of the slider is drawn
// outside it (where it would be cut off), and the thumb covers no other control
// of its window except pictures it lies on (labels are left to TextFit).

#include <QStringList>

class QSlider;
class QWidget;

namespace tk::testing {

// One line per fault, naming the end of the range; empty when the thumb is whole.
QStringList ThumbProblems(const QSlider* slider, const QWidget* window);

}  // namespace tk::testing
