#pragma once

#include <stdexcept>

namespace bptrainer {

// The error raised when an arithmetic result leaves the floating-point range or is
// undefined. Underflow is not an error: it gives 0 or a subnormal number silently.
class FloatingPointError : public std::runtime_error {
public:
    enum class Kind { Overflow, DivisionByZero, InvalidOperation };

    explicit FloatingPointError(Kind kind) : std::runtime_error(MessageFor(kind)), kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

    static const char* MessageFor(Kind kind) noexcept
    {
        switch (kind) {
        case Kind::Overflow:
            return "Floating point overflow.";
        case Kind::DivisionByZero:
            return "Floating point division by zero.";
        case Kind::InvalidOperation:
            break;
        }
        return "Invalid floating point operation.";
    }

private:
    Kind kind_;
};

}  // namespace bptrainer
