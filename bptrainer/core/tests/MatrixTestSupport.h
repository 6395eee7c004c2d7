#pragma once

// Helpers shared by the trainer's tests: building a matrix from its rows,
// printing one in failure messages, and the row of a table of runs.

#include "core/Training.h"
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

// A table row of runs: which network, which mode, with or without thresholds.
struct NetworkRunCase {
    const char* name;
    int hidden;  // 2: the fixed network; otherwise that many random neurons
    LearningMode mode;
    bool thresholds;
    friend void PrintTo(const NetworkRunCase& c, std::ostream* os) { *os << c.name; }
};

}  // namespace bptrainer
