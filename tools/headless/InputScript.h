// Scripted input of the headless driver: which keys and joypad bits are held on which frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace headless {

class InputScript {
public:
    // Parses the file; false with a message naming the line on a malformed line or a missing file.
    bool Load(const std::string& path, std::string* error);
    // Parses script text (for tests); `origin` names it in messages.
    bool Parse(const std::string& text, const std::string& origin, std::string* error);

    // Keys (256 entries, 1 = held) and joypad word held on `frame`.
    void StateAt(int frame, uint8_t keys[256], uint32_t* pad) const;

    // Scan code of a logical button or key name ("ok", "key:F1", "key:28"), or -1.
    static int KeyCode(const std::string& token);

private:
    struct Span {
        int first, last;
        std::vector<int> keys;
        uint32_t pad;
    };
    std::vector<Span> spans_;
};

} // namespace headless
