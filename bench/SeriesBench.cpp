// Cost of adding 1e3, 1e5 and 1e6 points to a visible chart of the trainer's
// size (497 x 161, automatic axes) and of drawing them: Redraw() and grab().
// Each figure is this thread's processor time, the best of a few runs. The
// main figures draw a training error curve; the zigzag ones a curve that
// wobbles within every pixel column, the most points the reduction keeps.
//
// First, the memory a long training run takes: 1e8 points added one by one as
// the trainer adds them, the chart redrawn and painted every 1e5 points (every
// 100 ms of a run at 1e6 cycles a second); the growth of the resident set.

#include "toolkit/Chart.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Processor time of this thread: other programs on a shared machine do not add
// to it, as they do to the wall clock.
struct Clock {
    using duration = std::chrono::nanoseconds;
    static std::chrono::nanoseconds now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The machine is shared: the fastest run is the one least disturbed by others.
double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

struct Costs {
    double addMs;
    double drawMs;
};

using Curve = double (*)(int i, int count);

// A training error: falling fast, then slowly, as the trainer draws it.
double TrainingError(int i, int count) { return 0.25 * std::exp(-5.0 * i / count) + 0.25 / (1 + 10.0 * i / count); }

// The worst case for the reduction: a wobble every few points, so that every
// pixel column keeps four distinct points.
double Zigzag(int i, int count) { return TrainingError(i, count) + 0.02 * std::sin(i * 0.7); }

Costs Measure(tk::Chart& chart, tk::LineSeries& series, Curve curve, int count, int runs)
{
    std::vector<double> errors(count);
    for (int i = 0; i < count; ++i)
        errors[i] = curve(i, count);
    std::vector<double> adds;
    std::vector<double> draws;
    for (int run = 0; run < runs; ++run) {
        series.Clear();
        chart.Redraw();
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i)
            series.AddXY(i + 1, errors[i]);
        const auto added = Clock::now();
        chart.Redraw();
        const QPixmap picture = chart.grab();
        const auto drawn = Clock::now();
        if (picture.isNull())
            std::fprintf(stderr, "grab failed\n");
        adds.push_back(Milliseconds(added - start));
        draws.push_back(Milliseconds(drawn - added));
    }
    return {Best(adds), Best(draws)};
}

// The resident set and its peak so far, in megabytes (/proc/self/status).
struct Resident {
    double now;
    double peak;
};

Resident ResidentMegabytes()
{
    Resident resident{0, 0};
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        double kilobytes = 0;
        if (std::sscanf(line.c_str(), "VmRSS: %lf", &kilobytes) == 1)
            resident.now = kilobytes / 1024;
        if (std::sscanf(line.c_str(), "VmHWM: %lf", &kilobytes) == 1)
            resident.peak = kilobytes / 1024;
    }
    return resident;
}

void MeasureLongRun(tk::Chart& chart, tk::LineSeries& series)
{
    constexpr int Points = 100'000'000;
    constexpr int RedrawEvery = 100'000;
    series.Clear();
    chart.Redraw();
    chart.grab();
    const Resident before = ResidentMegabytes();
    double redrawMs = 0;
    const auto start = Clock::now();
    for (int cycle = 1; cycle <= Points; ++cycle) {
        series.AddXY(cycle, TrainingError(cycle, Points));
        if (cycle % RedrawEvery == 0) {
            const auto redrawStart = Clock::now();
            chart.Redraw();
            chart.grab();
            redrawMs = std::max(redrawMs, Milliseconds(Clock::now() - redrawStart));
        }
    }
    const double seconds = Milliseconds(Clock::now() - start) / 1000;
    const Resident after = ResidentMegabytes();
    std::printf("chart_memory_1e8_points_mb: %.1f\n", after.now - before.now);
    std::printf("chart_memory_1e8_points_peak_mb: %.1f\n", after.peak - before.now);
    std::printf("chart_long_run_1e8_points_cpu_s: %.2f\n", seconds);
    std::printf("chart_long_run_slowest_redraw_ms: %.2f\n", redrawMs);
    series.Clear();
    chart.Redraw();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    tk::Form form;
    form.SetClientSize(520, 180);
    tk::Chart chart(&form, 8, 8, 497, 161);
    chart.LeftAxis().SetAutomatic(true);
    chart.BottomAxis().SetAutomatic(true);
    tk::LineSeries* series = chart.AddLineSeries(Qt::red);
    form.Show();
    QCoreApplication::processEvents();
    Measure(chart, *series, TrainingError, 1000, 3);  // warm up fonts and caches
    MeasureLongRun(chart, *series);

    struct Size {
        const char* name;
        int count;
        int runs;
    };
    const Size sizes[] = {{"1e3", 1000, 15}, {"1e5", 100000, 9}, {"1e6", 1000000, 7}};
    for (const char* curveName : {"", "zigzag_"}) {
        const Curve curve = *curveName == 0 ? TrainingError : Zigzag;
        double draw1e3 = 0;
        double draw1e6 = 0;
        for (const Size& size : sizes) {
            const Costs costs = Measure(chart, *series, curve, size.count, size.runs);
            if (*curveName == 0) {
                std::printf("series_add_%s_ms: %.3f\n", size.name, costs.addMs);
                std::printf("series_add_%s_ns_per_point: %.1f\n", size.name, costs.addMs * 1e6 / size.count);
            }
            std::printf("series_%sdraw_%s_ms: %.3f\n", curveName, size.name, costs.drawMs);
            if (size.count == 1000)
                draw1e3 = costs.drawMs;
            if (size.count == 1000000)
                draw1e6 = costs.drawMs;
        }
        std::printf("series_%sdraw_1e6_vs_1e3: %.2f\n", curveName, draw1e6 / draw1e3);
    }
    return 0;
}
