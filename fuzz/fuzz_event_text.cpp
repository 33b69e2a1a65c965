// The event text reader over arbitrary bytes: records of a text and a speaker keyword, cut fields, repeated last
// records, byte-order marks.
#include "events/EventText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::u16string> lines;
    std::vector<int> speakers;
    event_text::ReadEventText(std::vector<uint8_t>(data, data + size), lines, speakers);
    constexpr size_t kLines = event_text::kLineCount;
    if (lines.size() != kLines || speakers.size() != kLines) std::abort();
    if (!lines[0].empty() || speakers[0] != 0) std::abort();
    for (size_t n = 1; n < kLines; ++n) {
        if (lines[n].size() > event_text::kTextChars) std::abort();
        if (speakers[n] < 0 || speakers[n] >= event_text::kSpeakerLimit) std::abort();
    }
    return 0;
}
