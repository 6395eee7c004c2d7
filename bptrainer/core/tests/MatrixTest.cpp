/*
 * Tests for the Matrix type and the Mat functions: copying and moving, the shared random
 * generator, result shapes, exact element values and the floating-point faults the operations
 * raise. The generator's state is the global RandomSeed, and MatRandom advances it, so any test
 * that expects particular random values must call ResetRandomSeed first, as GeneratorTest::SetUp
 * does. A shape mismatch yields an empty matrix rather than an exception. Overflow and invalid
 * operations throw FloatingPointError with a fixed message, while underflow, and infinities or
 * NaNs already in an operand, do not.
 */
#include "MatrixTestSupport.h"
#include "core/FloatingPointError.h"
#include "core/uMat.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace bptrainer;

namespace {

// Element (i, j) is 10i + j + 0.25, so (1, 2) holds 12.25; with fewer than 11 columns every
// position has its own value, so a swapped or misplaced element changes the comparison.
Matrix Filled(int rows, int cols)
{
    Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = 10 * i + j + 0.25;
    return m;
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// True where long double has a 64-bit significand (the x87 extended format); the precision test
// below depends on it.
constexpr bool ExtendedLongDouble = std::numeric_limits<long double>::digits == 64;

// ---- Storage ----------------------------------------------------------------

// 2 x 2 lives inside the object, 5 x 5 on the heap: both must copy and move as values.
class MatrixStorageTest : public testing::TestWithParam<int> {};

// The copy and the assigned matrix are changed after they are made, and a is then compared with a
// fresh Filled(n, n), which proves that they share no elements with a. Assigning a 5 x 5 or 2 x 2
// matrix over a 1 x 1 one, or moving over a 3 x 7 one, also checks that the shape follows the
// source.
TEST_P(MatrixStorageTest, CopiesAreIndependentAndMovesLeaveTheSourceEmpty)
{
    const int n = GetParam();
    Matrix a = Filled(n, n);
    Matrix copy = a;
    copy(n - 1, n - 1) = -1;
    EXPECT_EQ(a, Filled(n, n));

    Matrix assigned(1, 1);
    assigned = a;
    assigned(0, 0) = -2;
    EXPECT_EQ(a, Filled(n, n));

    Matrix moved = std::move(a);
    EXPECT_EQ(moved, Filled(n, n));
    EXPECT_TRUE(a.Empty());  // a moved-from matrix is empty

    Matrix target = Filled(3, 7);
    target = std::move(moved);
    EXPECT_EQ(target, Filled(n, n));

    target = target;  // self-assignment keeps the elements
    EXPECT_EQ(target, Filled(n, n));
}

INSTANTIATE_TEST_SUITE_P(InlineAndHeap, MatrixStorageTest, testing::Values(2, 5), tk::testing::RowNameBy([](int size) {
                             return size == 2 ? "TwoByTwoInline" : "FiveByFiveOnHeap";
                         }));

TEST(MatrixTest, ShapesOfConstructedMatrices)
{
    const Matrix filled(2, 3, 7.5);
    EXPECT_EQ(filled.Rows(), 2);
    EXPECT_EQ(filled.Cols(), 3);
    EXPECT_EQ(filled(1, 2), 7.5);
    EXPECT_TRUE(Matrix().Empty());
    // No rows means no row 0 to count columns in.
    EXPECT_TRUE(MatOnes(0, 4).Empty());
    EXPECT_EQ(MatOnes(0, 4).Cols(), 0);
    // Rows of length 0 are still rows.
    EXPECT_FALSE(MatOnes(3, 0).Empty());
    EXPECT_EQ(MatOnes(3, 0).Rows(), 3);
    // Negative sizes throw, whereas zero sizes (above) are accepted.
    EXPECT_THROW(Matrix(-1, 2), std::invalid_argument);
    EXPECT_THROW(MatOnes(2, -1), std::invalid_argument);
    EXPECT_THROW(MatRandom(-3, 1), std::invalid_argument);
}

// ---- Generator --------------------------------------------------------------

class GeneratorTest : public testing::Test {
protected:
    void SetUp() override { ResetRandomSeed(); }
};

// Each NextRandom stores the next 32-bit state in RandomSeed and returns state / 2^32: the first
// draw gives state 1 and u = 2^-32.
TEST_F(GeneratorTest, StartsFromTheSameStateAndDrawsExactly)
{
    EXPECT_EQ(RandomSeed, 0u);
    const std::uint32_t states[] = {1u, 134775814u, 3698175007u, 870078620u};
    for (std::uint32_t state : states) {
        const double u = NextRandom();
        EXPECT_EQ(RandomSeed, state);
        EXPECT_EQ(u, std::ldexp(static_cast<double>(state), -32));
    }
}

// MatRandom maps each draw u to 2u - 1, in reading order: the first draw, 2^-32, gives 2 * 2^-32 -
// 1 = -0.9999999995343387. Four draws leave RandomSeed at the fourth state from the test above.
TEST_F(GeneratorTest, MatRandomFillsInReadingOrderAndContinuesTheSequence)
{
    const Matrix first = MatRandom(2, 2);
    EXPECT_EQ(first, FromRows({{-0.9999999995343387, -0.9372401209548116}, {0.7220969344489276, -0.5948380697518587}}));
    EXPECT_EQ(RandomSeed, 870078620u);

    const Matrix second = MatRandom(2, 2);
    EXPECT_NE(second, first);

    ResetRandomSeed();
    // After a reset the same draws come out again, whatever the shape, so a 1 x 4 matrix holds the
    // 2 x 2 values row by row.
    EXPECT_EQ(MatRandom(1, 4), FromRows({{first(0, 0), first(0, 1), first(1, 0), first(1, 1)}}));
    // The 4 x 1 matrix continues with the second group of four draws, which MatRandom(2, 2) gave
    // before the reset.
    EXPECT_EQ(MatRandom(4, 1), MatTranspose(FromRows({{second(0, 0), second(0, 1), second(1, 0), second(1, 1)}})));
}

// ---- Shapes -----------------------------------------------------------------

struct ShapeCase {
    const char* name;
    std::function<Matrix()> op;
    int rows;  // 0: the empty matrix
    int cols;
    // Lets gtest show the case's name, not the bytes of the std::function, when a case fails.
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class MatrixShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(MatrixShapeTest, ResultShape)
{
    // The operation runs only here, inside the test, so its errors are reported against the named
    // case.
    const Matrix result = GetParam().op();
    EXPECT_EQ(result.Rows(), GetParam().rows);
    EXPECT_EQ(result.Cols(), GetParam().cols);
    EXPECT_EQ(result.Empty(), GetParam().rows == 0);
}

// MatMul needs the left columns to equal the right rows, and MatAdd, MatSub and MatMulElem need
// equal shapes; each mismatch expects 0 x 0, as does an empty operand.
INSTANTIATE_TEST_SUITE_P(
    Operations, MatrixShapeTest,
    testing::Values(ShapeCase{"MulAgrees", [] { return MatMul(Filled(2, 2), Filled(2, 4)); }, 2, 4},
                    ShapeCase{"MulMismatch", [] { return MatMul(Filled(2, 2), Filled(1, 4)); }, 0, 0},
                    ShapeCase{"MulRowByColumn", [] { return MatMul(Filled(1, 5), Filled(5, 1)); }, 1, 1},
                    ShapeCase{"MulColumnByRow", [] { return MatMul(Filled(5, 1), Filled(1, 3)); }, 5, 3},
                    ShapeCase{"SubMismatch", [] { return MatSub(Filled(1, 4), Filled(1, 3)); }, 0, 0},
                    ShapeCase{"AddRowsDiffer", [] { return MatAdd(Filled(2, 4), Filled(1, 4)); }, 0, 0},
                    ShapeCase{"MulElemColsDiffer", [] { return MatMulElem(Filled(2, 3), Filled(2, 4)); }, 0, 0},
                    ShapeCase{"MulElemAgrees", [] { return MatMulElem(Filled(5, 4), Filled(5, 4)); }, 5, 4},
                    ShapeCase{"Transpose", [] { return MatTranspose(Filled(2, 5)); }, 5, 2},
                    ShapeCase{"ScaleLarge", [] { return MatScale(Filled(20, 4), 2); }, 20, 4},
                    ShapeCase{"MulEmptyOperand", [] { return MatMul(Matrix(), Filled(2, 2)); }, 0, 0},
                    ShapeCase{"LogSigEmpty", [] { return MatLogSig(Matrix()); }, 0, 0}),
    tk::testing::RowName);

// ---- Values -----------------------------------------------------------------

TEST(MatrixValuesTest, ElementWiseOperationsAndTranspose)
{
    const Matrix a = FromRows({{1, 2}, {3, 4}});
    const Matrix b = FromRows({{10, 20}, {30, 40}});
    EXPECT_EQ(MatSub(a, b), FromRows({{-9, -18}, {-27, -36}}));  // first minus second
    EXPECT_EQ(MatAdd(a, b), FromRows({{11, 22}, {33, 44}}));
    EXPECT_EQ(MatMulElem(a, b), FromRows({{10, 40}, {90, 160}}));
    EXPECT_EQ(MatTranspose(a), FromRows({{1, 3}, {2, 4}}));
    EXPECT_EQ(MatTranspose(FromRows({{1, 2, 3, 4}})), FromRows({{1}, {2}, {3}, {4}}));
    // Scaling by 0 gives exact zeros, even for 1e300, and raises no fault.
    EXPECT_EQ(MatScale(FromRows({{1.5, -2, 1e300}}), 0), FromRows({{0, 0, 0}}));
    EXPECT_EQ(MatScale(a, 1), a);
    EXPECT_EQ(MatOnes(2, 3), FromRows({{1, 1, 1}, {1, 1, 1}}));
}

TEST(MatrixValuesTest, MatMulMultipliesRowsByColumns)
{
    const Matrix a = FromRows({{1, 2, 3}, {4, 5, 6}});
    const Matrix b = FromRows({{7, 8}, {9, 10}, {11, 12}});
    // Row 0 by column 0 is 1*7 + 2*9 + 3*11 = 58.
    EXPECT_EQ(MatMul(a, b), FromRows({{58, 64}, {139, 154}}));
    EXPECT_EQ(MatMul(b, a), FromRows({{39, 54, 69}, {49, 68, 87}, {59, 82, 105}}));
    EXPECT_EQ(MatMul(a, FromRows({{1}, {-1}, {2}})), FromRows({{5}, {11}}));                            // by a column
    EXPECT_EQ(MatMul(FromRows({{1}, {2}}), FromRows({{3, 4, 5}})), FromRows({{3, 4, 5}, {6, 8, 10}}));  // outer
    EXPECT_EQ(MatMul(MatOnes(2, 0), Matrix()), Matrix(2, 0));  // no terms: rows of length 0
}

TEST(MatrixValuesTest, MatLogSig)
{
    // The sigmoid is 1 / (1 + e^-x): at 40, e^-40 (about 4.2e-18) is below half a unit in the last
    // place of 1 (2^-53, about 1.1e-16), so the result rounds to exactly 1.
    const Matrix s = MatLogSig(FromRows({{0, 1, -1, 40}}));
    EXPECT_EQ(s(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(s(0, 1), 1 / (1 + std::exp(-1.0)));
    EXPECT_DOUBLE_EQ(s(0, 2), 1 - s(0, 1));
    EXPECT_EQ(s(0, 3), 1.0);
}

TEST(MatrixValuesTest, MatSumSqrOfVectors)
{
    EXPECT_EQ(MatSumSqr(FromRows({{1, -2, 3, 0}})), 14);
    EXPECT_EQ(MatSumSqr(FromRows({{1}, {-2}, {3}, {0}})), 14);
    // Only a single row or column has its squares summed: 1 + 4 + 9 + 0 = 14.
    EXPECT_EQ(MatSumSqr(MatOnes(2, 2)), 0);     // neither a row nor a column
    EXPECT_EQ(MatSumSqr(FromRows({{-3}})), 9);  // a 1 x 1 matrix counts its element once
    EXPECT_EQ(MatSumSqr(Matrix()), 0);
}

// Each element is computed with a 64-bit significand and only then rounded to a
// double: 1 + (2^-53 + 2^-64) rounds to 1 + 2^-53 first, which then ties down to 1,
// whereas plain double arithmetic would give 1 + 2^-52.
TEST(MatrixValuesTest, ElementsAreComputedInExtendedPrecisionAndStoredAsDoubles)
{
    if (!ExtendedLongDouble)
        GTEST_SKIP() << "long double has no 64-bit significand here";
    const double x = std::ldexp(1.0, -53) + std::ldexp(1.0, -64);
    EXPECT_EQ(MatAdd(FromRows({{1}}), FromRows({{x}}))(0, 0), 1.0);
    // The product path: 1*1 + x*1 is also summed with the wider significand, then rounded twice,
    // to 1.
    EXPECT_EQ(MatMul(FromRows({{1, x}}), FromRows({{1}, {1}}))(0, 0), 1.0);
}

// The running sum of a product is rounded to a double after every added product: each
// 2^-53 added to 1 is lost, although the two together would be representable.
TEST(MatrixValuesTest, MatMulStoresTheRunningSumAfterEveryProduct)
{
    const double half_ulp = std::ldexp(1.0, -53);
    EXPECT_EQ(MatMul(FromRows({{1, half_ulp, half_ulp}}), MatOnes(3, 1))(0, 0), 1.0);
    // Here 2^-53 + 2^-53 = 2^-52 is exact, and 1 + 2^-52 is a double, so adding the small terms
    // first keeps them.
    EXPECT_EQ(MatMul(FromRows({{half_ulp, half_ulp, 1}}), MatOnes(3, 1))(0, 0), 1 + 2 * half_ulp);
    // The same with more than one column in the result.
    EXPECT_EQ(MatMul(FromRows({{1, half_ulp, half_ulp}, {half_ulp, half_ulp, 1}}), MatOnes(3, 2)),
              FromRows({{1, 1}, {1 + 2 * half_ulp, 1 + 2 * half_ulp}}));
}

TEST(MatrixValuesTest, OperandsAreNeverChanged)
{
    const Matrix a0 = Filled(3, 3);
    const Matrix b0 = MatScale(Filled(3, 3), -0.5);
    Matrix a = a0;
    Matrix b = b0;
    // The results are discarded; only the operands are compared afterwards.
    MatMul(a, b);
    MatMulElem(a, b);
    MatAdd(a, b);
    MatSub(a, b);
    MatScale(a, 3);
    MatLogSig(a);
    MatTranspose(a);
    MatSumSqr(a);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, b0);

    // Assigning a result back to an operand, the way the trainer updates its weights.
    const Matrix twice = MatAdd(a, a);
    EXPECT_EQ(a, a0);
    a = MatAdd(a, b);
    EXPECT_EQ(a, MatAdd(a0, b0));
    // Both operands are the target of the assignment, so the product must be read from a before a
    // is replaced.
    a = MatMul(a, a);
    EXPECT_EQ(a, MatMul(MatAdd(a0, b0), MatAdd(a0, b0)));
    EXPECT_EQ(twice, MatScale(a0, 2));
}

// ---- Floating-point errors --------------------------------------------------

struct FaultCase {
    const char* name;
    std::function<void()> op;
    const char* message;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class MatrixFaultTest : public testing::TestWithParam<FaultCase> {};

// The FAIL sits inside the try, so an operation that returns normally fails the case; an exception
// of any other type leaves the test and gtest reports it.
TEST_P(MatrixFaultTest, RaisesFloatingPointErrorNamingTheFault)
{
    try {
        GetParam().op();
        FAIL() << "no error raised";
    } catch (const FloatingPointError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The same texts that EveryKindHasItsMessage checks for each kind.
const char* const Overflow = "Floating point overflow.";
const char* const Invalid = "Invalid floating point operation.";

INSTANTIATE_TEST_SUITE_P(
    Operations, MatrixFaultTest,
    testing::Values(FaultCase{"AddBeyondDouble", [] { MatAdd(FromRows({{1e308}}), FromRows({{1e308}})); }, Overflow},
                    FaultCase{"SubBeyondDouble", [] { MatSub(FromRows({{-1e308}}), FromRows({{1e308}})); }, Overflow},
                    FaultCase{"ScaleBeyondDouble",
                              [] {
                                  // Only 1e300 * 1e10 = 1e310 exceeds the double maximum (about
                                  // 1.8e308); one overflowing element is enough for the error.
                                  MatScale(FromRows({{1, 1e300}}), 1e10);
                              },
                              Overflow},
                    FaultCase{"MulElemBeyondDouble", [] { MatMulElem(FromRows({{1e200}}), FromRows({{1e200}})); },
                              Overflow},
                    FaultCase{"MulRunningSum",
                              [] {
                                  // 1e308 + 1e308 = 2e308 fits the extended range but not a
                                  // double, and the running sum is stored as a double after each
                                  // product.
                                  MatMul(FromRows({{1e308, 1e308}}), MatOnes(2, 1));
                              },
                              Overflow},
                    FaultCase{"SumSqrRow",
                              [] {
                                  // 1e200 squared is 1e400, beyond double; the 1 x 1 case below
                                  // shows that a single element is squared too.
                                  MatSumSqr(FromRows({{1e200, 1}}));
                              },
                              Overflow},
                    FaultCase{"SumSqrOneByOne", [] { MatSumSqr(FromRows({{1e200}})); }, Overflow},
                    // e^12000 is beyond even the extended range, though the sigmoid would be 0.
                    FaultCase{"LogSigExpBeyondExtended",
                              [] {
                                  MatLogSig(FromRows({{0, -12000}}));
                              },
                              Overflow},
                    FaultCase{"InfinityMinusInfinity", [] { MatSub(FromRows({{Inf}}), FromRows({{Inf}})); }, Invalid},
                    FaultCase{"InfinityTimesZero", [] { MatScale(FromRows({{Inf}}), 0); }, Invalid}),
    tk::testing::RowName);

// Results below the double range round towards 0 silently, and e^x that stays within the extended
// range is no fault.
TEST(MatrixFaultTest, UnderflowAndNonFiniteOperandsPassSilently)
{
    // e^800 fits the extended range; 1 / (1 + e^800) underflows to 0 without error.
    const double tiny = MatLogSig(FromRows({{-800}}))(0, 0);
    EXPECT_GE(tiny, 0.0);
    EXPECT_LT(tiny, std::numeric_limits<double>::min());
    // e^700 is about 1e304, so the sigmoid is about 1e-304, still above the smallest normal double
    // (about 2.2e-308).
    EXPECT_GT(MatLogSig(FromRows({{-700}}))(0, 0), 0.0);
    // 1e-200 * 1e-200 = 1e-400 is below even the smallest subnormal double and becomes 0.
    EXPECT_EQ(MatMulElem(FromRows({{1e-200}}), FromRows({{1e-200}}))(0, 0), 0.0);
    // An infinity or NaN already present is carried on, not reported as a new fault.
    EXPECT_EQ(MatAdd(FromRows({{Inf}}), FromRows({{1}}))(0, 0), Inf);
    EXPECT_TRUE(std::isnan(MatScale(FromRows({{NaN}}), 2)(0, 0)));
    // e^inf is inf and 1 / (1 + inf) is 0, with no fault, unlike the finite -12000 in the table
    // above.
    EXPECT_EQ(MatLogSig(FromRows({{-Inf}}))(0, 0), 0.0);
}

TEST(MatrixFaultTest, EveryKindHasItsMessage)
{
    // DivisionByZero has a message too, although no operation in the table raises it.
    EXPECT_STREQ(FloatingPointError(FloatingPointError::Kind::Overflow).what(), "Floating point overflow.");
    EXPECT_STREQ(FloatingPointError(FloatingPointError::Kind::DivisionByZero).what(),
                 "Floating point division by zero.");
    EXPECT_STREQ(FloatingPointError(FloatingPointError::Kind::InvalidOperation).what(),
                 "Invalid floating point operation.");
}

}  // namespace
