/*
 * Shows one traced training cycle as a table and lets the user read and copy it. CycleTableModel
 * turns a CycleTrace into rows and columns. Each update takes a patterns row, one row per hidden
 * neuron and an output row. The columns are the per-pattern quantities (four groups in batch
 * learning, one otherwise), followed by the weight changes and the new parameters. Every cell has
 * a rounded text for display and a full text for tooltips, screen readers and copies.
 * CycleTableView applies the model's spans and column widths only in FitToModel, so that call is
 * needed whenever the model's contents change.
 */
#include "window/CycleTable.h"

#include "toolkit/LocaleNumbers.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>

namespace bptrainer {

namespace {

// Passed to tk::RoundedText for the on-screen text; tooltips, accessible text and copies use the
// unrounded text.
constexpr int ShownDigits = 6;
// How many rows the column widths are measured on: the first pattern of a
// two-neuron network and more; further rows hold numbers of the same kind.
constexpr int MeasuredRows = 64;

// full is true for tooltips, accessible text and the clipboard, and false for the cell as
// displayed.
QString Number(double value, bool full) { return full ? tk::ShortestText(value) : tk::RoundedText(value, ShownDigits); }

// A number inside a formula: in parentheses when negative, so that signs and
// operators never meet.
QString Operand(double value, bool full)
{
    const QString text = Number(value, full);
    return text.startsWith('-') ? "(" + text + ")" : text;
}

}  // namespace

// The reset brackets the whole change, so views drop every cached row, column and header before
// reading the new layout.
void CycleTableModel::SetTrace(CycleTrace trace)
{
    beginResetModel();
    trace_ = std::move(trace);
    columns_.clear();
    if (trace_.Outcome == CycleTrace::Result::Traced) {
        using enum Quantity;
        // Batch gives 4 patterns × 4 quantities plus the 9 shared columns, 25 in all. Pattern
        // learning gives 4 + 9 = 13.
        if (Batch()) {
            for (int pattern = 0; pattern < 4; ++pattern)
                for (Quantity q : {NetInput, Activation, Error, Delta})
                    columns_.push_back({q, pattern});
        } else {
            for (Quantity q : {NetInput, Activation, Error, Delta})
                columns_.push_back({q, 0});
        }
        // These columns belong to the update as a whole, so their pattern is 0.
        for (Quantity q : {DeltaW1, DeltaW2, DeltaB, OutWeight, DeltaOutWeight, NewW1, NewW2, NewB, NewOutWeight})
            columns_.push_back({q, 0});
    } else {
        // An untraced outcome leaves no columns and no rows: rowCount reads Updates, so clearing
        // it empties the table.
        trace_.Updates.clear();
    }
    endResetModel();
}

void CycleTableModel::Clear() { SetTrace(CycleTrace{}); }

// One patterns row, one row per hidden neuron and one output row. With two hidden neurons, that is
// 4 rows per update.
int CycleTableModel::RowsPerUpdate() const { return trace_.HiddenCount + 2; }

int CycleTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(trace_.Updates.size()) * RowsPerUpdate();
}

int CycleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

CycleTableModel::Row CycleTableModel::RowAt(int row) const
{
    // Example with HiddenCount 2: row 5 gives update 1, within 1, so hidden neuron 0; row 7 gives
    // within 3, which is past the hidden rows, so it is the output row.
    const int update = row / RowsPerUpdate();
    const int within = row % RowsPerUpdate();
    if (within == 0)
        return {RowKind::Patterns, update, 0};
    if (within <= trace_.HiddenCount)
        return {RowKind::Hidden, update, within - 1};
    return {RowKind::Output, update, 0};
}

QString CycleTableModel::PatternText(const TracedUpdate& update, int pattern, bool full) const
{
    // The model number counts from 1. In pattern learning c.pattern is always 0, so the number
    // comes from FirstPattern alone.
    return QString("Modelul %1: p1 = %2, p2 = %3, t = %4")
        .arg(update.FirstPattern + pattern + 1)
        .arg(Number(update.Inputs(0, pattern), full), Number(update.Inputs(1, pattern), full),
             Number(update.Targets(0, pattern), full));
}

QString CycleTableModel::CellText(int row, int column, bool full) const
{
    // Out-of-range rows and columns give an empty text, which keeps RowAt and the vectors from
    // being indexed past their ends.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    const Row r = RowAt(row);
    const TracedUpdate& u = trace_.Updates[r.update];
    const Column c = columns_[column];
    switch (r.kind) {
    case RowKind::Patterns: {
        // The pattern's text lies in the first column of its span.
        const bool first = Batch() ? c.quantity == Quantity::NetInput : column == 0;
        return first ? PatternText(u, c.pattern, full) : QString();
    }
    case RowKind::Hidden:
        return HiddenCell(u, r.neuron, c, full);
    case RowKind::Output:
        break;
    }
    return OutputCell(u, c, full);
}

QString CycleTableModel::HiddenCell(const TracedUpdate& u, int i, Column c, bool full)
{
    const int j = c.pattern;
    const auto number = [full](double value) { return Number(value, full); };
    switch (c.quantity) {
    case Quantity::NetInput:
        // Negative operands are parenthesised by Operand, so a formula reads like 0.5·(-1) + …;
        // the result after = is never parenthesised.
        return QString("%1·%2 + %3·%4 + %5 = %6")
            .arg(Operand(u.Before.W1(i, 0), full), Operand(u.Inputs(0, j), full), Operand(u.Before.W1(i, 1), full),
                 Operand(u.Inputs(1, j), full), Operand(u.Before.B1(i, 0), full), number(u.HiddenNet(i, j)));
    case Quantity::Activation:
        return number(u.HiddenOutputs(i, j));
    case Quantity::Delta:
        return number(u.HiddenDelta(i, j));
    case Quantity::DeltaW1:
        return number(u.DeltaW1(i, 0));
    case Quantity::DeltaW2:
        // The second input's weight change is column 1 of DeltaW1. DeltaW2 holds the change to the
        // weight toward the output.
        return number(u.DeltaW1(i, 1));
    case Quantity::DeltaB:
        return number(u.DeltaB1(i, 0));
    case Quantity::OutWeight:
        return number(u.Before.W2(0, i));
    case Quantity::DeltaOutWeight:
        return number(u.DeltaW2(0, i));
    case Quantity::NewW1:
        return number(u.After.W1(i, 0));
    case Quantity::NewW2:
        return number(u.After.W1(i, 1));
    case Quantity::NewB:
        return number(u.After.B1(i, 0));
    case Quantity::NewOutWeight:
        return number(u.After.W2(0, i));
    // Hidden rows leave the error cell empty.
    case Quantity::Error:
        break;  // the output neuron's alone
    }
    return {};
}

// The output neuron's weights are the hidden rows' "w spre iesire".
QString CycleTableModel::OutputCell(const TracedUpdate& u, Column c, bool full)
{
    // Columns that describe weights of the hidden rows give an empty cell in the output row.
    const int j = c.pattern;
    const auto number = [full](double value) { return Number(value, full); };
    switch (c.quantity) {
    case Quantity::NetInput:
        return QString("Σ w·a + b = %1 + %2 = %3")
            .arg(Operand(u.OutputSum(0, j), full), Operand(u.Before.B2(0, 0), full), number(u.OutputNet(0, j)));
    case Quantity::Activation:
        return number(u.Outputs(0, j));
    case Quantity::Error:
        return number(u.Errors(0, j));
    case Quantity::Delta:
        return number(u.OutputDelta(0, j));
    case Quantity::DeltaB:
        return number(u.DeltaB2(0, 0));
    case Quantity::NewB:
        return number(u.After.B2(0, 0));
    default:
        return {};
    }
}

QString CycleTableModel::ShortText(int row, int column) const { return CellText(row, column, false); }
QString CycleTableModel::FullText(int row, int column) const { return CellText(row, column, true); }

// The display role uses the rounded text, and tooltips and screen readers get the full one. Only
// patterns rows get a bold font and the alternate-base background, which sets them apart as group
// headings.
QVariant CycleTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return ShortText(row, column);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return FullText(row, column);
    case Qt::TextAlignmentRole: {
        const Row r = RowAt(row);
        // Pattern descriptions and net-input formulas are left-aligned; plain numbers are
        // right-aligned so their digits line up.
        const bool text = r.kind == RowKind::Patterns || columns_[column].quantity == Quantity::NetInput;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    case Qt::FontRole:
        if (RowAt(row).kind == RowKind::Patterns) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (RowAt(row).kind == RowKind::Patterns)
            return QApplication::palette().brush(QPalette::AlternateBase);
        return {};
    default:
        return {};
    }
}

QString CycleTableModel::ColumnHeader(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    const Column c = columns_[column];
    const bool batch = Batch();
    // In batch learning each change is a sum over the four patterns, so its header shows Σ.
    const QString sum = batch ? "Σ " : "";
    QString header;
    switch (c.quantity) {
    case Quantity::NetInput:
        header = batch ? "n = w·p + w·p + b" : "Intrarea neta\nn = w·p + w·p + b";
        break;
    case Quantity::Activation:
        header = batch ? "a = σ(n)" : "Iesirea\na = σ(n)";
        break;
    case Quantity::Error:
        header = batch ? "t − a" : "Eroarea\nt − a";
        break;
    case Quantity::Delta:
        header = batch ? "δ" : "Gradientul\nlocal δ";
        break;
    case Quantity::DeltaW1:
        header = "Δw1\n= r·" + sum + "δ·p1";
        break;
    case Quantity::DeltaW2:
        header = "Δw2\n= r·" + sum + "δ·p2";
        break;
    case Quantity::DeltaB:
        header = "Δb\n= r·" + sum + "δ";
        break;
    case Quantity::OutWeight:
        header = "w spre\niesire";
        break;
    case Quantity::DeltaOutWeight:
        header = "Δw spre iesire\n= r·" + sum + "δ·a";
        break;
    case Quantity::NewW1:
        header = "w1\ndupa";
        break;
    case Quantity::NewW2:
        header = "w2\ndupa";
        break;
    case Quantity::NewB:
        header = "b\ndupa";
        break;
    case Quantity::NewOutWeight:
        header = "w spre\niesire dupa";
        break;
    }
    // Batch headers drop the long titles and instead start with the pattern number; for example,
    // "Modelul 3:\nδ".
    if (batch && c.quantity <= Quantity::Delta)
        header = QString("Modelul %1:\n").arg(c.pattern + 1) + header;
    return header;
}

QString CycleTableModel::RowHeader(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Row r = RowAt(row);
    switch (r.kind) {
    case RowKind::Patterns:
        // In batch learning one patterns row covers all four patterns. In pattern learning, the
        // update number doubles as the model number.
        return Batch() ? QString("Modelele") : QString("Modelul %1").arg(r.update + 1);
    case RowKind::Hidden:
        return QString("Neuronul ascuns %1").arg(r.neuron + 1);
    case RowKind::Output:
        break;
    }
    return "Neuronul de iesire";
}

QString CycleTableModel::SpokenRowHeader(int row) const
{
    const QString header = RowHeader(row);
    // In pattern learning the neuron headers repeat for every update, so the spoken form adds the
    // model, e.g. "Modelul 2, neuronul ascuns 1".
    if (Batch() || header.isEmpty() || RowAt(row).kind == RowKind::Patterns)
        return header;
    return QString("Modelul %1, %2").arg(RowAt(row).update + 1).arg(header.toLower());
}

QVariant CycleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool columns = orientation == Qt::Horizontal;
    switch (role) {
    case Qt::DisplayRole:
        return columns ? ColumnHeader(section) : RowHeader(section);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        // Newlines are replaced with spaces so that tooltips and spoken headers read as one line.
        return columns ? ColumnHeader(section).replace('\n', ' ') : SpokenRowHeader(section);
    default:
        return {};
    }
}

std::vector<CycleTableModel::Span> CycleTableModel::Spans() const
{
    // Batch learning gives row 0 four spans of 4 columns, at columns 0, 4, 8 and 12. Pattern
    // learning gives each update's patterns row a single span across all columns.
    std::vector<Span> spans;
    if (Batch()) {
        if (!trace_.Updates.empty())
            for (int pattern = 0; pattern < 4; ++pattern)
                spans.push_back({0, 4 * pattern, 4});
    } else {
        for (int update = 0; update < static_cast<int>(trace_.Updates.size()); ++update)
            spans.push_back({update * RowsPerUpdate(), 0, columnCount()});
    }
    return spans;
}

// Produces tab-separated lines with full-precision cells, one per row after a header line that
// starts with an empty corner cell, ending with the cycle error. With no updates the result is
// empty.
QString CycleTableModel::CopyText() const
{
    if (trace_.Updates.empty())
        return {};
    QStringList lines;
    QStringList cells{QString()};
    for (int column = 0; column < columnCount(); ++column)
        cells << headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    lines << cells.join('\t');
    for (int row = 0; row < rowCount(); ++row) {
        cells = QStringList{SpokenRowHeader(row)};
        for (int column = 0; column < columnCount(); ++column)
            cells << FullText(row, column);
        lines << cells.join('\t');
    }
    lines << "Eroarea ciclului Σ(t − a)²\t" + tk::ShortestText(trace_.CycleError);
    return lines.join('\n') + '\n';
}

// ---- The view ----------------------------------------------------------------------

CycleTableView::CycleTableView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);  // Tab leaves the table for the next control
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same fixed height: one line of text plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void CycleTableView::SetModel(CycleTableModel* model)
{
    // The typed pointer gives FitToModel and the copy shortcut direct access to Spans,
    // ColumnHeader, ShortText and CopyText.
    model_ = model;
    setModel(model);
}

void CycleTableView::FitToModel()
{
    // Spans from an earlier trace are removed first, so none outlive the layout they were made
    // for.
    clearSpans();
    if (model_ == nullptr)
        return;
    for (const CycleTableModel::Span& span : model_->Spans())
        setSpan(span.row, span.column, 1, span.columns);

    // Wide enough for the header and the first rows; a column never narrows while
    // the table keeps its columns, so stepping through cycles does not shake it.
    const int columns = model_->columnCount();
    // A new column count starts the widths over. With the same count, each width can only grow.
    if (static_cast<int>(widths_.size()) != columns)
        widths_.assign(columns, 0);
    const QFontMetrics cells(font());
    const QFontMetrics headers(horizontalHeader()->font());
    // The padding is two digit widths plus 4 pixels.
    const int padding = 2 * cells.horizontalAdvance('0') + 4;
    const int rows = std::min(model_->rowCount(), MeasuredRows);
    for (int column = 0; column < columns; ++column) {
        int width = 0;
        for (const QString& line : model_->ColumnHeader(column).split('\n'))
            width = std::max(width, headers.horizontalAdvance(line));
        for (int row = 0; row < rows; ++row)
            if (columnSpan(row, column) == 1)
                width = std::max(width, cells.horizontalAdvance(model_->ShortText(row, column)));
        widths_[column] = std::max(widths_[column], width + padding);
        setColumnWidth(column, widths_[column]);
    }
}

void CycleTableView::keyPressEvent(QKeyEvent* event)
{
    // QKeySequence::Copy matches the platform's copy shortcut. The whole table is copied, whatever
    // the selection, and every other key goes to QTableView.
    if (event == QKeySequence::Copy && model_ != nullptr) {
        QGuiApplication::clipboard()->setText(model_->CopyText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace bptrainer
