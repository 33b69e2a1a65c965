// Event text files (one dialogue per event number and language), speaker keywords and the event backgrounds.
#include "events/EventText.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"

#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Files.h"
#include "system/io/Path.h"
#include "system/io/Scanner.h"

#include <string>
#include <vector>

namespace event_text {

namespace event_text_detail {

// Largest file read: 999 records of the longest fields fit in well under half of it.
constexpr size_t kMaxFileBytes = 4u << 20;
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr int kFirstOwnSpeaker = 101;

// A missing text is an event without lines (or, in English, one told in Japanese); a file that is there but cannot
// be read is said so once, and then counts as missing.
bool ReadIfThere(const std::string& path, std::vector<uint8_t>& bytes) {
    return plat::PathExists(path) && io::ReadFile(path, bytes, kMaxFileBytes);
}

constexpr bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool SameKeyword(std::u16string_view text, std::string_view keyword) {
    if (text.size() != keyword.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != static_cast<char16_t>(static_cast<unsigned char>(keyword[i]))) return false;
    return true;
}

} // namespace event_text_detail

int SpeakerFromKeyword(std::u16string_view keyword) {
    for (const SpeakerKeyword& entry : kSpeakerKeywords)
        if (event_text_detail::SameKeyword(keyword, entry.keyword)) return entry.speaker;

    size_t i = 0;
    while (i < keyword.size() && event_text_detail::IsBlank(keyword[i]))
        ++i;
    bool negative = false;
    if (i < keyword.size() && (keyword[i] == u'+' || keyword[i] == u'-')) {
        negative = keyword[i] == u'-';
        ++i;
    }
    // Any value past the table's end is as good as the next: stop counting there.
    int value = 0;
    for (; i < keyword.size() && keyword[i] >= u'0' && keyword[i] <= u'9'; ++i)
        if (value < kSpeakerLimit) value = value * 10 + (keyword[i] - u'0');
    if (value >= kSpeakerLimit || (negative && value != 0)) return 0;
    return value;
}

void ReadEventText(const std::vector<uint8_t>& bytes, std::vector<std::u16string>& lines, std::vector<int>& speakers) {
    lines.assign(kLineCount, std::u16string());
    speakers.assign(kLineCount, 0);

    std::u16string data = io::DecodeUtf16le(bytes);
    const bool bom = !data.empty() && data[0] == event_text_detail::kByteOrderMark;
    io::WideScanner scanner(std::move(data));
    if (bom) scanner.Skip(1);

    // The two fields keep their last values when a record cannot be read, so a short file repeats its last record.
    std::u16string text;
    std::u16string keyword;
    int speaker = 0;
    std::u16string lastKeyword;
    for (int n = 1; n < kLineCount; ++n) {
        scanner.Scan("%[^\t]\t%[^\t]\t", io::Into(text, kTextChars), io::Into(keyword, kKeywordChars));
        if (keyword != lastKeyword) {
            speaker = SpeakerFromKeyword(keyword);
            lastKeyword = keyword;
        }
        lines[static_cast<size_t>(n)] = text;
        speakers[static_cast<size_t>(n)] = speaker;
    }
}

} // namespace event_text

void CEvent::LoadText(int eventNumber) {
    namespace detail = event_text::event_text_detail;
    const bool english = system && system->language == LANG_ENGLISH;
    std::vector<uint8_t> bytes;
    std::string path = io::PathOf("Content/txt1/EN/Event/%05d.tsv", {eventNumber});
    bool read = english && detail::ReadIfThere(path, bytes);
    if (!read) {
        path = io::PathOf("Content/txt1/JP/Event/%05d.tsv", {eventNumber});
        read = detail::ReadIfThere(path, bytes);
    }
    // The reader skips a mark when there is one.
    if (read) io::CheckTable(path, bytes.size(), io::DecodeUtf16le(bytes), io::TableMark::Optional);
    if (!read) bytes.clear();
    event_text::ReadEventText(bytes, lines, speakers);

    // The party whose table the destructor clears.
    CParty* party = manager && manager->party ? manager->party : (system ? system->party : nullptr);
    if (!party) return;
    for (int n = 1; n < event_text::kLineCount; ++n) {
        const int s = speakers[static_cast<size_t>(n)];
        if (s < detail::kFirstOwnSpeaker || s >= event_text::kSpeakerLimit) continue;
        SpeakerPortrait& portrait = party->speakerPortraits[s];
        if (portrait.standL != 0) continue;
        if (portrait.rectL != 0) plat::DeleteImage(portrait.rectL);
        portrait.standL = plat::LoadImage(io::PathOf("Content/img1/Chara/StandL_%d.png", {s}));
        portrait.rectL = plat::LoadImage(io::PathOf("Content/img1/Chara/RectL_%d.png", {s}));
        NotePortraitLoaded(s);
    }
}

void CEvent::LoadBackground(int n) {
    int& image = images[EVENT_IMAGE_BACKGROUND];
    if (image != 0) plat::DeleteImage(image);
    const int dungeonNo = dungeon ? dungeon->dungeonNo : 0;
    std::string path;
    if (n >= 0 && n <= 99)
        path = io::PathOf("Content/img1/Town/BackGround%d.png", {n});
    else if (n == 100 && dungeonNo >= 1)
        path = io::PathOf("Content/img1/Dungeon/D%02d/DungeonImage.png", {dungeonNo});
    else if (n >= 101 && n <= 199)
        path = io::PathOf("Content/img1/Dungeon/D%02d/DungeonImage.png", {n - 100});
    else
        path = "Content/img1/Town/BackGround0.png";
    image = plat::LoadImage(path);
}
