#pragma once
// Finds the charts' module (ChartDrawing.h): linked into the program (tests,
// benchmarks), or else loaded from beside the program, where the build and the
// install both put it (TK_CHARTS_MODULE_FROM_PROGRAM, relative to the program's
// folder).

#include "toolkit/ChartDrawing.h"

#include <QString>

namespace tk::detail {

// Starts loading the module on a thread of its own, so that it is ready when the
// first chart is shown. Once per process; later calls do nothing.
void LoadChartModuleAhead();

// The drawing of a chart, from the module; waits for the loading started ahead.
// Null if the module cannot be loaded: the loading says why on the standard
// error, and this says it to the user, once.
ChartDrawing* MakeChartDrawing(QWidget* parent, const ChartSetup& setup);

// Where the module is looked for when it is not linked in.
QString ChartModuleFile();

}  // namespace tk::detail
