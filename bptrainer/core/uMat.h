#pragma once

#include "core/ElementArithmetic.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bptrainer {

// A dense matrix of doubles, stored row by row. It is a value: copies are
// independent, and every operation below returns a new matrix without touching its
// operands. The trainer's matrices hold at most 16 elements for up to four hidden
// neurons, so those live inside the object and cost no heap allocation.
//
// An empty matrix has no rows (and then no columns); it is what a shape mismatch
// yields. A matrix may have rows of length 0 (MatOnes(3, 0)).
class Matrix {
public:
    static constexpr std::size_t InlineCapacity = 16;

    // Tag for a matrix whose elements the caller sets before reading any of them.
    struct NoFill {};

    Matrix() noexcept : data_(inline_) {}
    // Throws std::invalid_argument for a negative row or column count.
    Matrix(int rows, int cols, double fill = 0.0) : Matrix(rows, cols, NoFill{}) { std::fill_n(data_, Size(), fill); }
    Matrix(int rows, int cols, NoFill) : data_(inline_)
    {
        // 1 to 16 elements: both counts lie in 1..16 (a negative one, read unsigned,
        // would make the product huge). Everything else takes the general path.
        const std::uint64_t size = std::uint64_t{static_cast<std::uint32_t>(rows)} * static_cast<std::uint32_t>(cols);
        if (size - 1 < InlineCapacity) {
            rows_ = rows;
            cols_ = cols;
        } else {
            Reshape(rows, cols);
        }
    }

    Matrix(const Matrix& other) : Matrix(other.rows_, other.cols_, NoFill{}) { CopyElementsFrom(other); }
    Matrix(Matrix&& other) noexcept : rows_(other.rows_), cols_(other.cols_) { TakeElementsFrom(other); }
    Matrix& operator=(const Matrix& other);
    Matrix& operator=(Matrix&& other) noexcept
    {
        if (this != &other) {
            ReleaseHeap();
            rows_ = other.rows_;
            cols_ = other.cols_;
            TakeElementsFrom(other);
        }
        return *this;
    }
    ~Matrix() { ReleaseHeap(); }

    int Rows() const noexcept { return rows_; }
    int Cols() const noexcept { return cols_; }
    bool Empty() const noexcept { return rows_ == 0; }
    std::size_t Size() const noexcept { return static_cast<std::size_t>(rows_) * cols_; }

    // Unchecked element access, (row, column) counted from 0.
    double& operator()(int r, int c) noexcept { return data_[static_cast<std::size_t>(r) * cols_ + c]; }
    double operator()(int r, int c) const noexcept { return data_[static_cast<std::size_t>(r) * cols_ + c]; }

    double* Data() noexcept { return data_; }
    const double* Data() const noexcept { return data_; }

    // Same shape and the same elements compared as doubles.
    friend bool operator==(const Matrix& a, const Matrix& b) noexcept;

private:
    // Elements live inline exactly when there are at most InlineCapacity of them,
    // otherwise in a heap array of exactly Size() elements.
    bool OnHeap() const noexcept { return data_ != inline_; }
    // Sets the shape; the elements are left as they happen to be.
    void Reshape(int rows, int cols);
    void ReleaseHeap() noexcept
    {
        if (OnHeap())
            delete[] data_;
    }
    // Same shape assumed. Small matrices copy the whole inline buffer: a fixed-size
    // copy is cheaper than one sized at run time.
    void CopyElementsFrom(const Matrix& other) noexcept
    {
        if (OnHeap())
            std::copy_n(other.data_, Size(), data_);
        else
            std::memcpy(inline_, other.inline_, sizeof inline_);
    }
    // Shape already taken over; leaves `other` empty.
    void TakeElementsFrom(Matrix& other) noexcept
    {
        if (other.OnHeap()) {
            data_ = other.data_;
        } else {
            data_ = inline_;
            std::memcpy(inline_, other.inline_, sizeof inline_);
        }
        other.rows_ = 0;
        other.cols_ = 0;
        other.data_ = other.inline_;
    }

    int rows_ = 0;
    int cols_ = 0;
    double* data_;  // inline_ or a heap array
    double inline_[InlineCapacity];
};

// ---- Operations ---------------------------------------------------------------
// Each builds and returns a new matrix and never changes its operands. Elements are
// computed with a 64-bit significand and stored as doubles; a result beyond the double
// range raises FloatingPointError (see ElementArithmetic.h).
//
// The element-wise operations, the transpose and the product are defined here and
// always inlined: the trainer's matrices are so small that a call and its loop set-up
// cost about as much as the arithmetic, and a training run does millions of them.

Matrix MatOnes(int m, int n);
Matrix MatRandom(int m, int n);  // m * n draws of the generator, in reading order
// Sum of squares of a row or column vector (of a 1 x 1 matrix: its element squared);
// 0 for a matrix with more than one row and more than one column.
double MatSumSqr(const Matrix& a);

namespace detail {

// One named result on every path, so that it is built in place of the return value.
template <typename Op>
[[gnu::always_inline]] inline Matrix ElementWise(const Matrix& a, const Matrix& b, Op op)
{
    const bool sameShape = a.Rows() == b.Rows() && a.Cols() == b.Cols();
    Matrix result(sameShape ? a.Rows() : 0, a.Cols(), Matrix::NoFill{});
    if (!sameShape)
        return result;
    const double* pa = a.Data();
    const double* pb = b.Data();
    double* pr = result.Data();
    for (std::size_t i = 0, n = a.Size(); i < n; ++i)
        pr[i] = op(pa[i], pb[i]);
    return result;
}

template <typename Op>
[[gnu::always_inline]] inline Matrix Map(const Matrix& a, Op op)
{
    Matrix result(a.Rows(), a.Cols(), Matrix::NoFill{});
    const double* pa = a.Data();
    double* pr = result.Data();
    for (std::size_t i = 0, n = a.Size(); i < n; ++i)
        pr[i] = op(pa[i]);
    return result;
}

}  // namespace detail

[[gnu::always_inline]] inline Matrix MatTranspose(const Matrix& a)
{
    const int rows = a.Rows();
    const int cols = a.Cols();
    Matrix result(cols, rows, Matrix::NoFill{});
    const double* pa = a.Data();
    double* pr = result.Data();
    if (rows == 1 || cols == 1) {
        // A row becomes a column and back with its elements in the same order.
        std::copy_n(pa, a.Size(), pr);
        return result;
    }
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            pr[j * rows + i] = pa[i * cols + j];
    return result;
}

// The matrix product; the empty matrix unless a.Cols() == b.Rows(). The running sum
// of each element starts at 0 and is stored, and so rounded to a double, after every
// added product, k running upwards.
[[gnu::always_inline]] inline Matrix MatMul(const Matrix& a, const Matrix& b)
{
    const bool agree = a.Cols() == b.Rows();
    Matrix result(agree ? a.Rows() : 0, b.Cols(), Matrix::NoFill{});
    if (!agree)
        return result;
    const int rows = a.Rows();
    const int inner = a.Cols();
    const int cols = b.Cols();
    const double* pa = a.Data();
    const double* pb = b.Data();
    double* out = result.Data();
    // The trainer multiplies only by columns and forms outer products (one term per
    // element); both get a loop of their own, far cheaper for such small matrices.
    if (cols == 1) {
        for (int i = 0; i < rows; ++i, pa += inner) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k)
                sum = element::MulAdd(sum, pa[k], pb[k]);
            out[i] = sum;
        }
    } else if (inner == 1) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                *out++ = element::MulAdd(0.0, pa[i], pb[j]);
    } else {
        for (int i = 0; i < rows; ++i, pa += inner) {
            for (int j = 0; j < cols; ++j) {
                double sum = 0.0;
                for (int k = 0; k < inner; ++k)
                    sum = element::MulAdd(sum, pa[k], pb[k * cols + j]);
                *out++ = sum;
            }
        }
    }
    return result;
}

// Element-wise product, sum and difference (a - b); the empty matrix unless the
// shapes agree.
[[gnu::always_inline]] inline Matrix MatMulElem(const Matrix& a, const Matrix& b)
{
    return detail::ElementWise(a, b, [](double x, double y) { return element::Mul(x, y); });
}

[[gnu::always_inline]] inline Matrix MatAdd(const Matrix& a, const Matrix& b)
{
    return detail::ElementWise(a, b, [](double x, double y) { return element::Add(x, y); });
}

[[gnu::always_inline]] inline Matrix MatSub(const Matrix& a, const Matrix& b)
{
    return detail::ElementWise(a, b, [](double x, double y) { return element::Sub(x, y); });
}

[[gnu::always_inline]] inline Matrix MatScale(const Matrix& a, double x)
{
    return detail::Map(a, [x](double v) { return element::Mul(x, v); });
}

// The logistic sigmoid 1 / (1 + e^(-x)) of every element.
[[gnu::always_inline]] inline Matrix MatLogSig(const Matrix& a)
{
    return detail::Map(a, [](double x) { return element::LogSig(x); });
}

// The trainer's pseudo-random generator: a linear congruential sequence from a fixed
// start, so that every launch draws the same numbers. NextRandom is uniform in [0, 1).
extern std::uint32_t RandomSeed;
double NextRandom();
void ResetRandomSeed();

}  // namespace bptrainer
