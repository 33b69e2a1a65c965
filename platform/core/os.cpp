// Operating-system queries that the game asks in Windows terms, answered from the Linux environment.
#include "platform/plat.h"

#include <cstdlib>
#include <string_view>

namespace plat {
namespace {

constexpr int kUnitedStatesEnglish = 0x409;

struct LanguageEntry {
    std::string_view language; // ISO 639 code as in the locale name
    std::string_view country;  // ISO 3166 code; empty = the language's default
    int id;                    // Windows language identifier
};

// The default of a language comes first; English outside the United States must never give 0x409, since the
// game treats exactly that identifier as "English interface".
constexpr LanguageEntry kLanguages[] = {
    {"en", "", 0x809},    {"en", "US", 0x409},  {"en", "GB", 0x809},  {"en", "AU", 0xC09},  {"en", "CA", 0x1009},
    {"en", "NZ", 0x1409}, {"en", "IE", 0x1809}, {"en", "ZA", 0x1C09}, {"en", "IN", 0x4009}, {"ja", "", 0x411},
    {"de", "", 0x407},    {"de", "AT", 0xC07},  {"de", "CH", 0x807},  {"fr", "", 0x40C},    {"fr", "CA", 0xC0C},
    {"fr", "BE", 0x80C},  {"fr", "CH", 0x100C}, {"es", "", 0xC0A},    {"es", "MX", 0x80A},  {"it", "", 0x410},
    {"pt", "", 0x816},    {"pt", "BR", 0x416},  {"nl", "", 0x413},    {"nl", "BE", 0x813},  {"ru", "", 0x419},
    {"uk", "", 0x422},    {"pl", "", 0x415},    {"cs", "", 0x405},    {"sk", "", 0x41B},    {"hu", "", 0x40E},
    {"ro", "", 0x418},    {"bg", "", 0x402},    {"el", "", 0x408},    {"tr", "", 0x41F},    {"sv", "", 0x41D},
    {"da", "", 0x406},    {"nb", "", 0x414},    {"no", "", 0x414},    {"nn", "", 0x814},    {"fi", "", 0x40B},
    {"ko", "", 0x412},    {"zh", "", 0x804},    {"zh", "TW", 0x404},  {"zh", "HK", 0xC04},  {"zh", "SG", 0x1004},
    {"zh", "MO", 0x1404}, {"th", "", 0x41E},    {"vi", "", 0x42A},    {"id", "", 0x421},    {"ms", "", 0x43E},
    {"ar", "", 0x401},    {"he", "", 0x40D},    {"hi", "", 0x439},
};

// Locale names look like language[_COUNTRY][.codeset][@modifier].
int LanguageIdOf(std::string_view locale) {
    const size_t cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    // The C locale's untranslated messages are US English.
    if (locale == "C" || locale == "POSIX") return kUnitedStatesEnglish;
    const size_t sep = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, sep);
    const std::string_view country = sep == std::string_view::npos ? std::string_view() : locale.substr(sep + 1);
    int fallback = 0;
    for (const LanguageEntry& e : kLanguages) {
        if (e.language != language) continue;
        if (e.country.empty())
            fallback = e.id;
        else if (e.country == country)
            return e.id;
    }
    return fallback;
}

} // namespace

int GetUserLanguageId() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageIdOf(value);
    }
    return LanguageIdOf("C"); // no locale set: the C locale
}

} // namespace plat
