/*
 * Holds Matrix copy assignment and Reshape, the shared linear congruential generator, and the
 * MatRandom and MatSumSqr operations. Reshape chooses inline or heap storage from the element
 * count, and copy assignment calls it so that shapes match before elements are copied. MatRandom
 * draws from the global RandomSeed, so its values depend on every draw made since the last
 * ResetRandomSeed.
 */
#include "core/uMat.h"

#include <algorithm>
#include <stdexcept>

namespace bptrainer {

// ---- Matrix storage ---------------------------------------------------------

Matrix& Matrix::operator=(const Matrix& other)
{
    // Self-assignment is skipped: Reshape could free the very buffer that CopyElementsFrom would
    // then read.
    if (this != &other) {
        Reshape(other.rows_, other.cols_);
        CopyElementsFrom(other);
    }
    return *this;
}

void Matrix::Reshape(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw std::invalid_argument("Matrix sizes cannot be negative.");
    // Every matrix without rows becomes 0 x 0, so all empty matrices compare equal.
    if (rows == 0)
        cols = 0;
    const std::size_t size = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    // For example, 4 x 4 = 16 elements stays inline, while 5 x 4 = 20 goes to the heap.
    if (size <= InlineCapacity) {
        ReleaseHeap();
        data_ = inline_;
    } else if (!OnHeap() || Size() != size) {
        double* heap = new double[size];
        ReleaseHeap();
        data_ = heap;
    }
    rows_ = rows;
    cols_ = cols;
}

bool operator==(const Matrix& a, const Matrix& b) noexcept
{
    return a.rows_ == b.rows_ && a.cols_ == b.cols_ && std::equal(a.data_, a.data_ + a.Size(), b.data_);
}

// ---- Generator --------------------------------------------------------------

std::uint32_t RandomSeed = 0;

double NextRandom()
{
    RandomSeed = RandomSeed * 134775813u + 1u;  // wraps modulo 2^32
    return RandomSeed * 0x1p-32;                // exact: 32 bits fit in a double
}

void ResetRandomSeed() { RandomSeed = 0; }

// ---- Operations -------------------------------------------------------------

Matrix MatOnes(int m, int n) { return Matrix(m, n, 1.0); }

Matrix MatRandom(int m, int n)
{
    Matrix result(m, n, Matrix::NoFill{});
    // Reading order: row by row, each row from column 0 upwards.
    double* pr = result.Data();
    // Each element consumes one draw, so an m x n matrix advances the generator m * n times.
    for (std::size_t i = 0, size = result.Size(); i < size; ++i)
        pr[i] = 2.0 * NextRandom() - 1.0;  // exact
    return result;
}

double MatSumSqr(const Matrix& a)
{
    const int m = a.Rows();
    const int n = a.Cols();
    // A 1 x 1 matrix is both a row and a column; its element counts once.
    if (m == 1 && n == 1)
        return element::Mul(a(0, 0), a(0, 0));
    double sum = 0.0;
    // A matrix with more than one row and more than one column matches neither loop and yields 0.
    if (n == 1)
        for (int i = 0; i < m; ++i)
            sum = element::MulAdd(sum, a(i, 0), a(i, 0));
    if (m == 1)
        for (int j = 0; j < n; ++j)
            sum = element::MulAdd(sum, a(0, j), a(0, j));
    return sum;
}

}  // namespace bptrainer
