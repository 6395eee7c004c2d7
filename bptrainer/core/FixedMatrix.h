#pragma once

// Matrices whose shape is part of their type, with the operations of Matrix (uMat.h)
// that the training run uses. Each element is computed with the same element
// arithmetic, in the same order, as the Matrix operation computes it, so both kinds
// give the same bits. With every shape known to the compiler, an operation becomes
// a few unrolled element steps on values kept at hand, where a Matrix operation
// reads its shapes, loops and copies its elements at run time; for the small
// networks the trainer mostly trains, that bookkeeping costs about as much as the
// arithmetic itself.
//
// Operands of different shapes do not compile, where the Matrix operations return
// the empty matrix.

#include "core/ElementArithmetic.h"
#include "core/uMat.h"

#include <algorithm>

namespace bptrainer {

template <int R, int C>
class FixedMatrix {
public:
    static_assert(R >= 1 && C >= 1);

    FixedMatrix() = default;  // elements left unset
    explicit FixedMatrix(double fill) { std::fill_n(elements_, R * C, fill); }
    // The elements of `m`, which has this shape.
    explicit FixedMatrix(const Matrix& m) { std::copy_n(m.Data(), R * C, elements_); }

    static constexpr int Rows() { return R; }
    static constexpr int Cols() { return C; }
    static constexpr int Size() { return R * C; }

    double& operator()(int r, int c) { return elements_[r * C + c]; }
    double operator()(int r, int c) const { return elements_[r * C + c]; }
    double* Data() { return elements_; }
    const double* Data() const { return elements_; }

    // Writes the elements into `m`, which has this shape.
    void CopyTo(Matrix& m) const { std::copy_n(elements_, R * C, m.Data()); }

private:
    double elements_[R * C];
};

namespace detail {

template <int R, int C, typename Op>
[[gnu::always_inline]] inline FixedMatrix<R, C> ElementWise(const FixedMatrix<R, C>& a, const FixedMatrix<R, C>& b,
                                                            Op op)
{
    FixedMatrix<R, C> result;
    for (int i = 0; i < R * C; ++i)
        result.Data()[i] = op(a.Data()[i], b.Data()[i]);
    return result;
}

template <int R, int C, typename Op>
[[gnu::always_inline]] inline FixedMatrix<R, C> Map(const FixedMatrix<R, C>& a, Op op)
{
    FixedMatrix<R, C> result;
    for (int i = 0; i < R * C; ++i)
        result.Data()[i] = op(a.Data()[i]);
    return result;
}

}  // namespace detail

template <int R, int C>
[[gnu::always_inline]] inline FixedMatrix<C, R> MatTranspose(const FixedMatrix<R, C>& a)
{
    FixedMatrix<C, R> result;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j)
            result(j, i) = a(i, j);
    return result;
}

// Each element's running sum starts at 0 and is stored after every added product,
// k running upwards.
template <int R, int K, int C>
[[gnu::always_inline]] inline FixedMatrix<R, C> MatMul(const FixedMatrix<R, K>& a, const FixedMatrix<K, C>& b)
{
    FixedMatrix<R, C> result;
    for (int i = 0; i < R; ++i) {
        for (int j = 0; j < C; ++j) {
            double sum = 0.0;
            for (int k = 0; k < K; ++k)
                sum = element::MulAdd(sum, a(i, k), b(k, j));
            result(i, j) = sum;
        }
    }
    return result;
}

template <int R, int C>
[[gnu::always_inline]] inline FixedMatrix<R, C> MatMulElem(const FixedMatrix<R, C>& a, const FixedMatrix<R, C>& b)
{
    return detail::ElementWise(a, b, [](double x, double y) { return element::Mul(x, y); });
}

template <int R, int C>
[[gnu::always_inline]] inline FixedMatrix<R, C> MatAdd(const FixedMatrix<R, C>& a, const FixedMatrix<R, C>& b)
{
    return detail::ElementWise(a, b, [](double x, double y) { return element::Add(x, y); });
}

template <int R, int C>
[[gnu::always_inline]] inline FixedMatrix<R, C> MatSub(const FixedMatrix<R, C>& a, const FixedMatrix<R, C>& b)
{
    return detail::ElementWise(a, b, [](double x, double y) { return element::Sub(x, y); });
}

template <int R, int C>
[[gnu::always_inline]] inline FixedMatrix<R, C> MatScale(const FixedMatrix<R, C>& a, double x)
{
    return detail::Map(a, [x](double v) { return element::Mul(x, v); });
}

template <int R, int C>
[[gnu::always_inline]] inline FixedMatrix<R, C> MatLogSig(const FixedMatrix<R, C>& a)
{
    return detail::Map(a, [](double x) { return element::LogSig(x); });
}

// As MatSumSqr of a Matrix: a 1 x 1 matrix's element squared, the sum of the squares
// of a row or column, 0 for anything else.
template <int R, int C>
inline double MatSumSqr(const FixedMatrix<R, C>& a)
{
    if constexpr (R == 1 && C == 1) {
        return element::Mul(a(0, 0), a(0, 0));
    } else if constexpr (R == 1 || C == 1) {
        double sum = 0.0;
        for (int i = 0; i < R * C; ++i)
            sum = element::MulAdd(sum, a.Data()[i], a.Data()[i]);
        return sum;
    } else {
        return 0.0;
    }
}

}  // namespace bptrainer
