/*
 * Builds the tables of data behind the pictures: the error curve, the network's parameters, the
 * decision surface and one traced cycle. Each function reads what a picture or model already holds
 * and returns tables of column names, rows and comments. NetworkData and StepData return nothing
 * when there are no values or no traced updates. StepData swaps the default locale to C while it
 * reads the cycle table's texts, so the numbers can be parsed back into doubles.
 */
#include "window/PictureData.h"

#include "diagrams/PictureMenuTexts.h"
#include "toolkit/SeriesTable.h"
#include "window/CycleTable.h"
#include "window/NetworkPicture.h"

#include <QLocale>
#include <charconv>
#include <string>

namespace bptrainer {

namespace {

using Kind = DiagramParameter::Kind;

QString Hidden(int hidden) { return QString("Neuronul ascuns %1").arg(hidden + 1); }

const QString Output = "Neuronul de iesire";

// The inputs of the four patterns, in the order of the training set.
constexpr int PatternInputs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

// The user's locale set aside: number texts are written with a point meanwhile.
class PointLocale {
public:
    PointLocale() { QLocale::setDefault(QLocale::c()); }
    ~PointLocale() { QLocale::setDefault(saved_); }
    PointLocale(const PointLocale&) = delete;
    PointLocale& operator=(const PointLocale&) = delete;

private:
    // Members are built before the constructor body runs, so this copies the default locale in
    // force before the C locale replaces it. The destructor puts it back on every way out of
    // StepData.
    QLocale saved_;
};

// A cell's text as a number if it is one whole number text (with a point).
tk::DataTable::Cell NumberOrText(const QString& text)
{
    // from_chars accepts only a point separator and must use up the whole text: "0.25" becomes the
    // number 0.25, while "0,25" or "0.25 x" stay text. An empty text becomes an empty cell.
    const std::string chars = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    if (!chars.empty() && error == std::errc{} && end == chars.data() + chars.size())
        return value;
    if (text.isEmpty())
        return std::monostate{};
    return text;
}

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
    // There is one row per value of the picture's layout, in layout order. Thresholds leave "De
    // la" empty, and without thresholds they come out as 0 through Value.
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
        // The desired cell stays empty (monostate) when no targets are given.
        tk::DataTable::Cell desired;
        if (targets)
            desired = (*targets)[q];
        // The network output for pattern q is read at the grid points nearest the inputs 0 and 1,
        // through IndexOf.
        patterns.rows.push_back({double(x1), double(x2), desired, surface.At(grid.IndexOf(x1), grid.IndexOf(x2))});
    }

    tk::DataTable samples;
    samples.comments << QString("Iesirea retelei in %1 x %1 puncte").arg(grid.Samples);
    samples.columns = {"Intrarea 1", "Intrarea 2", "Iesirea retelei"};
    samples.rows.reserve(surface.Values.size());
    // Input 1 varies fastest: a grid of n samples gives n*n rows, each block of n sharing one
    // value of Input 2.
    for (int k2 = 0; k2 < grid.Samples; ++k2)
        for (int k1 = 0; k1 < grid.Samples; ++k1)
            samples.rows.push_back({grid.Position(k1), grid.Position(k2), surface.At(k1, k2)});
    return {patterns, samples};
}

std::optional<tk::DataTables> StepData(const CycleTableModel& model)
{
    if (model.Trace().Updates.empty())
        return std::nullopt;
    // The table writes its numbers with the user's separator: with a point here,
    // so that formulas read the same in every locale and numbers read back whole.
    const PointLocale point;
    tk::DataTable cells;
    // This empty first column heads the row headers that begin each line.
    cells.columns << "";
    for (int column = 0; column < model.columnCount(); ++column)
        cells.columns << model.headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
        // Each line starts with the spoken row header, which includes the pattern, so a row still
        // reads alone once it is outside the table.
        std::vector<tk::DataTable::Cell> line{model.SpokenRowHeader(row)};
        for (int column = 0; column < model.columnCount(); ++column)
            line.push_back(NumberOrText(model.FullText(row, column)));
        cells.rows.push_back(std::move(line));
    }
    tk::DataTable error;
    error.columns = {"Eroarea ciclului"};
    error.rows.push_back({model.Trace().CycleError});
    return tk::DataTables{cells, error};
}

}  // namespace bptrainer
