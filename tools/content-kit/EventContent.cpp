// What the event scenes read: a dialogue file per town scene and story event in both languages (six lines by
// speakers of the keyword table, narration lines up to the highest line the scene's script shows, then the
// one-character narration line that ends the dialogue), the text window's
// base picture, the portraits of the speakers from 101 on that the files name, the speakers' full names and the
// town backgrounds.
#include "events/EventText.h"
#include "events/SceneEventNumbers.h"
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/EventLineCounts.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Png.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/TextTable.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kit {
namespace event_content {

// FullName.tsv keeps speaker s on line 10 + s (nine header lines, then speaker 0).
constexpr int kFullNameLine = 10;
constexpr int kFirstSpeaker = 100, kLastSpeaker = 230;
constexpr int kFirstOwnSpeaker = 101;
constexpr int kPlayableCharacters = 48;
constexpr int kStandWidth = 300, kStandHeight = 720;
constexpr int kRectWidth = 100, kRectHeight = 480;
constexpr int kScreenW = 1920, kScreenH = 1080;
constexpr int kWindowHeight = 320;
constexpr int kTownBackgrounds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 95, 96, 97, 98, 99};

// The keywords of the speakers numbered from..to, in table order.
std::vector<event_text::SpeakerKeyword> Keywords(int from, int to) {
    std::vector<event_text::SpeakerKeyword> out;
    for (const event_text::SpeakerKeyword& k : event_text::kSpeakerKeywords)
        if (k.speaker >= from && k.speaker <= to) out.push_back(k);
    return out;
}

std::string Padded(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", number);
    return text;
}

// The highest line the scene's script shows (0 for scripts that read on until a terminator line).
int ScriptLines(int number) {
    for (const EventLineCount& count : kEventLineCounts)
        if (count.event == number) return count.lines;
    return 0;
}

// The scenes that open on a title card: line 1 alone on black, in one row, before anyone speaks.
constexpr int kTitleCards[] = {6010, 6212};

// One scene's dialogue: five speakers and a narration line, then the line that ends it. The index spreads the
// speakers over the table. The window names the speaker above the line, so a line opens on its verb, with no
// particle left hanging in Japanese.
TextTable Dialogue(int number, size_t index, Lang lang, std::set<int>& ownSpeakers) {
    static const std::vector<event_text::SpeakerKeyword> playable = Keywords(1, kPlayableCharacters);
    static const std::vector<event_text::SpeakerKeyword> others = Keywords(kFirstOwnSpeaker, 999);
    const event_text::SpeakerKeyword& first = others[index % others.size()];
    const event_text::SpeakerKeyword& second = others[(index + 7) % others.size()];
    ownSpeakers.insert(first.speaker);
    ownSpeakers.insert(second.speaker);
    const bool en = lang == Lang::English;
    const std::string scene = Padded(number);
    const struct {
        const char* english;
        const char* japanese;
        std::string keyword;
    } records[] = {
        {"opens the scene.", "場面が始まる。", std::string(first.keyword)},
        {"answers.@A second row of the same line.", "答える。@同じ台詞の二行目。",
         std::string(playable[index % playable.size()].keyword)},
        {"- the narrator sets the scene.", "――語りが場面を描く。", "0"},
        {"speaks as the guide.", "案内役として話す。", "wenlo"},
        {"joins the talk.", "話に加わる。", std::string(second.keyword)},
        {"closes the scene.", "場面を締める。", std::string(playable[(index + 11) % playable.size()].keyword)},
    };
    TextTable table;
    int line = 1;
    for (const auto& r : records) {
        std::string text = en ? "Event " + scene + ", line " + std::to_string(line) + ": " + r.english
                              : "イベント" + scene + "・" + std::to_string(line) + "行目：" + r.japanese;
        if (line == 1 && std::find(std::begin(kTitleCards), std::end(kTitleCards), number) != std::end(kTitleCards))
            text = en ? "Event " + scene + " title" : "イベント" + scene + "のタイトル";
        table.Add(text + "\t" + r.keyword + "\t");
        ++line;
    }
    // Every line the script shows past the six: narration lines up to its last.
    for (const int last = ScriptLines(number); line <= last; ++line)
        table.Add((en ? "Event " + scene + ", line " + std::to_string(line) + ": the story goes on."
                      : "イベント" + scene + "・" + std::to_string(line) + "行目：物語は続く。") +
                  "\t0\t");
    // A narration line of one character ends the dialogue.
    table.Add(".\t0\t");
    return table;
}

Image Stand() {
    Image img(kStandWidth, kStandHeight);
    const Rgba body = FromHsv(210, 0.35, 0.75);
    img.Polygon({{40, 170}, {260, 170}, {200, kStandHeight}, {100, kStandHeight}}, body);
    img.Disc(150, 90, 60, Lerp(body, kWhite, 0.4));
    return img;
}

Image Rect() {
    Image img(kRectWidth, kRectHeight, FromHsv(210, 0.35, 0.4));
    img.Disc(50, 110, 38, FromHsv(210, 0.2, 0.9));
    img.Frame(0, 0, kRectWidth, kRectHeight, 2, kWhite);
    return img;
}

Image WindowBase() {
    Image img(kScreenW, kWindowHeight);
    img.GradientV(0, 0, kScreenW, kWindowHeight, Rgba{10, 14, 24, 160}, Rgba{10, 14, 24, 240});
    img.FillRect(0, 0, kScreenW, 3, Rgba{200, 210, 230, 255});
    return img;
}

Image Background(int n) {
    Image img(kScreenW, kScreenH, kBlack);
    const Rgba top = FromHsv(n * 37.0, 0.45, 0.55), bottom = FromHsv(n * 37.0 + 40, 0.55, 0.2);
    img.GradientV(0, 0, kScreenW, kScreenH, top, bottom);
    return img;
}

// Speakers the keyword table does not name after a playable character, and those with no keyword at all.
struct NamedSpeaker {
    int speaker;
    const char* english;
    const char* japanese;
};
constexpr NamedSpeaker kNamedSpeakers[] = {
    {100, "Wenlo", "ウェンロ"},
    {202, "Voice", "声"},
    {210, "Villager", "村人"},
    {211, "Old villager", "老いた村人"},
    {212, "Boy", "少年"},
    {213, "Young boy", "幼い少年"},
    {214, "Girl", "少女"},
    {215, "Young girl", "幼い少女"},
    {216, "Moon Orb", "月の宝珠"},
    {217, "Netherworld Orb", "黄泉の宝珠"},
    {218, "Tower Orb", "塔の宝珠"},
    {219, "Plateau Orb", "高原の宝珠"},
    {220, "Stone Orb", "石の宝珠"},
    {221, "Inferno Orb", "地獄の宝珠"},
    {222, "Pyramid Orb", "ピラミッドの宝珠"},
    {223, "Plain Orb", "ただの宝珠"},
    {227, "Shadow", "影"},
    {229, "Beast", "魔獣"},
    {230, "Beast", "魔獣"},
};
constexpr NamedSpeaker kStranger{0, "Stranger", "見知らぬ者"};

// A keyword that names a playable character under a one-letter prefix or a numbered suffix ("Tjadrine",
// "quenna_S1", "Djadrine2") speaks as that character; any other keyword as a stranger (0).
int CharacterOfKeyword(std::string_view keyword) {
    std::string_view base = keyword;
    if (const size_t cut = base.find("_S"); cut != std::string_view::npos) base = base.substr(0, cut);
    while (!base.empty() && base.back() >= '0' && base.back() <= '9')
        base.remove_suffix(1);
    for (const event_text::SpeakerKeyword& k : event_text::kSpeakerKeywords) {
        if (k.speaker < 1 || k.speaker > kPlayableCharacters) continue;
        if (base == k.keyword ||
            (base.size() == k.keyword.size() + 1 && base[0] >= 'A' && base[0] <= 'Z' && base.substr(1) == k.keyword))
            return k.speaker;
    }
    return 0;
}

// The playable character a speaker from 100 on speaks as (0 for none): speaker 100 + n is character n unless its
// keyword or a name of its own says otherwise.
int CharacterOfSpeaker(int s) {
    int character = s > kFirstSpeaker && s <= kFirstSpeaker + kPlayableCharacters ? s - kFirstSpeaker : 0;
    for (const event_text::SpeakerKeyword& k : event_text::kSpeakerKeywords)
        if (k.speaker == s) character = CharacterOfKeyword(k.keyword);
    for (const NamedSpeaker& n : kNamedSpeakers)
        if (n.speaker == s) character = 0;
    return character;
}

} // namespace event_content

void AddSpeakerNames(TextTable& fullNames, Lang lang) {
    using namespace event_content;
    const bool en = lang == Lang::English;
    for (int s = kFirstSpeaker; s <= kLastSpeaker; ++s) {
        std::string name = en ? kStranger.english : kStranger.japanese;
        if (const int character = CharacterOfSpeaker(s)) name = CharacterName(character, lang);
        for (const NamedSpeaker& n : kNamedSpeakers)
            if (n.speaker == s) name = en ? n.english : n.japanese;
        fullNames.Set(kFullNameLine + s, name);
    }
}

void WriteEventContent(Output& out) {
    using namespace event_content;
    std::set<int> ownSpeakers;
    size_t index = 0;
    const auto writeScene = [&](int number) {
        for (Lang lang : kLangs)
            out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/Event/" + Padded(number) + ".tsv",
                      Dialogue(number, index, lang, ownSpeakers).Encode());
        ++index;
    };
    for (int number : scene_events::kTownScenes)
        writeScene(number);
    for (int number : scene_events::kStoryEvents)
        writeScene(number);

    // A speaker who speaks as a playable character shows that character's pictures, so that the player knows the
    // figure again in the party; the others share one pair.
    const std::vector<uint8_t> stand = EncodePng(Stand());
    const std::vector<uint8_t> rect = EncodePng(Rect());
    for (int s : ownSpeakers) {
        const std::string standPath = "Content/img1/Chara/StandL_" + std::to_string(s) + ".png";
        const std::string rectPath = "Content/img1/Chara/RectL_" + std::to_string(s) + ".png";
        if (const int character = CharacterOfSpeaker(s)) {
            out.WritePng(standPath, PortraitStandL(character));
            out.WritePng(rectPath, PortraitRectL(character));
        } else {
            out.Write(standPath, stand);
            out.Write(rectPath, rect);
        }
    }
    out.WritePng("Content/img1/etc/EventList_SerifBase.png", WindowBase());
    // A floor-one barrier dissolving: a rising chime over a breath of noise.
    WriteSound(out, "Content/se1/Event/00024.ogg",
               SoundRecipe{22050,
                           1,
                           {Note{.wave = Wave::Sine, .startHz = 523, .endHz = 1568, .seconds = 0.5, .volume = 0.35},
                            Note{.wave = Wave::Noise, .startHz = 0, .endHz = 0, .seconds = 0.2, .volume = 0.2}}},
               3024);
    for (int n : kTownBackgrounds)
        out.WritePng("Content/img1/Town/BackGround" + std::to_string(n) + ".png", Background(n));
}

} // namespace kit
