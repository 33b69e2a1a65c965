// A text table: wide strings indexed by line number, read from a Content/txt1/<language>/ file.
#pragma once

#include <string>
#include <string_view>
#include <deque>

class TextTable {
public:
    // Reads `path` with the shared line rule (skip `skipLines` reads, then up to `maxLines` reads of at most 9,999
    // characters, each without its last character, except a final line with no line end, which keeps all of its
    // characters) and stores the k-th line read at index firstIndex + k.
    // Earlier content at those indices is replaced; a missing or short file leaves the remaining entries empty.
    void LoadLines(std::string_view path, int skipLines, int maxLines, int firstIndex);

    // The text at `line`; an empty text for a line out of range or never loaded. Never fails.
    const std::u16string& Get(int line) const;
    const std::u16string& operator[](int line) const { return Get(line); }
    // Stores a text at `line` (0..kMaxLines-1; other lines are ignored).
    void Set(int line, std::u16string text);
    int Size() const { return static_cast<int>(lines_.size()); }

    static constexpr int kMaxLines = 1 << 20;

private:
    // A deque keeps references to stored texts valid while the table grows.
    std::deque<std::u16string> lines_;
};
