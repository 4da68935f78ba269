#pragma once

#include "platform/run_error.h"

#include <array>
#include <cstdint>
#include <limits>

namespace platform {

// 32-bit arithmetic that raises "Integer overflow" instead of wrapping.
inline std::int32_t add(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        raiseOverflow();
    return r;
}

inline std::int32_t sub(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        raiseOverflow();
    return r;
}

inline std::int32_t mul(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        raiseOverflow();
    return r;
}

// Integer division truncating toward zero.
inline std::int32_t div(std::int32_t a, std::int32_t b) {
    if (b == 0)
        throw RunError(DivisionByZero);
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
        raiseOverflow();
    return a / b;
}

inline std::int32_t abs(std::int32_t a) {
    return a < 0 ? sub(0, a) : a;
}

// A value converted into a narrower integer type, or "Range check error".
template <typename T> T narrow(long long value) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        raiseRangeError();
    return static_cast<T>(value);
}

// An 8-bit record field or count: every assignment is range-checked. One byte in memory.
template <typename T> class Checked {
public:
    constexpr Checked() = default;
    Checked(long long value) : value_(narrow<T>(value)) {}
    Checked &operator=(long long value) {
        value_ = narrow<T>(value);
        return *this;
    }
    constexpr operator T() const { return value_; }
    T raw() const { return value_; }

private:
    T value_ = 0;
};

using UInt8 = Checked<std::uint8_t>;
using Int8 = Checked<std::int8_t>;
static_assert(sizeof(UInt8) == 1 && sizeof(Int8) == 1);

// A fixed array indexed from First to Last; any other index raises "Range check error".
template <typename T, int First, int Last> class Table {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    T &operator[](long long index) { return items_[slot(index)]; }
    const T &operator[](long long index) const { return items_[slot(index)]; }
    bool operator==(const Table &) const = default;

private:
    static std::size_t slot(long long index) {
        if (index < First || index > Last)
            raiseRangeError();
        return static_cast<std::size_t>(index - First);
    }
    std::array<T, Last - First + 1> items_{};
};

} // namespace platform
