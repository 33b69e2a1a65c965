/*
 * Turns a text script of timed input into the keyboard and pad state for a given frame. Load reads
 * the file and hands its text to Parse, which appends one span of frames, key codes and pad bits
 * to spans_ for each line that isn't blank; StateAt then combines the spans covering a frame.
 * Loading has to come first, since with no spans StateAt reports nothing held. A bad line stops
 * the parse with a message giving the origin and line number, while spans from earlier lines stay
 * stored.
 */
#include "tools/headless/InputScript.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace headless {
namespace {

struct Named {
    const char* name;
    int code;
};

// Logical buttons press their fixed keys where they have one, else the default binding.
constexpr Named kButtons[] = {
    {"up", 200}, {"down", 208}, {"left", 203}, {"right", 205},
    {"ok", 28},  {"cancel", 1}, {"extra1", 46}, {"extra2", 47},
};

// Names are upper case because KeyCode uppercases the token before comparing. Several codes have
// two names, such as RETURN and ENTER.
constexpr Named kKeys[] = {
    {"ESCAPE", 0x01}, {"ESC", 0x01}, {"1", 0x02}, {"2", 0x03}, {"3", 0x04}, {"4", 0x05}, {"5", 0x06},
    {"6", 0x07}, {"7", 0x08}, {"8", 0x09}, {"9", 0x0A}, {"0", 0x0B}, {"MINUS", 0x0C}, {"EQUALS", 0x0D},
    {"BACKSPACE", 0x0E}, {"TAB", 0x0F}, {"Q", 0x10}, {"W", 0x11}, {"E", 0x12}, {"R", 0x13}, {"T", 0x14},
    {"Y", 0x15}, {"U", 0x16}, {"I", 0x17}, {"O", 0x18}, {"P", 0x19}, {"LBRACKET", 0x1A}, {"RBRACKET", 0x1B},
    {"RETURN", 0x1C}, {"ENTER", 0x1C}, {"LCONTROL", 0x1D}, {"LCTRL", 0x1D}, {"A", 0x1E}, {"S", 0x1F},
    {"D", 0x20}, {"F", 0x21}, {"G", 0x22}, {"H", 0x23}, {"J", 0x24}, {"K", 0x25}, {"L", 0x26},
    {"SEMICOLON", 0x27}, {"LSHIFT", 0x2A}, {"BACKSLASH", 0x2B}, {"Z", 0x2C}, {"X", 0x2D}, {"C", 0x2E},
    {"V", 0x2F}, {"B", 0x30}, {"N", 0x31}, {"M", 0x32}, {"COMMA", 0x33}, {"PERIOD", 0x34}, {"SLASH", 0x35},
    {"RSHIFT", 0x36}, {"MULTIPLY", 0x37}, {"LALT", 0x38}, {"SPACE", 0x39}, {"CAPSLOCK", 0x3A}, {"F1", 0x3B},
    {"F2", 0x3C}, {"F3", 0x3D}, {"F4", 0x3E}, {"F5", 0x3F}, {"F6", 0x40}, {"F7", 0x41}, {"F8", 0x42},
    {"F9", 0x43}, {"F10", 0x44}, {"NUMLOCK", 0x45}, {"SCROLL", 0x46}, {"NUMPAD7", 0x47}, {"NUMPAD8", 0x48},
    {"NUMPAD9", 0x49}, {"SUBTRACT", 0x4A}, {"NUMPAD4", 0x4B}, {"NUMPAD5", 0x4C}, {"NUMPAD6", 0x4D},
    {"ADD", 0x4E}, {"NUMPAD1", 0x4F}, {"NUMPAD2", 0x50}, {"NUMPAD3", 0x51}, {"NUMPAD0", 0x52},
    {"DECIMAL", 0x53}, {"F11", 0x57}, {"F12", 0x58}, {"NUMPADENTER", 0x9C}, {"RCONTROL", 0x9D},
    {"RCTRL", 0x9D}, {"DIVIDE", 0xB5}, {"RALT", 0xB8}, {"PAUSE", 0xC5}, {"HOME", 0xC7}, {"UP", 0xC8},
    {"PGUP", 0xC9}, {"PAGEUP", 0xC9}, {"LEFT", 0xCB}, {"RIGHT", 0xCD}, {"END", 0xCF}, {"DOWN", 0xD0},
    {"PGDN", 0xD1}, {"PAGEDOWN", 0xD1}, {"INSERT", 0xD2}, {"DELETE", 0xD3},
};

// Accepts the text only if all of it is a number within lo..hi; "12a" fails because end stops at
// the "a". *out is written on success alone. errno is cleared first because strtoll sets it on
// overflow but never resets it.
bool ToInt(const std::string& s, long long lo, long long hi, long long* out, int base = 10) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, base);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// can hold.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Returns a code in 0..255, or -1 for an unknown token. Button names match only in lower case,
// while names after "key:" match in any case.
int InputScript::KeyCode(const std::string& token) {
    for (const Named& b : kButtons)
        if (token == b.name) return b.code;
    if (token.rfind("key:", 0) == 0) {
        const std::string name = token.substr(4);
        long long v = 0;
        // A single digit names the key with that digit, so "key:5" gives 0x06, while "key:28" is
        // the decimal code 28. A number above 255 falls through to the names and ends as -1.
        if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) && name.size() > 1 &&
            ToInt(name, 0, 255, &v))
            return static_cast<int>(v);
        const std::string up = Upper(name);
        for (const Named& k : kKeys)
            if (up == k.name) return k.code;
    }
    return -1;
}

bool InputScript::Load(const std::string& path, std::string* error) {
    // A folder opens like a file and reads as empty: it would run the game with no input at all.
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        *error = "cannot read the input file " + path;
        return false;
    }
    // Binary mode keeps any carriage returns, which Parse skips as whitespace between words.
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

bool InputScript::Parse(const std::string& text, const std::string& origin, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the reported number matches the file.
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string frames;
        if (!(words >> frames)) continue;
        auto fail = [&](const std::string& what) {
            *error = origin + ":" + std::to_string(number) + ": " + what;
            return false;
        };
        Span span{0, 0, {}, 0};
        long long a = 0, b = 0;
        const size_t dash = frames.find('-');
        if (dash == std::string::npos) {
            if (!ToInt(frames, 1, 100000000, &a)) return fail("bad frame '" + frames + "'");
            // A lone frame becomes a range of one: "7" is held on frame 7 only.
            b = a;
        } else if (!ToInt(frames.substr(0, dash), 1, 100000000, &a) ||
                   !ToInt(frames.substr(dash + 1), 1, 100000000, &b) || b < a) {
            return fail("bad frame range '" + frames + "'");
        }
        span.first = static_cast<int>(a);
        span.last = static_cast<int>(b);
        std::string token;
        while (words >> token) {
            if (token.rfind("pad:", 0) == 0) {
                long long mask = 0;
                // Base 0 takes the base from the prefix: "0x10" is 16, "16" is decimal, and a
                // leading zero means octal.
                if (!ToInt(token.substr(4), 0, 0xFFFFFFFFLL, &mask, 0)) return fail("bad pad mask '" + token + "'");
                span.pad |= static_cast<uint32_t>(mask);
                continue;
            }
            const int code = KeyCode(token);
            if (code < 0) return fail("unknown button or key '" + token + "'");
            span.keys.push_back(code);
        }
        spans_.push_back(std::move(span));
    }
    return true;
}

// Both ends of a span are inclusive and overlapping spans add up. With "10-12 ok" and "12
// pad:0x10", frame 12 has key 28 down and pad 16, and frame 13 has nothing.
void InputScript::StateAt(int frame, uint8_t keys[256], uint32_t* pad) const {
    std::memset(keys, 0, 256);
    *pad = 0;
    for (const Span& s : spans_) {
        if (frame < s.first || frame > s.last) continue;
        // KeyCode's 0..255 range keeps this index inside the array.
        for (int k : s.keys) keys[k] = 1;
        *pad |= s.pad;
    }
}

} // namespace headless
