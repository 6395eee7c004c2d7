#pragma once
// The names of a test table's rows, so that CTest lists every row by what it
// checks (cmake/check_test_names.cmake). A table whose rows have a `name`:
//
//   INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ::testing::ValuesIn(Rows()), tk::testing::RowName);
//
// a table of plain values, named by a function of the value:
//
//   INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ::testing::Values(false, true),
//                            tk::testing::RowNameBy([](bool byKey) { return byKey ? "ByKey" : "ByClick"; }));
//
// Plain GoogleTest without Qt, for the core tests as well as the window tests.

#include <gtest/gtest.h>
#include <string>

namespace tk::testing {

struct RowNameOfMember {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

// A row's name: its `name` member.
inline constexpr RowNameOfMember RowName{};

// A row's name: what `name` makes of the row.
template <class Name>
auto RowNameBy(Name name)
{
    return [name](const auto& info) { return std::string(name(info.param)); };
}

}  // namespace tk::testing
