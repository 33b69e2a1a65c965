// Texts composed in a fixed buffer on the stack: panels and widgets redraw every frame and must not allocate for the
// short lines they assemble.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

constexpr bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// The first n units of text (all of it when shorter), one fewer where the cut would keep half of a surrogate pair.
constexpr std::u16string_view SafePrefix(std::u16string_view text, size_t n) {
    if (n >= text.size()) return text;
    if (n > 0 && IsHighSurrogate(text[n - 1])) --n;
    return text.substr(0, n);
}

// A table text as drawn: up to its end, a zero or a carriage return (lines read from tables keep their CR).
constexpr std::u16string_view TextOf(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == 0 || text[i] == u'\r') return text.substr(0, i);
    return text;
}

// How a number narrower than its width is padded: printf's "%0*d" or "%*d".
enum class NumberFill { Zeros, Spaces };

// A text of at most N UTF-16 units. What does not fit is cut, never inside a surrogate pair, and nothing is appended
// after a cut, so the text is always a prefix of the one asked for.
template <size_t N = 2048> class TextBuffer {
    static_assert(N > 0);

public:
    static constexpr size_t kCapacity = N;

    // A literal or array: read up to its first zero, never past its end, so the compiler sees the length bounded.
    template <size_t M> TextBuffer& Append(const char16_t (&text)[M]) {
        size_t n = 0;
        while (n < M && text[n] != 0)
            ++n;
        return Append(std::u16string_view(text, n));
    }

    TextBuffer& Append(std::u16string_view text) {
        if (cut_) return *this;
        const std::u16string_view part = SafePrefix(text, N - size_);
        cut_ = part.size() < text.size();
        std::copy_n(part.data(), part.size(), buf_ + size_);
        size_ += part.size();
        return *this;
    }

    // value in decimal, padded to width units as printf would: the sign counts toward the width, zeros go after the
    // sign and spaces before it. A width the number already fills adds nothing.
    TextBuffer& AppendInt(int64_t value, int width = 0, NumberFill fill = NumberFill::Zeros) {
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        return AppendNumber(value < 0, magnitude, width, fill);
    }
    TextBuffer& AppendUnsigned(uint64_t value, int width = 0, NumberFill fill = NumberFill::Zeros) {
        return AppendNumber(false, value, width, fill);
    }

    TextBuffer& Clear() {
        size_ = 0;
        cut_ = false;
        return *this;
    }

    std::u16string_view View() const { return {buf_, size_}; }

private:
    TextBuffer& AppendNumber(bool negative, uint64_t magnitude, int width, NumberFill fill) {
        char16_t digits[20]; // enough for any uint64
        size_t first = std::size(digits);
        do {
            digits[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const size_t count = std::size(digits) - first;
        const size_t length = count + (negative ? 1 : 0);
        const size_t pad = width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
        if (fill == NumberFill::Spaces) AppendRepeated(u' ', pad);
        if (negative) Append(u"-");
        if (fill == NumberFill::Zeros) AppendRepeated(u'0', pad);
        return Append({digits + first, count});
    }

    void AppendRepeated(char16_t c, size_t count) {
        if (cut_) return;
        const size_t n = std::min(count, N - size_);
        std::fill_n(buf_ + size_, n, c);
        size_ += n;
        cut_ = n < count;
    }

    char16_t buf_[N];
    size_t size_ = 0;
    bool cut_ = false;
};
