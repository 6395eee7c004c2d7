#pragma once
// The numbers behind a picture, to be copied or saved: tables of a header line
// of column names and rows of cells (a number, a text or nothing), each with
// comment lines said before its header. Numbers are written as the shortest text
// that reads back as the same double (RoundTripText.h), so nothing is lost on the
// way out. Several tables are written one after the other, an empty line apart.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace tk {

struct DataTable {
    using Cell = std::variant<std::monostate, double, QString>;
    QStringList comments;  // each written as a line of its own, after "# "
    QStringList columns;
    std::vector<std::vector<Cell>> rows;
};
using DataTables = std::vector<DataTable>;

// For the clipboard: tab-separated, numbers with `decimalSeparator` (what a
// spreadsheet in the user's locale pastes as numbers); tabs and line breaks in
// a text become spaces.
QString TabSeparatedText(const DataTables& tables, QChar decimalSeparator);

// For a file: comma-separated values in UTF-8, numbers with a decimal point, a
// text quoted when it holds a comma, a quote or a line break (RFC 4180).
QByteArray CommaSeparatedText(const DataTables& tables);

}  // namespace tk
