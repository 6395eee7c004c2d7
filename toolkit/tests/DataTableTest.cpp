// The numbers behind a picture as text: tab-separated for the clipboard with the
// user's decimal separator, comma-separated for a file; comments, headers, empty
// cells, texts that need quoting, several tables.

#include "toolkit/DataTable.h"

#include <gtest/gtest.h>

namespace {

// Two tables covering each kind of cell: a tiny exponent, a negative zero, 1e300, an empty
// std::monostate cell, and texts with a comma, double quotes and a tab; only the first has comment
// lines.
tk::DataTables Example()
{
    tk::DataTable first;
    first.comments = {"Primul tabel", "are doua randuri"};
    first.columns = {"x", "y, sau iesirea"};
    first.rows = {{0.1, -2.5e-7}, {1.0, std::monostate{}}};
    tk::DataTable second;
    second.columns = {"Parametrul", "Valoarea"};
    second.rows = {{QString("Ponderea \"w\", 1"), -0.0}, {QString("de la\tla"), 1e300}};
    return {first, second};
}

TEST(DataTable, ClipboardTextIsTabSeparatedWithTheUsersSeparator)
{
    // Comments become lines starting with #, a blank line separates tables, and '.' becomes the
    // separator passed in; a tab inside a text becomes a space, and quotes and commas pass
    // unchanged.
    EXPECT_EQ(tk::TabSeparatedText(Example(), ','), "# Primul tabel\n"
                                                    "# are doua randuri\n"
                                                    "x\ty, sau iesirea\n"
                                                    "0,1\t-2,5e-07\n"
                                                    "1\t\n"
                                                    "\n"
                                                    "Parametrul\tValoarea\n"
                                                    "Ponderea \"w\", 1\t-0\n"
                                                    "de la la\t1e+300\n");
}

TEST(DataTable, FileTextIsCommaSeparatedUtf8WithQuotedTexts)
{
    tk::DataTables tables = Example();
    tables[1].rows.push_back({QString("Intrarea \u0219i ie\u0219irea"), 2.0});
    // Texts holding a comma or a quote are wrapped in quotes with inner quotes doubled, and a tab
    // stays as it is; numbers keep '.', and non-ASCII text is written as UTF-8.
    EXPECT_EQ(tk::CommaSeparatedText(tables), QByteArray("# Primul tabel\n"
                                                         "# are doua randuri\n"
                                                         "x,\"y, sau iesirea\"\n"
                                                         "0.1,-2.5e-07\n"
                                                         "1,\n"
                                                         "\n"
                                                         "Parametrul,Valoarea\n"
                                                         "\"Ponderea \"\"w\"\", 1\",-0\n"
                                                         "de la\tla,1e+300\n"
                                                         "Intrarea \xC8\x99i ie\xC8\x99irea,2\n"));
}

TEST(DataTable, NoTablesNoText)
{
    // An empty list gives empty text, and a table with only one column name gives just its header
    // line.
    EXPECT_EQ(tk::TabSeparatedText({}, '.'), "");
    EXPECT_EQ(tk::CommaSeparatedText({tk::DataTable{{}, {"a"}, {}}}), "a\n");
}

}  // namespace
