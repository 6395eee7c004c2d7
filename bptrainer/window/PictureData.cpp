#include "window/PictureData.h"

#include "diagrams/PictureMenuTexts.h"
#include "toolkit/SeriesTable.h"
#include "window/NetworkPicture.h"

namespace bptrainer {

namespace {

using Kind = DiagramParameter::Kind;

QString Hidden(int hidden) { return QString("Neuronul ascuns %1").arg(hidden + 1); }

const QString Output = "Neuronul de iesire";

}  // namespace

tk::DataTables ErrorData(const tk::LineSeries& errors)
{
    return {tk::SeriesTable(errors, "Ciclul", "Eroarea", diagrams::ReducedSeriesNote())};
}

std::optional<tk::DataTables> NetworkData(const NetworkPicture& picture)
{
    if (!picture.HasValues())
        return std::nullopt;
    tk::DataTable table;
    if (!picture.ThresholdsUsed())
        table.comments << "Nu se folosesc praguri: fiecare prag este 0.";
    table.columns = {"Parametrul", "De la", "La", "Valoarea"};
    for (const DiagramValue& value : picture.Layout().values) {
        const DiagramParameter& p = value.parameter;
        QString kind = "Ponderea";
        QString from;
        QString to;
        switch (p.kind) {
        case Kind::InputWeight:
            from = QString("Intrarea %1").arg(p.input + 1);
            to = Hidden(p.hidden);
            break;
        case Kind::OutputWeight:
            from = Hidden(p.hidden);
            to = Output;
            break;
        case Kind::HiddenThreshold:
            kind = "Pragul";
            to = Hidden(p.hidden);
            break;
        case Kind::OutputThreshold:
            kind = "Pragul";
            to = Output;
            break;
        }
        table.rows.push_back({kind, from, to, picture.Value(p)});
    }
    return tk::DataTables{table};
}

tk::DataTables SurfaceData(const DecisionSurface& surface, const std::optional<std::array<double, 4>>& targets)
{
    const SurfaceGrid& grid = surface.Grid;
    tk::DataTable patterns;
    patterns.comments << "Modelele de antrenare";
    patterns.columns = {"Intrarea 1", "Intrarea 2", "Valoarea dorita", "Iesirea retelei"};
    for (int q = 0; q < 4; ++q) {
        const int x1 = PatternInputs[q][0];
        const int x2 = PatternInputs[q][1];
        tk::DataTable::Cell desired;
        if (targets)
            desired = (*targets)[q];
        patterns.rows.push_back({double(x1), double(x2), desired, surface.At(grid.IndexOf(x1), grid.IndexOf(x2))});
    }

    tk::DataTable samples;
    samples.comments << QString("Iesirea retelei in %1 x %1 puncte").arg(grid.Samples);
    samples.columns = {"Intrarea 1", "Intrarea 2", "Iesirea retelei"};
    samples.rows.reserve(surface.Values.size());
    for (int k2 = 0; k2 < grid.Samples; ++k2)
        for (int k1 = 0; k1 < grid.Samples; ++k1)
            samples.rows.push_back({grid.Position(k1), grid.Position(k2), surface.At(k1, k2)});
    return {patterns, samples};
}

}  // namespace bptrainer
