/*
 * Decides what a stored element result that is not finite means: an error when its operands were
 * finite, passed through when they were not.
 */
#include "core/ElementArithmetic.h"

#include "core/FloatingPointError.h"

namespace bptrainer {

namespace element {

double NonFiniteResult(double stored, double a, double b, double c)
{
    if (std::isnan(stored)) {
        if (std::isnan(a) || std::isnan(b) || std::isnan(c))
            return stored;
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    }
    // Reached only with an infinite stored value: any infinite operand accounts for it, otherwise
    // it is an overflow.
    if (std::isinf(a) || std::isinf(b) || std::isinf(c))
        return stored;
    throw FloatingPointError(FloatingPointError::Kind::Overflow);
}

void ExpOverflow() { throw FloatingPointError(FloatingPointError::Kind::Overflow); }

}  // namespace element

}  // namespace bptrainer
