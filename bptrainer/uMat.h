#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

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

    Matrix() noexcept : data_(inline_) {}
    // Throws std::invalid_argument for a negative row or column count.
    Matrix(int rows, int cols, double fill = 0.0);

    Matrix(const Matrix& other);
    Matrix(Matrix&& other) noexcept;
    Matrix& operator=(const Matrix& other);
    Matrix& operator=(Matrix&& other) noexcept;
    ~Matrix() = default;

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
    // Sets the shape; the elements are left as they happen to be.
    void Reshape(int rows, int cols);
    void BecomeEmpty() noexcept;
    bool OnHeap() const noexcept { return data_ != inline_; }

    int rows_ = 0;
    int cols_ = 0;
    double* data_;                    // inline_ or heap_
    std::size_t heapCapacity_ = 0;
    std::unique_ptr<double[]> heap_;
    double inline_[InlineCapacity];
};

Matrix MatOnes(int m, int n);
Matrix MatRandom(int m, int n);
Matrix MatTranspose(const Matrix& a);
Matrix MatMul(const Matrix& a, const Matrix& b);       // empty unless a.Cols() == b.Rows()
Matrix MatMulElem(const Matrix& a, const Matrix& b);   // empty unless the shapes agree
Matrix MatAdd(const Matrix& a, const Matrix& b);       // empty unless the shapes agree
Matrix MatSub(const Matrix& a, const Matrix& b);       // a - b; empty unless the shapes agree
Matrix MatScale(const Matrix& a, double x);
Matrix MatLogSig(const Matrix& a);
// Sum of squares of a row or column vector (of a 1 x 1 matrix: its element squared);
// 0 for a matrix with more than one row and more than one column.
double MatSumSqr(const Matrix& a);

// The trainer's pseudo-random generator: a linear congruential sequence from a fixed
// start, so that every launch draws the same numbers. NextRandom is uniform in [0, 1).
extern std::uint32_t RandomSeed;
double NextRandom();
void ResetRandomSeed();
