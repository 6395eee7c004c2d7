#pragma once
// The table of the "Un ciclu pas cu pas" window: every value of a traced cycle
// (CycleTrace.h), one row per neuron, one column per quantity.
//
// Pattern by pattern, the four patterns follow each other: a row with the pattern's
// inputs and desired output, a row per hidden neuron, a row for the output neuron.
// In batch, one row per neuron, the four patterns side by side in groups of
// columns, under a row with their inputs and desired outputs; the increments and
// the parameters after the cycle follow.
//
// A cell shows its number with six significant digits; its tooltip and its text for
// screen readers give the full value, the shortest text that reads back to the
// same double. Texts are made when asked for, so a table of a thousand hidden
// neurons costs only the rows on the screen.

#include "core/CycleTrace.h"

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <vector>

namespace bptrainer {

class CycleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A traced cycle to show (Outcome Traced), or nothing.
    void SetTrace(CycleTrace trace);
    void Clear();
    const CycleTrace& Trace() const { return trace_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Cells that stretch over several columns: a pattern's inputs and target.
    struct Span {
        int row;
        int column;
        int columns;
    };
    std::vector<Span> Spans() const;
    // The whole cycle as tab-separated lines: a header row, one line per row of
    // the table with its row header first, full values in the user's decimal
    // separator, and the cycle's error last.
    QString CopyText() const;

    // The text a cell shows (six digits) and its full text.
    QString ShortText(int row, int column) const;
    QString FullText(int row, int column) const;
    // The headers as shown, and as a screen reader says them (a row's with its
    // pattern).
    QString ColumnHeader(int column) const;
    QString RowHeader(int row) const;
    QString SpokenRowHeader(int row) const;

private:
    // What a row holds and what a column shows.
    enum class RowKind { Patterns, Hidden, Output };
    struct Row {
        RowKind kind;
        int update;  // index into trace_.Updates
        int neuron;  // hidden neuron (Hidden rows)
    };
    enum class Quantity {
        NetInput,
        Activation,
        Error,
        Delta,
        DeltaW1,
        DeltaW2,
        DeltaB,
        OutWeight,
        DeltaOutWeight,
        NewW1,
        NewW2,
        NewB,
        NewOutWeight,
    };
    struct Column {
        Quantity quantity;
        int pattern;  // the column of the update's matrices (batch groups), else 0
    };

    Row RowAt(int row) const;
    bool Batch() const { return trace_.Mode == bptrainer::Batch; }
    int RowsPerUpdate() const;
    QString CellText(int row, int column, bool full) const;
    static QString HiddenCell(const TracedUpdate& update, int neuron, Column column, bool full);
    static QString OutputCell(const TracedUpdate& update, Column column, bool full);
    QString PatternText(const TracedUpdate& update, int pattern, bool full) const;

    CycleTrace trace_;
    std::vector<Column> columns_;
};

// The table view: Ctrl+C copies the whole cycle (CycleTableModel::CopyText).
class CycleTableView : public QTableView {
    Q_OBJECT
public:
    explicit CycleTableView(QWidget* parent);
    void SetModel(CycleTableModel* model);
    // Lays the table out for the model's cycle: spans, and column widths that
    // only grow while the columns stay the same.
    void FitToModel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CycleTableModel* model_ = nullptr;
    std::vector<int> widths_;
};

}  // namespace bptrainer
