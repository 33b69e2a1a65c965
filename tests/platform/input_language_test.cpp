// The interface language from the locale environment.
#include "platform/plat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Drives plat::GetUserLanguageId with a table of LC_ALL, LC_MESSAGES and LANG values and compares
// the language id it returns. The variables belong to the whole process, so a guard object copies
// them on construction and puts them back on destruction. Between those two points the test
// overwrites them freely, once per table row.
class LocaleEnv {
public:
    LocaleEnv() {
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kNames[i]);
            // Unset and empty are kept apart, so an empty variable is restored as empty, not
            // removed. The text is copied because a later setenv may invalidate the pointer from
            // getenv.
            saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
        }
    }
    ~LocaleEnv() {
        for (int i = 0; i < 3; ++i)
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::optional<std::string> saved_[3];
};

// The C locale (also when nothing is set) speaks US English; so the first start picks English there.
TEST(UserLanguage, FromLocaleVariables) {
    LocaleEnv guard;
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        int id;
    };
    // A null entry means unset. Bare "en" expects 0x809 while "en_US" expects 0x409, and an
    // unknown name such as "Cx" expects 0, so "C" must not match as a prefix.
    const Case cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", 0x409},
        {nullptr, nullptr, "en_US", 0x409},
        {nullptr, nullptr, "en_GB.UTF-8", 0x809},
        {nullptr, nullptr, "en_AU.UTF-8", 0xC09},
        {nullptr, nullptr, "en", 0x809},
        {nullptr, nullptr, "en_US@euro", 0x409},
        {nullptr, nullptr, "ja_JP.UTF-8", 0x411},
        {nullptr, nullptr, "ja", 0x411},
        {nullptr, nullptr, "de_DE.UTF-8", 0x407},
        {nullptr, nullptr, "fr_CA", 0xC0C},
        {nullptr, nullptr, "zh_TW.UTF-8", 0x404},
        {nullptr, nullptr, "C", 0x409},
        {nullptr, nullptr, "C.UTF-8", 0x409},
        {nullptr, nullptr, "POSIX", 0x409},
        {nullptr, nullptr, "", 0x409},
        {nullptr, nullptr, nullptr, 0x409},
        {nullptr, nullptr, "POSIX.UTF-8", 0x409},
        {nullptr, nullptr, "Cx", 0},
        {nullptr, nullptr, "xx_YY", 0},
        // The first non-empty of LC_ALL, LC_MESSAGES, LANG decides.
        {"ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", 0x411},
        {"", "en_US.UTF-8", "ja_JP.UTF-8", 0x409},
        {"", "", "ja_JP.UTF-8", 0x411},
        {"C", nullptr, "ja_JP.UTF-8", 0x409},
    };
    for (const Case& c : cases) {
        // All three are written for each row, so nothing carries over from the row before.
        LocaleEnv::Set("LC_ALL", c.lcAll);
        LocaleEnv::Set("LC_MESSAGES", c.lcMessages);
        LocaleEnv::Set("LANG", c.lang);
        EXPECT_EQ(plat::GetUserLanguageId(), c.id)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

} // namespace
