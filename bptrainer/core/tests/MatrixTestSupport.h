#pragma once

// Helpers shared by the trainer's tests: building a matrix from its rows, and
// printing one in failure messages.

#include "core/uMat.h"

#include <ostream>
#include <vector>

namespace bptrainer {

inline Matrix FromRows(const std::vector<std::vector<double>>& rows)
{
    Matrix m(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j)
            m(i, j) = rows[i][j];
    return m;
}

inline void PrintTo(const Matrix& m, std::ostream* os)
{
    *os << m.Rows() << "x" << m.Cols() << " {";
    for (int i = 0; i < m.Rows(); ++i) {
        *os << (i ? "; " : "");
        for (int j = 0; j < m.Cols(); ++j)
            *os << (j ? ", " : "") << m(i, j);
    }
    *os << "}";
}

}  // namespace bptrainer
