#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A text of at most N 8-bit characters: one length byte, then N character bytes.
// Assigning a longer text keeps its first N characters.
template <std::size_t N> struct ShortString {
    static_assert(N < 256);
    std::uint8_t length = 0;
    char chars[N] = {};

    ShortString() = default;
    ShortString(std::string_view text) { assign(text); }

    void assign(std::string_view text) {
        length = static_cast<std::uint8_t>(std::min(text.size(), N));
        // An empty view may point nowhere, and copying from nowhere is undefined even for none.
        std::copy_n(text.data(), length, chars);
    }
    ShortString &operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    // The stored characters; a length byte above N (from a foreign file) reads as N.
    std::string_view view() const { return {chars, std::min<std::size_t>(length, N)}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return length == 0; }
    bool operator==(const ShortString &other) const { return view() == other.view(); }
};

static_assert(sizeof(ShortString<50>) == 51);

} // namespace platform
