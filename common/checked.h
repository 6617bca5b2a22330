// A value or the numeric fault that prevented it; how number faults travel without exceptions.
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace vantor {

enum class NumericFault {
    NotANumber,  // the text was not numeric to begin with
    Overflow,    // a value beyond the range of a double (or an infinity / NaN met on the way)
    OutOfRange,  // an integer conversion outside its 16- or 32-bit range
    DivisionByZero,
};

template <typename T>
class Checked {
public:
    Checked(T value) : m_state(std::move(value)) {}  // NOLINT: implicit by design, like std::optional
    Checked(NumericFault fault) : m_state(fault) {}  // NOLINT

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const
    {
        assert(ok());
        return std::get<T>(m_state);
    }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }

    NumericFault fault() const
    {
        assert(!ok());
        return std::get<NumericFault>(m_state);
    }

private:
    std::variant<T, NumericFault> m_state;
};

}  // namespace vantor
