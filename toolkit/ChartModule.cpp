#include "toolkit/ChartModule.h"

#include "toolkit/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace tk::detail {
namespace {

using MakeDrawing = ChartDrawing* (*)(QWidget*, const ChartSetup&);

struct Module {
    ~Module()
    {
        if (loading.joinable())
            loading.join();
    }
    std::once_flag started;
    std::thread loading;  // started by LoadChartModuleAhead, joined by the first chart
    MakeDrawing make = nullptr;
    QString failure;  // why `make` is null
    bool failureShown = false;
};

Module& TheModule()
{
    static Module module;
    return module;
}

void Load(Module& module, const QString& file)
{
    // Linked in, the module's maker is already in the process.
    if (void* linked = dlsym(RTLD_DEFAULT, "tk_make_chart_drawing")) {
        module.make = reinterpret_cast<MakeDrawing>(linked);
        return;
    }
    // Bound at once, here, rather than call by call on the interface thread.
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr)
        module.make = reinterpret_cast<MakeDrawing>(dlsym(handle, "tk_make_chart_drawing"));
    if (module.make != nullptr)
        return;
    module.failure = QStringLiteral("The charts cannot be drawn: %1")
                         .arg(handle == nullptr ? QString::fromLocal8Bit(dlerror())
                                                : file + QStringLiteral(" has no tk_make_chart_drawing"));
    // Said at once on the standard error; to the user when a chart needs it.
    std::fprintf(stderr, "%s\n", qPrintable(module.failure));
}

Module& LoadedModule()
{
    Module& module = TheModule();
    std::call_once(module.started, [&module] { Load(module, ChartModuleFile()); });
    if (module.loading.joinable())  // charts are made on the interface thread only
        module.loading.join();
    return module;
}

}  // namespace

QString ChartModuleFile()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(TK_CHARTS_MODULE_FROM_PROGRAM) + QStringLiteral("/libtk_charts.so"));
}

void LoadChartModuleAhead()
{
    Module& module = TheModule();
    // The file's name is made here: Qt caches the program's path unguarded.
    std::call_once(module.started, [&module] {
        module.loading = std::thread([&module, file = ChartModuleFile()] { Load(module, file); });
    });
}

ChartDrawing* MakeChartDrawing(QWidget* parent, const ChartSetup& setup)
{
    Module& module = LoadedModule();
    if (module.make != nullptr)
        return module.make(parent, setup);
    if (!module.failureShown) {
        module.failureShown = true;
        ShowWarning(module.failure);
    }
    return nullptr;
}

}  // namespace tk::detail
