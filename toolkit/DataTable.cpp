/*
 * Writes DataTables as text. Joined lays out each table's "# " comments, its header line and its
 * rows with the given separator. The two entry points supply the escaping for names and text
 * cells, and the decimal separator for numbers, through NumberOrText. Tabs make clipboard text,
 * and commas make UTF-8 bytes for a file.
 */
#include "toolkit/DataTable.h"

#include "toolkit/numbers/RoundTripText.h"

#include <functional>

namespace tk {
namespace {

using CellText = std::function<QString(const DataTable::Cell&)>;
using HeaderText = std::function<QString(const QString&)>;

QString Joined(const DataTables& tables, QChar separator, const HeaderText& header, const CellText& cell)
{
    QString text;
    bool first = true;
    for (const DataTable& table : tables) {
        // Every row already ends in a newline, so this extra one leaves an empty line between
        // tables.
        if (!first)
            text += '\n';
        first = false;
        // A line break inside a comment becomes a space, so each comment stays on one "# " line.
        for (const QString& comment : table.comments)
            text += "# " + QString(comment).replace('\n', ' ') + '\n';
        QStringList names;
        for (const QString& name : table.columns)
            names << header(name);
        text += names.join(separator) + '\n';
        for (const auto& row : table.rows) {
            QStringList cells;
            for (const DataTable::Cell& value : row)
                cells << cell(value);
            text += cells.join(separator) + '\n';
        }
    }
    return text;
}

QString NumberOrText(const DataTable::Cell& cell, char separator, const std::function<QString(const QString&)>& text)
{
    if (const auto* number = std::get_if<double>(&cell))
        return QString::fromStdString(RoundTripText(*number, separator));
    if (const auto* words = std::get_if<QString>(&cell))
        return text(*words);
    // An empty cell, the monostate, writes an empty field.
    return {};
}

QString TabSafe(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return safe;
}

QString CsvQuoted(const QString& text)
{
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    // Inner quotes are doubled: a"b becomes "a""b".
    return '"' + QString(text).replace("\"", "\"\"") + '"';
}

}  // namespace

QString TabSeparatedText(const DataTables& tables, QChar decimalSeparator)
{
    // A separator outside ASCII (none is in use) falls back to the point.
    const char separator = decimalSeparator.unicode() < 128 ? static_cast<char>(decimalSeparator.unicode()) : '.';
    return Joined(tables, '\t', TabSafe,
                  [separator](const DataTable::Cell& cell) { return NumberOrText(cell, separator, TabSafe); });
}

QByteArray CommaSeparatedText(const DataTables& tables)
{
    return Joined(tables, ',', CsvQuoted,
                  [](const DataTable::Cell& cell) { return NumberOrText(cell, '.', CsvQuoted); })
        .toUtf8();
}

}  // namespace tk
