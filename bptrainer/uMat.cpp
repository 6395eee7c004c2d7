/*
 * Implements the Matrix storage, the trainer's random generator and the matrix operations, which
 * are built on element:: arithmetic. A Matrix keeps up to InlineCapacity elements in its own
 * inline_ array and larger matrices in heap_, with data_ pointing at whichever one holds the
 * elements. Reshape chooses the buffer, and the constructors and copy assignment go through it.
 * Each operation allocates a fresh result and fills it element by element through element::
 * functions. An operation returns an empty matrix when its operands' shapes disagree.
 */
#include "uMat.h"

#include "ElementArithmetic.h"

#include <algorithm>
#include <stdexcept>

// ---- Matrix storage ---------------------------------------------------------

Matrix::Matrix(int rows, int cols, double fill) : data_(inline_)
{
    // Reshape points data_ at a buffer whose elements are not yet set, and std::fill_n then writes
    // every one of them.
    Reshape(rows, cols);
    std::fill_n(data_, Size(), fill);
}

Matrix::Matrix(const Matrix& other) : data_(inline_)
{
    Reshape(other.rows_, other.cols_);
    std::copy_n(other.data_, Size(), data_);
}

// Starts as an empty matrix on its own inline buffer, then takes other's contents through move
// assignment.
Matrix::Matrix(Matrix&& other) noexcept : data_(inline_)
{
    *this = std::move(other);
}

Matrix& Matrix::operator=(const Matrix& other)
{
    if (this != &other) {
        // Reshape keeps a heap buffer that is already large enough, so repeated copies of
        // same-size matrices allocate only once.
        Reshape(other.rows_, other.cols_);
        std::copy_n(other.data_, Size(), data_);
    }
    return *this;
}

Matrix& Matrix::operator=(Matrix&& other) noexcept
{
    if (this == &other)
        return *this;
    rows_ = other.rows_;
    cols_ = other.cols_;
    // A heap buffer changes owner without copying. Inline elements must be copied, because inline_
    // lives inside other.
    if (other.OnHeap()) {
        heap_ = std::move(other.heap_);
        heapCapacity_ = other.heapCapacity_;
        data_ = heap_.get();
    } else {
        data_ = inline_;
        std::copy_n(other.inline_, Size(), inline_);
    }
    // Leaves other as a usable 0 x 0 matrix that points at its own inline_.
    other.BecomeEmpty();
    return *this;
}

void Matrix::Reshape(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw std::invalid_argument("Matrix sizes cannot be negative.");
    // A matrix with no rows also has no columns, so every empty matrix has Size() 0 and compares
    // equal to the others: Reshape(0, 5) gives 0 x 0.
    if (rows == 0)
        cols = 0;
    // Computed in size_t, so rows * cols cannot overflow int.
    const std::size_t size = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (size <= InlineCapacity) {
        data_ = inline_;
    } else {
        // The heap buffer only ever grows. A smaller size, even one that fits inline, leaves it
        // allocated for later reuse.
        if (heapCapacity_ < size) {
            heap_ = std::make_unique_for_overwrite<double[]>(size);
            heapCapacity_ = size;
        }
        data_ = heap_.get();
    }
    rows_ = rows;
    cols_ = cols;
}

void Matrix::BecomeEmpty() noexcept
{
    rows_ = 0;
    cols_ = 0;
    data_ = inline_;
    heap_.reset();
    heapCapacity_ = 0;
}

bool operator==(const Matrix& a, const Matrix& b) noexcept
{
    // std::equal compares with ==, so 0 and -0 count as equal and a NaN never equals itself.
    return a.rows_ == b.rows_ && a.cols_ == b.cols_ && std::equal(a.data_, a.data_ + a.Size(), b.data_);
}

// ---- Generator --------------------------------------------------------------

std::uint32_t RandomSeed = 0;

double NextRandom()
{
    // Starting from seed 0, the first call sets the seed to 1 and returns 2^-32.
    RandomSeed = RandomSeed * 134775813u + 1u;  // wraps modulo 2^32
    return RandomSeed * 0x1p-32;                // exact: 32 bits fit in a double
}

void ResetRandomSeed()
{
    RandomSeed = 0;
}

// ---- Operations -------------------------------------------------------------

namespace {

bool SameShape(const Matrix& a, const Matrix& b)
{
    return a.Rows() == b.Rows() && a.Cols() == b.Cols();
}

template <typename Op>
Matrix ElementWise(const Matrix& a, const Matrix& b, Op op)
{
    // A shape mismatch yields an empty matrix rather than an exception.
    if (!SameShape(a, b))
        return Matrix();
    Matrix result(a.Rows(), a.Cols());
    const double* pa = a.Data();
    const double* pb = b.Data();
    double* pr = result.Data();
    for (std::size_t i = 0, n = a.Size(); i < n; ++i)
        pr[i] = op(pa[i], pb[i]);
    return result;
}

}  // namespace

Matrix MatOnes(int m, int n)
{
    return Matrix(m, n, 1.0);
}

Matrix MatRandom(int m, int n)
{
    Matrix result(m, n);
    // Reading order: row by row, each row from column 0 upwards.
    for (int i = 0; i < result.Rows(); ++i)
        for (int j = 0; j < result.Cols(); ++j)
            result(i, j) = 2.0 * NextRandom() - 1.0;  // exact
    return result;
}

Matrix MatTranspose(const Matrix& a)
{
    Matrix result(a.Cols(), a.Rows());
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Cols(); ++j)
            result(j, i) = a(i, j);
    return result;
}

Matrix MatMul(const Matrix& a, const Matrix& b)
{
    if (a.Cols() != b.Rows())
        return Matrix();
    Matrix result(a.Rows(), b.Cols());
    const int inner = a.Cols();
    for (int i = 0; i < a.Rows(); ++i) {
        for (int j = 0; j < b.Cols(); ++j) {
            // The running sum is stored, and so rounded to a double, after every product.
            double sum = 0.0;
            // When inner is 0, no product is added and every result element stays 0.
            for (int k = 0; k < inner; ++k)
                sum = element::MulAdd(sum, a(i, k), b(k, j));
            result(i, j) = sum;
        }
    }
    return result;
}

Matrix MatMulElem(const Matrix& a, const Matrix& b)
{
    return ElementWise(a, b, element::Mul);
}

Matrix MatAdd(const Matrix& a, const Matrix& b)
{
    return ElementWise(a, b, element::Add);
}

Matrix MatSub(const Matrix& a, const Matrix& b)
{
    return ElementWise(a, b, element::Sub);
}

Matrix MatScale(const Matrix& a, double x)
{
    // x is the first operand of element::Mul for every element.
    Matrix result(a.Rows(), a.Cols());
    for (std::size_t i = 0, n = a.Size(); i < n; ++i)
        result.Data()[i] = element::Mul(x, a.Data()[i]);
    return result;
}

Matrix MatLogSig(const Matrix& a)
{
    Matrix result(a.Rows(), a.Cols());
    for (std::size_t i = 0, n = a.Size(); i < n; ++i)
        result.Data()[i] = element::LogSig(a.Data()[i]);
    return result;
}

double MatSumSqr(const Matrix& a)
{
    const int m = a.Rows();
    const int n = a.Cols();
    // A 1 x 1 matrix is both a row and a column; its element counts once.
    if (m == 1 && n == 1)
        return element::Mul(a(0, 0), a(0, 0));
    // An empty matrix, or one with a dimension of 0, runs neither loop and gives 0.
    double sum = 0.0;
    if (n == 1)
        for (int i = 0; i < m; ++i)
            sum = element::MulAdd(sum, a(i, 0), a(i, 0));
    if (m == 1)
        for (int j = 0; j < n; ++j)
            sum = element::MulAdd(sum, a(0, j), a(0, j));
    return sum;
}
