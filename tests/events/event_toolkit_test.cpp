// The event script toolkit: the text reader and its keyword table, the portrait slot rule, the step operations and
// the geometry of the backdrop, portraits and text window as the draw log records it.
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/EventText.h"
#include "events/SceneEventNumbers.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "platform/utf.h"
#include "system/CGameSystem.h"
#include "system/io/Files.h"
#include "tests/platform/audio_test_util.h"
#include "tests/platform/render_testing.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace event_toolkit_test {

// Turns text into the byte form the reader takes: two bytes per code unit, the low byte first, so
// u'A' (0x41) becomes 0x41, 0x00. With bom set, the mark 0xFF, 0xFE comes before the text.
std::vector<uint8_t> Utf16Bytes(const std::u16string& text, bool bom = false) {
    std::vector<uint8_t> out;
    if (bom) out = {0xFF, 0xFE};
    for (char16_t c : text) {
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    }
    return out;
}

// The same bytes in a std::string, with the byte-order mark. Building it from a pair of iterators
// keeps the zero bytes that plain letters have as their high half; a C string would end at the
// first one.
std::string AsFile(const std::u16string& text) {
    const std::vector<uint8_t> bytes = Utf16Bytes(text, true);
    return std::string(bytes.begin(), bytes.end());
}

// ---------------------------------------------------------------------------------------------------------------
// Text reader

TEST(EventTextKeywords, TableThenDecimalNumberElseNarration) {
    struct Case {
        const char16_t* keyword;
        int speaker;
    };
    // Several keywords may share a number: liskett and quenna are both 3, nivar and sennivar both
    // 8. The N form of a playable character is that character's number plus 100, as tavel 1 gives
    // Ntavel 101 and daffel 48 gives Ndaffel 148. Letter case and trailing blanks count. A keyword
    // not in the table is read as a number: a leading blank or plus sign and trailing letters are
    // accepted, and a result outside 0 to 999 gives 0.
    const Case cases[] = {
        {u"tavel", 1},
        {u"liskett", 3},
        {u"quenna", 3},
        {u"nivar", 8},
        {u"galvessa", 36},
        {u"daffel", 48},
        {u"wenlo", 100},
        {u"Ntavel", 101},
        {u"Ndaffel", 148},
        {u"Djadrine_S1", 224},
        {u"monster2A", 230},
        // The other speakers' keywords follow no rule of their own.
        {u"sennivar", 8},
        {u"tunnick", 36},
        {u"Nbelka", 109},
        {u"Nquill", 113},
        {u"Nokesh", 116},
        {u"Npelmi", 122},
        {u"Nbrelle", 127},
        {u"Nmuffa", 128},
        {u"Ndulva", 130},
        {u"Npordo", 131},
        {u"Tjadrine", 200},
        {u"Djadrine", 201},
        {u"quenna_S1", 206},
        {u"quenna_S2", 207},
        {u"quenna_S3", 208},
        {u"villagerA", 210},
        {u"villagerB", 211},
        {u"boyA", 212},
        {u"boyB", 213},
        {u"girlA", 214},
        {u"girlB", 215},
        {u"ball_moon", 216},
        {u"ball_yomotsu", 217},
        {u"ball_babel", 218},
        {u"ball_nazca", 219},
        {u"ball_stone", 220},
        {u"ball_jigoku", 221},
        {u"ball_pyramid", 222},
        {u"ball_normal", 223},
        {u"Bpelmi", 225},
        {u"Djadrine2", 226},
        {u"monster1", 227},
        {u"Bpelmi2", 228},
        {u"monster2", 229},
        {u"150", 150},
        {u"202", 202},
        {u"0", 0},
        {u"999", 999},
        {u"+7", 7},
        {u" 42abc", 42},
        {u"Tavel", 0},
        {u"TAVEL", 0},
        {u"tavel ", 0},
        {u"somebody", 0},
        {u"", 0},
        {u"1000", 0},
        {u"-5", 0},
        {u"-0", 0},
        {u"99999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(event_text::SpeakerFromKeyword(c.keyword), c.speaker) << plat::Utf16ToUtf8(c.keyword);
    // The playable characters 1..48 in order of their numbers.
    const char16_t* const characters[] = {
        u"tavel",    u"osmi",   u"quenna",  u"dovra",   u"perith",  u"vessa",  u"ultevi",  u"sennivar",
        u"belka",    u"torva",  u"asken",   u"movell",  u"quill",   u"ferna",  u"jadrine", u"okesh",
        u"wixley",   u"holt",   u"irvel",   u"grenn",   u"vantel",  u"pelmi",  u"drusk",   u"omberly",
        u"zaffi",    u"talven", u"brelle",  u"muffa",   u"ekkon",   u"dulva",  u"pordo",   u"dremble",
        u"hoskimar", u"caddis", u"solvey",  u"tunnick", u"pemra",   u"larrow", u"gorba",   u"pendrel",
        u"vistra",   u"nalmi",  u"brundle", u"kelpa",   u"morvain", u"tissel", u"orrin",   u"daffel",
    };
    // The array counts from 0 and the speakers from 1, hence n - 1. The order of the names is
    // itself the expected value, so a name put in the wrong place fails here.
    for (int n = 1; n <= 48; ++n)
        EXPECT_EQ(event_text::SpeakerFromKeyword(characters[n - 1]), n) << plat::Utf16ToUtf8(characters[n - 1]);
}

TEST(EventTextReader, ThreeRecordsFillEveryLineAndTheLastRepeats) {
    std::vector<std::u16string> lines;
    std::vector<int> speakers;
    event_text::ReadEventText(
        Utf16Bytes(u"First line@second row\ttavel\t\r\n  Second\tNtavel\t\r\nThird\t201\t\r\n", true), lines, speakers);
    ASSERT_EQ(lines.size(), 1000u);
    ASSERT_EQ(speakers.size(), 1000u);
    EXPECT_EQ(lines[0], u"");
    EXPECT_EQ(speakers[0], 0);
    EXPECT_EQ(lines[1], u"First line@second row"); // the byte-order mark is not part of line 1
    EXPECT_EQ(speakers[1], 1);
    EXPECT_EQ(lines[2], u"Second"); // blanks after a record's tab are skipped
    EXPECT_EQ(speakers[2], 101);
    // The record's own line, the first copy after it, one in the middle and the last entry stand
    // for the whole filled range.
    for (int n : {3, 4, 500, 999}) {
        EXPECT_EQ(lines[n], u"Third") << n;
        EXPECT_EQ(speakers[n], 201) << n;
    }
}

// Input that yields no text must still leave 1000 usable entries, since the callers index lines
// without asking how many were read. The inputs are no bytes, a mark with nothing after it, half a
// code unit, an empty first field and a text that ends without a tab.
TEST(EventTextReader, InputWithoutRecordsGivesNarration) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {{}, u""},
        {{0xFF, 0xFE}, u""},
        {{0x41}, u""},
        {Utf16Bytes(u"\tleading tab\ttavel\t"), u""},     // an empty first field: nothing is read
        {Utf16Bytes(u"no tab at all"), u"no tab at all"}, // a text without its keyword speaks as narration
    };
    for (const Case& c : cases) {
        // Old contents of the wrong length show that the reader resizes and overwrites both
        // vectors. If it appended, "stale" would still stand in entry 0.
        std::vector<std::u16string> lines = {u"stale"};
        std::vector<int> speakers = {7};
        event_text::ReadEventText(c.bytes, lines, speakers);
        ASSERT_EQ(lines.size(), 1000u);
        EXPECT_EQ(lines[0], u"");
        for (int n : {1, 999}) {
            EXPECT_EQ(lines[n], c.text) << plat::Utf16ToUtf8(c.text);
            EXPECT_EQ(speakers[n], 0);
        }
    }
}

// A text field keeps at most 999 code units and a keyword at most 99. The excess has to be read up
// to the closing tab and dropped: if reading stopped at the limit, the rest of the field would be
// taken for the next field and every later record would shift.
TEST(EventTextReader, OversizedFieldsAreCutAndLaterRecordsStayAligned) {
    std::u16string file(1500, u'a');
    file += u'\t';
    // A keyword of digits that is too long as well, so both fields of the first record overflow at
    // once.
    file += std::u16string(150, u'7');
    file += u"\t\r\nSecond\tosmi\t\r\n";
    file += std::u16string(999, u'b') + u"\t" + std::u16string(99, u'x') + u"\t\r\n";
    std::vector<std::u16string> lines;
    std::vector<int> speakers;
    // No byte-order mark this time, so the first letter must be kept as text.
    event_text::ReadEventText(Utf16Bytes(file), lines, speakers);
    EXPECT_EQ(lines[1], std::u16string(999, u'a'));
    EXPECT_EQ(speakers[1], 0); // a 99-digit number is far outside the speakers
    EXPECT_EQ(lines[2], u"Second");
    EXPECT_EQ(speakers[2], 2);
    EXPECT_EQ(lines[3], std::u16string(999, u'b')); // exactly at the limits: nothing is lost
    EXPECT_EQ(speakers[3], 0);
}

// The kit writes a dialogue for each scene number listed: the list is exactly the scene classes of the registry.
TEST(SceneEventNumbers, ListExactlyTheRegisteredSceneClasses) {
    // Town scenes come first and story events after them. The comparison at the end is between
    // whole vectors, so order and duplicates count as well: the registry has to hold its scene
    // rows in this same sequence.
    std::vector<int> listed(std::begin(scene_events::kTownScenes), std::end(scene_events::kTownScenes));
    listed.insert(listed.end(), std::begin(scene_events::kStoryEvents), std::end(scene_events::kStoryEvents));
    std::vector<int> registered;
    // The registry also holds rows that are not scenes. IsSceneEvent leaves them out, so they need
    // no entry in the lists.
    for (const EventClassRow& row : EventClassRows())
        if (IsSceneEvent(row.number)) registered.push_back(row.number);
    EXPECT_EQ(listed, registered);
}

// ---------------------------------------------------------------------------------------------------------------
// Objects shared by the tests below: a game system with a party, an event manager and one event on them.

class EventToolkit : public testsupport::GameSystemTest {
protected:
    // The base set-up runs first because everything here hangs on sys_. The objects know each
    // other by plain pointers: the system points to party and manager, the manager points back to
    // system and party. The draw log is emptied last, so a test sees only its own draws.
    void SetUp() override {
        GameSystemTest::SetUp();
        party_ = std::make_unique<CParty>(sys_.get());
        sys_->party = party_.get();
        manager_ = std::make_unique<CEventManager>();
        manager_->system = sys_.get();
        manager_->party = party_.get();
        sys_->eventManager = manager_.get();
        event_ = MakeEvent();
        plat::ClearDrawLog();
    }
    // Takes things down in the reverse order. The event goes first because its destructor gives
    // back portraits in the party's table, so the party must still be there. The system's pointers
    // are cleared before the objects they point to are destroyed, and the base, which holds sys_,
    // comes last.
    void TearDown() override {
        event_.reset();
        sys_->eventManager = nullptr;
        manager_.reset();
        sys_->party = nullptr;
        party_.reset();
        GameSystemTest::TearDown();
    }

    // An event with its two links but no text and no dungeon. Its lines are empty until a test
    // calls SetLines or LoadText, and a test that needs a dungeon sets the pointer itself.
    std::unique_ptr<CEvent> MakeEvent() {
        auto e = std::make_unique<CEvent>();
        e->manager = manager_.get();
        e->system = sys_.get();
        return e;
    }

    // Lines 1..n with the given speakers and texts; later lines empty narration.
    void SetLines(const std::vector<std::pair<int, std::u16string>>& records) {
        // Both vectors are rebuilt at full length, so a shorter list leaves nothing behind from an
        // earlier, longer one. Portraits, current line and previous speaker are not touched.
        event_->lines.assign(EVENT_LINE_COUNT, std::u16string());
        event_->speakers.assign(EVENT_LINE_COUNT, 0);
        for (size_t i = 0; i < records.size(); ++i) {
            event_->speakers[i + 1] = records[i].first;
            event_->lines[i + 1] = records[i].second;
        }
    }
    // The twelve flags stand for slots 0 to 11 in order, so the last five enable slots 7 to 11.
    void EnableRightSlots() { event_->EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1); }
    // The speaker number in each slot, from slot 0 to slot 11, with 0 for an empty one. Comparing
    // the whole list also catches a portrait that turns up in a slot it should not be in.
    std::vector<int> SlotIds() const {
        std::vector<int> ids;
        for (const PortraitSlot& p : event_->portraits)
            ids.push_back(p.id);
        return ids;
    }
    // Writes the trigger state directly, without any real input. The value stands until the next
    // call, so a test that calls this once keeps OK pressed through all the steps it runs
    // afterwards.
    void PressOk(bool down) { sys_->triggered[0] = down ? 1 : 0; }

    // Members are destroyed from the last to the first, so even without TearDown the event would
    // go before the manager and the manager before the party.
    std::unique_ptr<CParty> party_;
    std::unique_ptr<CEventManager> manager_;
    std::unique_ptr<CEvent> event_;
};

// ---------------------------------------------------------------------------------------------------------------
// LoadText over files

class EventTextFiles : public EventToolkit {
protected:
    // A member is built before SetUp runs, so the directory is in place before a test writes its
    // first relative path.
    testsupport::ScopedWorkDir dir_{"event-toolkit-text"};
};

// The number is padded to five digits, so 123 is read from 00123.tsv. In English the EN folder is
// tried first and JP second. 123 exists only in JP, 124 in both and 125 in neither.
TEST_F(EventTextFiles, EnglishFallsBackToJapaneseAndBothMissingLeaveEmptyNarration) {
    testsupport::WriteBytes("Content/txt1/JP/Event/00123.tsv", AsFile(u"Japanese\ttavel\t\r\n"));
    testsupport::WriteBytes("Content/txt1/EN/Event/00124.tsv", AsFile(u"English\tosmi\t\r\n"));
    testsupport::WriteBytes("Content/txt1/JP/Event/00124.tsv", AsFile(u"Japanese\tosmi\t\r\n"));
    sys_->language = LANG_ENGLISH;
    event_->LoadText(123);
    EXPECT_EQ(event_->Line(1), u"Japanese");
    event_->LoadText(124);
    EXPECT_EQ(event_->Line(1), u"English");
    EXPECT_EQ(event_->Line(999), u"English");
    event_->LoadText(125);
    ASSERT_EQ(event_->lines.size(), 1000u);
    EXPECT_EQ(event_->Line(1), u"");
    EXPECT_EQ(event_->speakers[1], 0);
    // The empty text left by a missing file is narration shorter than two characters, so ShowLine
    // refuses it and returns -1 instead of opening an empty window.
    EXPECT_EQ(event_->ShowLine(1), -1);
    // The language is looked up at each load, so the same event object reads the other folder
    // after the change.
    sys_->language = LANG_JAPANESE;
    event_->LoadText(124);
    EXPECT_EQ(event_->Line(1), u"Japanese");
}

TEST_F(EventTextFiles, AnOversizedFileCountsAsMissingAndATruncatedOneKeepsWhatWasRead) {
    // Far beyond any real dialogue: the English file is refused and the Japanese one read instead.
    std::u16string huge = u"Huge\ttavel\t";
    huge.append(size_t{3} << 20, u' ');
    testsupport::WriteBytes("Content/txt1/EN/Event/00130.tsv", AsFile(huge));
    // Cut in the middle of its second record's keyword, and of a code unit.
    std::string cut = AsFile(u"Kept\tosmi\t\r\nCut\tdov");
    // One single byte, the low half of a code unit. The keyword then ends somewhere inside
    // "dovra", which is not in the table, so the record keeps its text and gets speaker 0.
    cut.push_back('r');
    testsupport::WriteBytes("Content/txt1/JP/Event/00130.tsv", cut);
    sys_->language = LANG_ENGLISH;
    event_->LoadText(130);
    EXPECT_EQ(event_->Line(1), u"Kept");
    EXPECT_EQ(event_->speakers[1], 2);
    EXPECT_EQ(event_->Line(2), u"Cut");
    EXPECT_EQ(event_->speakers[2], 0);
    // The cut record is still the last one read, so it fills the remaining lines as a whole one
    // would.
    EXPECT_EQ(event_->Line(999), u"Cut");
}

TEST_F(EventTextFiles, AFileThatIsThereButRefusedIsReportedOnceAMissingOneIsNot) {
    const std::string kEnglish = "Content/txt1/EN/Event/00140.tsv";
    // Each case puts something different at the path of the English file. The expected output is
    // compared as a whole, so an extra message fails the test just as a missing one does.
    const struct Case {
        const char* name;
        std::function<void()> setup;
        std::string reported;
    } cases[] = {
        {"missing", [] {}, ""},
        {"oversized",
         [&] { testsupport::WriteBytes(kEnglish, AsFile(u"Huge\ttavel\t" + std::u16string(size_t{3} << 20, u' '))); },
         "mirehold: cannot read " + kEnglish + " (unreadable or too large); using defaults\n"},
        {"a folder", [&] { std::filesystem::create_directories(kEnglish); },
         "mirehold: cannot read " + kEnglish + " (a folder, not a file); using defaults\n"},
    };
    testsupport::WriteBytes("Content/txt1/JP/Event/00140.tsv", AsFile(u"Japanese\ttavel\t\r\n"));
    sys_->language = LANG_ENGLISH;
    for (const Case& c : cases) {
        // Clears away what the case before left. The oversized file would otherwise still stand
        // where the next case wants to create a folder of the same name.
        std::filesystem::remove_all("Content/txt1/EN");
        c.setup();
        // Reports already made are remembered. Without forgetting them, a path reported in one
        // case would stay silent in the next.
        io::ForgetReports();
        testing::internal::CaptureStderr();
        // Two loads of the same file, while the expected text holds the message once: the second
        // load must not repeat it.
        for (int k = 0; k < 2; ++k)
            event_->LoadText(140);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.reported) << c.name;
        // The Japanese text stands in for the English one either way.
        EXPECT_EQ(event_->Line(1), u"Japanese") << c.name;
    }
}

TEST_F(EventTextFiles, LoadsOwnSpeakerPortraitsOnceAndReleasesOnlyThose) {
    testsupport::WriteBytes("Content/txt1/JP/Event/01025.tsv",
                            AsFile(u"a1\ttavel\t\r\na2\twenlo\t\r\na3\t202\t\r\na4\t0\t\r\na5\tDjadrine\t\r\n"
                                   u"a6\t0\t\r\na7\t0\t\r\na8\t0\t\r\na9\tDjadrine\t\r\n"));
    // Speaker 100's entry is noted before the load, because the test asks only that it stays as it
    // was, whatever it holds.
    const SpeakerPortrait wenlo = party_->speakerPortraits[100];
    // Speaker 202's portraits stand in the table already (another event loaded them): they are not ours.
    party_->speakerPortraits[202] = {MakeImage(), MakeImage()};
    // A copy of the handles to compare with later. The entry must survive both the load and the
    // end of the event.
    const SpeakerPortrait other = party_->speakerPortraits[202];
    event_->LoadText(1025);
    // The pictures are missing here: the load was tried and failed, which leaves -1.
    EXPECT_EQ(party_->speakerPortraits[201].standL, -1);
    EXPECT_EQ(party_->speakerPortraits[201].rectL, -1);
    EXPECT_EQ(party_->speakerPortraits[1].standL, 0);
    EXPECT_EQ(party_->speakerPortraits[100].standL, wenlo.standL);
    EXPECT_EQ(party_->speakerPortraits[202].standL, other.standL);

    // Destroying the event gives back what it loaded. Entry 201 goes from -1 to 0 even though no
    // picture ever arrived, while 202, which the event found filled, keeps its handles.
    event_.reset();
    EXPECT_EQ(party_->speakerPortraits[201].standL, 0);
    EXPECT_EQ(party_->speakerPortraits[201].rectL, 0);
    EXPECT_EQ(party_->speakerPortraits[202].standL, other.standL);
    EXPECT_EQ(party_->speakerPortraits[202].rectL, other.rectL);
    EXPECT_EQ(party_->speakerPortraits[100].standL, wenlo.standL);
}

// ---------------------------------------------------------------------------------------------------------------
// Portrait slots

TEST_F(EventToolkit, FiveSpeakersFillTheSlotsFromTheRightAndASixthReplacesTheOldest) {
    SetLines({{101, u"one"},
              {102, u"two"},
              {103, u"three"},
              {104, u"four"},
              {105, u"five"},
              {106, u"six"},
              {107, u"seven"}});
    EnableRightSlots();
    for (int line = 1; line <= 5; ++line)
        EXPECT_EQ(event_->ShowLine(line), 0);
    // The first speaker takes slot 11 and each new one the next enabled slot to the left, so 105
    // ends in slot 7. Slots 0 to 6 are not enabled and stay empty.
    EXPECT_EQ(SlotIds(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 105, 104, 103, 102, 101}));

    // Slots 11 and 10 have been shown equally long: the tie goes to the higher slot.
    event_->portraits[11].timer = event_->portraits[10].timer = 9;
    // A smaller timer marks slot 9 as shown for less time, so it must not be chosen while slots 11
    // and 10 stand at 9.
    event_->portraits[9].timer = 3;
    EXPECT_EQ(event_->ShowLine(6), 0);
    EXPECT_EQ(event_->portraits[11].id, 106);
    // The replaced speaker is kept in prevId, and the new one starts with its timer at 0.
    EXPECT_EQ(event_->portraits[11].prevId, 101);
    EXPECT_EQ(event_->portraits[11].timer, 0);
    // Slot 11 was just reset to 0, which leaves slot 10 with the highest timer. So 107 takes the
    // place of 102.
    EXPECT_EQ(event_->ShowLine(7), 0);
    EXPECT_EQ(event_->portraits[10].id, 107);
    EXPECT_EQ(event_->portraits[10].prevId, 102);

    // A speaker standing anywhere keeps its place, enabled slot or not.
    event_->SetPortrait(2, 103 + 50);
    // Speaker 153 stands in slot 2, which is not among the enabled ones. SetLines changes only the
    // texts, so the portraits from the lines before are still in place.
    SetLines({{153, u"again"}});
    const std::vector<int> before = SlotIds();
    EXPECT_EQ(event_->ShowLine(1), 0);
    EXPECT_EQ(SlotIds(), before);
}

// Showing a line and placing a portrait are separate results. With no slot enabled, or with a
// speaker such as 900 that takes none, ShowLine still succeeds and changes the current line, the
// text frame and the previous speaker.
TEST_F(EventToolkit, SlotlessSpeakersAndDisabledSlotsOnlyChangeTheWindow) {
    SetLines({{105, u"hello"}, {900, u"a voice"}, {130, u"hi"}});
    EXPECT_EQ(event_->ShowLine(1), 0); // no slot enabled
    EXPECT_EQ(SlotIds(), std::vector<int>(12, 0));
    EXPECT_EQ(event_->currentLine, 1);
    EnableRightSlots();
    // A value other than 0, so that the reset by the next ShowLine can be seen.
    event_->textFrame = 40;
    EXPECT_EQ(event_->ShowLine(2), 0);
    EXPECT_EQ(SlotIds(), std::vector<int>(12, 0));
    EXPECT_EQ(event_->currentLine, 2);
    EXPECT_EQ(event_->textFrame, 0);
    EXPECT_EQ(event_->previousSpeaker, 105);
    EXPECT_EQ(event_->ShowLine(3), 0);
    EXPECT_EQ(event_->previousSpeaker, 900);
    EXPECT_EQ(event_->portraits[11].id, 130);
}

TEST_F(EventToolkit, ShortNarrationAndLinesOutOfRangeAreSkipped) {
    SetLines({{3, u"Hello"}, {0, u"x"}, {3, u"x"}, {0, u"Two"}});
    EnableRightSlots();
    ASSERT_EQ(event_->ShowLine(1), 0);
    event_->textFrame = 7;
    for (int line : {2, -1, 1000, 5000}) {
        EXPECT_EQ(event_->ShowLine(line), -1) << line;
        EXPECT_EQ(event_->currentLine, 1);
        EXPECT_EQ(event_->textFrame, 7);
        EXPECT_EQ(event_->previousSpeaker, 0);
    }
    // One character spoken by someone is a line; narration of two characters is too.
    EXPECT_EQ(event_->ShowLine(3), 0);
    EXPECT_EQ(event_->previousSpeaker, 3);
    EXPECT_EQ(event_->ShowLine(4), 0);
    EXPECT_EQ(event_->currentLine, 4);
    // Narration never becomes the previous speaker.
    EXPECT_EQ(event_->ShowLine(3), 0);
    EXPECT_EQ(event_->previousSpeaker, 3);
    // Line 0 is never skipped: it closes the window, and the speaker of the line it replaces becomes the previous one.
    const std::vector<int> slots = SlotIds();
    // Both values are set to something else first, so the checks below can only pass if
    // ShowLine(0) wrote them. The line on show is 3, with speaker 3.
    event_->textFrame = 7;
    event_->previousSpeaker = 0;
    EXPECT_EQ(event_->ShowLine(0), 0);
    EXPECT_EQ(event_->currentLine, 0);
    EXPECT_EQ(event_->textFrame, 0);
    EXPECT_EQ(event_->previousSpeaker, 3);
    EXPECT_EQ(SlotIds(), slots);
}

// ---------------------------------------------------------------------------------------------------------------
// Steps

TEST_F(EventToolkit, StepDialogueWaitsFiveFramesAndAdvancesThroughItsRange) {
    // All lines are empty after this, and the loop below gives each a text of four characters,
    // since empty narration would be refused by ShowLine.
    SetLines({});
    for (int n = 1; n < EVENT_LINE_COUNT; ++n)
        event_->lines[n] = u"Line";
    struct Case {
        int step, last, increment, expected;
    };
    // At the last step of the range the increment is added: 130 + 10 = 140, 570 + 10000 = 10570
    // and 150 + 1 = 151. In the first case 120 lies below the last step 130, and the step goes on
    // to 130.
    for (const Case& c :
         {Case{120, 130, 10, 130}, Case{130, 130, 10, 140}, Case{570, 570, 10000, 10570}, Case{150, 150, 1, 151}}) {
        event_->step = c.step;
        // OK is held from the first frame on, so only the frame count can keep the step from
        // moving during frames 1 to 4.
        PressOk(true);
        for (int f = 1; f <= 4; ++f) {
            event_->frame = f;
            event_->StepDialogue(c.last, c.increment);
            EXPECT_EQ(event_->step, c.step);
        }
        EXPECT_EQ(event_->currentLine, c.step / 10);
        event_->frame = 5;
        event_->StepDialogue(c.last, c.increment);
        EXPECT_EQ(event_->step, c.expected);
        // The frame goes back to 0 so that the next step's wait of five frames starts afresh.
        EXPECT_EQ(event_->frame, 0);
    }
}

TEST_F(EventToolkit, StepNarrationWaitsTenFramesAndRestartsTheBannerTimer) {
    SetLines({});
    event_->step = 150;
    // Any value but 0 will do: it shows that the confirmed step resets the counter the banner runs
    // on.
    sys_->secondaryFrameCounter = 33;
    PressOk(true);
    event_->frame = 9;
    plat::ClearDrawLog();
    event_->StepNarration(150, 1, 10, 20, 30);
    EXPECT_EQ(event_->step, 150);
    // The banner stands at (180, 480): its band, in the given colour, from 75 above that line.
    const auto boxes = testsupport::LoggedOps("DrawBox");
    // The band is the second of the two boxes, hence index 1 below.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].ints[1], 480 - 75);
    EXPECT_EQ(boxes[1].ints[4], static_cast<int>(plat::GetColour(10, 20, 30)));
    EXPECT_EQ(boxes[1].blendParam, 200) << "the band of a banner at full opacity";
    event_->frame = 10;
    event_->StepNarration(150, 1, 10, 20, 30);
    EXPECT_EQ(event_->step, 151);
    EXPECT_EQ(event_->frame, 0);
    EXPECT_EQ(sys_->secondaryFrameCounter, 0);
}

TEST_F(EventToolkit, StepCaptionFadesInHoldsAtHalfUntilOkAndFadesOut) {
    const int font = MakeFont(26, 0, 0);
    SetLines({{0, u"x"}, {0, u"Caption"}});
    event_->step = 20;
    std::vector<int> alphas;
    // Counting the calls also bounds the loop: a caption that never ends stops at 200 and fails
    // the checks below.
    int calls = 0;
    // As a script runs it: one frame added per call, OK pressed on call 100 only.
    while (event_->step == 20 && calls < 200) {
        ++calls;
        ++event_->frame;
        PressOk(calls == 100);
        plat::ClearDrawLog();
        event_->StepCaption(960, 400, 0xFFFFFF, font, 20, 60, 10000);
        const auto strings = testsupport::LoggedOps("DrawString");
        // A call that draws no text is recorded as -1, so the entries stay in step with the calls:
        // entry k belongs to call k + 1.
        alphas.push_back(strings.empty() ? -1 : strings[0].blendParam);
        // While OK is not pressed, the frame is put back from 30 to 29 on each call. The caller's
        // next increment reaches the midpoint again, and so the caption waits there at full
        // opacity.
        if (calls >= 30 && calls < 100) {
            EXPECT_EQ(event_->frame, 29) << calls;
        }
    }
    EXPECT_EQ(alphas[0], 10);
    EXPECT_EQ(alphas[28], 255);
    EXPECT_EQ(alphas[29], 255); // the midpoint
    EXPECT_EQ(alphas[127], 10); // frame 59
    // The press on call 100 carries the frame past the midpoint to 31. Call 101 then stands on
    // frame 32, call 128 on 59 and call 129 on 60, the length of the caption, where the step moves
    // on by 10000.
    EXPECT_EQ(calls, 100 + 29);
    EXPECT_EQ(event_->step, 10020);
    EXPECT_EQ(event_->frame, 0);
}

TEST_F(EventToolkit, StepFlashCoversTheScreenAndClearsTheSceneAtHalf) {
    SetLines({{101, u"Hello"}});
    EnableRightSlots();
    event_->ShowLine(1);
    event_->step = 11;
    // One entry more than there are frames, so that the index is the frame number. Entry 0 is not
    // used.
    std::vector<int> params(121, -1);
    for (int f = 1; f <= 120; ++f) {
        event_->frame = f;
        plat::ClearDrawLog();
        event_->StepFlash(120, 12, 0, 1);
        const auto boxes = testsupport::LoggedOps("DrawBox");
        ASSERT_EQ(boxes.size(), 1u);
        params[f] = boxes[0].blendParam;
        EXPECT_EQ(boxes[0].blendMode, plat::kBlendAlpha) << "the mode the script passes";
        EXPECT_EQ(boxes[0].ints[2], 1920);
        EXPECT_EQ(boxes[0].ints[3], 1080);
        // The scene is still whole on frame 59 and gone on frame 60, half of 120. The box is
        // opaque from frame 43 to 77, so the change cannot be seen on the screen.
        if (f == 59) {
            EXPECT_EQ(event_->portraits[11].id, 101);
            EXPECT_EQ(event_->currentLine, 1);
        }
        if (f == 60) {
            EXPECT_EQ(SlotIds(), std::vector<int>(12, 0));
            EXPECT_EQ(event_->currentLine, 0);
        }
        if (f < 120) {
            EXPECT_EQ(event_->step, 11);
        }
    }
    // The opacity is six times the distance to the nearer end, held at 255. Frame 42 gives 252,
    // frame 43 would give 258 and is cut to 255; frame 77 is 43 frames from the end and also cut,
    // frame 78 gives 42 * 6 = 252.
    EXPECT_EQ(params[1], 6);
    EXPECT_EQ(params[42], 252);
    EXPECT_EQ(params[43], 255);
    EXPECT_EQ(params[77], 255);
    EXPECT_EQ(params[78], 252);
    EXPECT_EQ(event_->step, 12);
    EXPECT_EQ(event_->frame, 0);
}

// A confirmed dialogue or narration line plays the selection sound as it moves the step on; an early press plays
// nothing, and a caption plays nothing at its midpoint or as it moves on.
class EventStepSounds : public EventToolkit {
protected:
    // The base set-up comes first, since the handle is stored in sys_. The steps play whatever
    // sound stands in the SE_SELECT entry, so a real one has to be loaded there before a test can
    // ask whether it is playing.
    void SetUp() override {
        EventToolkit::SetUp();
        testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
        sys_->seHandles[SE_SELECT] = plat::LoadSound("se.wav", 1);
    }
    void TearDown() override {
        plat::DeleteSound(sys_->seHandles[SE_SELECT]);
        // The entry is cleared along with the sound, so that the base tear-down, which follows,
        // does not find a handle that has been deleted.
        sys_->seHandles[SE_SELECT] = 0;
        EventToolkit::TearDown();
    }
    testsupport::ScopedWorkDir dir_{"event-toolkit-sounds"};
};

TEST_F(EventStepSounds, ConfirmedLinesPlayTheSelectionSoundAndCaptionsNone) {
    SetLines({{0, u"Line"}, {0, u"Line"}, {0, u"Line"}});
    const int font = MakeFont(26, 0, 0);
    // Each case runs a step function once, on the frame given, starting from step 20. The dialogue
    // and narration cases come in pairs one frame apart, on either side of the wait.
    const struct {
        const char* name;
        int frame;
        std::function<void()> run;
        int step;
        bool heard;
    } cases[] = {
        {"dialogue before frame 5", 4, [&] { event_->StepDialogue(20, 10); }, 20, false},
        {"dialogue", 5, [&] { event_->StepDialogue(20, 10); }, 30, true},
        {"narration before frame 10", 9, [&] { event_->StepNarration(20, 10, 1, 2, 3); }, 20, false},
        {"narration", 10, [&] { event_->StepNarration(20, 10, 1, 2, 3); }, 30, true},
        {"caption at its midpoint", 30, [&] { event_->StepCaption(960, 400, 0xFFFFFF, font, 20, 60, 10); }, 20, false},
        {"caption at its end", 60, [&] { event_->StepCaption(960, 400, 0xFFFFFF, font, 20, 60, 10); }, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        event_->step = 20;
        event_->frame = c.frame;
        // OK is pressed in each case, also in the silent ones, so silence comes from the frame or
        // the kind of step and not from a missing press.
        PressOk(true);
        // Stops what the case before may have started. Without this a sound still running would
        // count as heard in a case that plays nothing.
        plat::StopSound(sys_->seHandles[SE_SELECT]);
        c.run();
        EXPECT_EQ(event_->step, c.step);
        EXPECT_EQ(plat::IsSoundPlaying(sys_->seHandles[SE_SELECT]) == 1, c.heard);
    }
}

TEST_F(EventToolkit, StepFadeIsAnAdditiveBoxThatDimsBySlope) {
    event_->step = 55;
    for (int f = 1; f <= 60; ++f) {
        event_->frame = f;
        plat::ClearDrawLog();
        event_->StepFade(90, 60, 0xFFFFFF, 250, -16);
        const auto boxes = testsupport::LoggedOps("DrawBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].blendMode, plat::kBlendAdd);
        // The strength starts from 250 and changes by -16 for each frame: frame 15 gives 250 - 240
        // = 10, frame 16 would give -6 and is held at 0. The box is still drawn at strength 0,
        // until frame 60 moves the step to 90.
        EXPECT_EQ(boxes[0].blendParam, std::max(0, 250 - 16 * f)) << f;
        EXPECT_EQ(event_->step, f < 60 ? 55 : 90);
    }
    EXPECT_EQ(event_->frame, 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing

TEST_F(EventToolkit, BackdropOpensTheBandAfterTheCaptureAndClosesItAtTheEnding) {
    event_->images[EVENT_IMAGE_CAPTURE_BLUR] = MakeImage(64, 64);
    event_->images[EVENT_IMAGE_BACKGROUND] = MakeImage(1920, 1080);
    sys_->systemImages[IMG_GRADATION_W_DOWN] = MakeImage(8, 8);
    struct Case {
        int step, frame;
        int dim;                     // the dim layer's alpha
        int copyAlpha;               // -1: no blurred copy
        int bandTop, bandHeight;     // height -1: no band
        int shadowTop, shadowBottom; // -1: no shadow
        bool copied = true;          // false: nothing captured into the blurred copy yet
    };
    // In the opening the dim layer gains 3 a frame up to 128: frame 29 gives 87. From frame 30 the
    // blurred copy gains 8 a frame, so frame 50 gives 20 * 8 = 160, and the band reaches its full
    // 640 rows. At the ending the band's top sinks by 8 a frame: on frame 10 it is at 180 with 560
    // rows, so its lower edge stays at 740. The shadow is the 12 rows below that edge.
    const Case cases[] = {
        {0, 29, 87, -1, 0, -1, -1, -1},
        {0, 30, 90, 0, 100, 0, 100, 112}, // the band has no rows yet, its shadow starts at its top
        {0, 50, 128, 160, 100, 640, 740, 752},
        {10, 1, 128, 255, 100, 640, 740, 752},
        {10000, 10, 80, 155, 180, 560, 740, 752},
        // Past the opening before any capture (the prologue after its first battle): the blank copy, opaque and
        // screen-sized, still hides what lies beneath.
        {1, 1, 128, 255, 100, 640, 740, 752, false},
    };
    // The handle is kept here because one case empties the entry to stand for an event that has
    // captured nothing.
    const int captured = event_->images[EVENT_IMAGE_CAPTURE_BLUR];
    for (const Case& c : cases) {
        event_->step = c.step;
        event_->frame = c.frame;
        if (!c.copied) event_->images[EVENT_IMAGE_CAPTURE_BLUR] = 0;
        plat::ClearDrawLog();
        event_->DrawBackdrop(1);
        // In that case DrawBackdrop has put a blank image of its own into the entry. It is noted
        // here, and the captured one goes back before any check can leave the test early, so the
        // event keeps its image.
        const int blank = c.copied ? 0 : event_->images[EVENT_IMAGE_CAPTURE_BLUR];
        event_->images[EVENT_IMAGE_CAPTURE_BLUR] = captured;
        // Deletes the blank image at the end of the pass, whichever way the pass ends: by
        // continue, by a failed ASSERT or normally. It has to live that long, since its size is
        // read further down. In the other cases the handle is 0 and nothing is deleted.
        struct Owned {
            int image;
            ~Owned() {
                if (image != 0) plat::DeleteImage(image);
            }
        } const ownBlank{blank};
        const auto boxes = testsupport::LoggedOps("DrawBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].blendParam, c.dim) << c.step << ":" << c.frame;
        const auto copies = testsupport::LoggedOps("DrawGraph");
        const auto bands = testsupport::LoggedOps("DrawRectGraph");
        const auto shadows = testsupport::LoggedOps("DrawExtendGraph");
        // Before frame 30 of the opening only the dim layer is drawn, and the remaining columns of
        // the case have no meaning.
        if (c.copyAlpha < 0) {
            EXPECT_TRUE(copies.empty());
            EXPECT_TRUE(bands.empty());
            EXPECT_TRUE(shadows.empty());
            continue;
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].blendParam, c.copyAlpha);
        if (!c.copied) {
            int w = 0, h = 0;
            EXPECT_EQ(plat::GetImageSize(blank, &w, &h), 0);
            EXPECT_EQ(std::vector<int>({w, h}), std::vector<int>({1920, 1080}));
            EXPECT_EQ(copies[0].image, blank);
        }
        if (c.bandHeight > 0) {
            ASSERT_EQ(bands.size(), 1u);
            EXPECT_EQ(bands[0].ints[1], c.bandTop);
            EXPECT_EQ(bands[0].ints[3], c.bandTop); // the band shows the rows it covers
            EXPECT_EQ(bands[0].ints[5], c.bandHeight);
        } else {
            EXPECT_TRUE(bands.empty());
        }
        // The shadow is drawn even on the frame where the band has no rows, so its check stands
        // outside the branch above.
        ASSERT_EQ(shadows.size(), 1u);
        EXPECT_EQ(shadows[0].ints[1], c.shadowTop);
        EXPECT_EQ(shadows[0].ints[3], c.shadowBottom);
        EXPECT_EQ(shadows[0].r, 0);
    }
    // Mode 0 is the dim layer alone.
    plat::ClearDrawLog();
    event_->DrawBackdrop(0);
    EXPECT_EQ(plat::GetDrawLog().size(), 1u);
}

TEST_F(EventToolkit, PortraitsRestOnTheirColumnsAndTheSpeakerStandsOutWithItsShadow) {
    // Five speakers fill slots 11 down to 7, which puts the speaker of the last line in slot 7.
    SetLines({{101, u"a"}, {102, u"b"}, {103, u"c"}, {104, u"d"}, {105, u"e"}});
    for (int s = 101; s <= 105; ++s)
        party_->speakerPortraits[s].standL = MakeImage(40, 200);
    EnableRightSlots();
    for (int line = 1; line <= 5; ++line)
        event_->ShowLine(line);
    event_->step = 50;
    // Drawing is also what moves the portraits: each call counts the slot timers on. Twelve calls
    // bring them to their columns before the log is cleared and one frame is examined.
    for (int f = 0; f < 12; ++f)
        event_->DrawPortraits();
    plat::ClearDrawLog();
    event_->DrawPortraits();
    const auto draws = testsupport::LoggedOps("DrawRotaGraph");
    // All five portraits are drawn dimmed first, the speaker's included. Two more draws then put
    // the speaker's shadow and bright portrait over them, so it is never covered by a neighbour.
    ASSERT_EQ(draws.size(), 5u + 2u);
    // The columns are 360 apart. Entry 0 belongs to slot 6, so slot 7 rests at 240 and slot 11 at
    // 1680.
    const int columns[] = {-120, 240, 600, 960, 1320, 1680};
    for (int k = 0; k < 5; ++k) {
        const int slot = 7 + k;
        const int id = event_->portraits[slot].id;
        EXPECT_EQ(draws[k].ints[0], columns[slot - 6] + CParty::GetPortraitOffsetX(id)) << slot;
        // The position is the picture's centre. The test picture is 200 high, so a centre 100
        // above the lower screen edge sets it on that edge.
        EXPECT_EQ(draws[k].ints[1], 1080 - 100); // bottom edge on the screen's
        EXPECT_EQ(draws[k].r, 170);
        EXPECT_EQ(draws[k].blendParam, 255);
        EXPECT_EQ(draws[k].ints[3], 0); // not mirrored
    }
    // The speaker of line 5 stands in slot 7: a dark copy 20 pixels to the right, then the portrait itself.
    const int x7 = 240 + CParty::GetPortraitOffsetX(105);
    EXPECT_EQ(draws[5].ints[0], x7 + 20);
    EXPECT_EQ(draws[5].r, 0);
    EXPECT_EQ(draws[6].ints[0], x7);
    EXPECT_EQ(draws[6].r, 255);

    // A dismissed portrait fades out from the slot's start position while its timer restarts.
    event_->ReplacePortrait(103, 0);
    plat::ClearDrawLog();
    event_->DrawPortraits();
    const auto fading = testsupport::LoggedOps("DrawRotaGraph");
    ASSERT_GE(fading.size(), 3u);
    // Slots are drawn from 7 upward, so index 2 is slot 9. Its resting column is 960, and it
    // starts 120 to the left of that.
    EXPECT_EQ(fading[2].ints[0], 840 + CParty::GetPortraitOffsetX(103)); // slot 9 at its start position
    EXPECT_EQ(fading[2].blendParam, 255);
    // Replacing the portrait set the timer to 0 and the one draw since then counted it to 1.
    EXPECT_EQ(event_->portraits[9].timer, 1);

    // From the ending on, the standing portraits fade by 12 a frame of the step.
    event_->step = EVENT_STEP_ENDING;
    // The fade follows the event's frame and not the slot timers: frame 5 gives 255 - 60 = 195.
    event_->frame = 5;
    plat::ClearDrawLog();
    event_->DrawPortraits();
    const auto ending = testsupport::LoggedOps("DrawRotaGraph");
    ASSERT_GE(ending.size(), 1u);
    EXPECT_EQ(ending[0].blendParam, 255 - 12 * 5);
}

TEST_F(EventToolkit, TextWindowSlidesTheNameOnlyWhenTheSpeakerChangesAndLongTextsGrowUpward) {
    const int font = MakeFont(26, 0, 2);
    sys_->fonts[FONT_EDGE_26] = font;
    manager_->textWindowImage = MakeImage(1920, 320);
    sys_->systemImages[IMG_GRADATION_W_RIGHT] = MakeImage(8, 8);
    // A speaker's name is looked up in the party's text table under 10000 plus the speaker number.
    party_->text.Set(10000 + 150, u"Speaker Name");
    party_->speakerPortraits[150].rectL = MakeImage(100, 480);
    SetLines({{150, u"First"}, {0, u"Between"}, {150, u"Again"}, {0, u"1@2@3@4@5"}});

    // Finds where the name was drawn, or gives -1 if it was not. It reads the log as it stands at
    // the time of the call, so the log has to be cleared before the draw in question.
    const auto nameX = [&]() {
        for (const auto& e : testsupport::LoggedOps("DrawString"))
            if (e.text == u"Speaker Name") return e.ints[0];
        return -1;
    };
    event_->ShowLine(1);
    plat::ClearDrawLog();
    event_->DrawTextWindow(event_->currentLine);
    EXPECT_EQ(event_->textFrame, 1);
    // DrawTextWindow counts the text frame on before it draws, so the first draw is already at
    // time 1 of the slide. The name moves left over ten frames, by 80 pixels from 258 to 178.
    EXPECT_EQ(nameX(), 258 - CGameSystem::Tween(80, 10, TWEEN_EASE_OUT, 4.0, 1));
    const auto window = testsupport::LoggedOps("DrawGraph");
    ASSERT_EQ(window.size(), 2u); // the window base, then the icon
    EXPECT_EQ(window[0].ints[1], 760);
    EXPECT_EQ(window[0].blendParam, 230);
    EXPECT_EQ(window[1].ints[0], CGameSystem::Tween(80, 10, TWEEN_EASE_OUT, 4.0, 1) - 16);
    EXPECT_EQ(window[1].ints[1], 756);
    // The name plate at half strength, and the text sliding in from x 405.
    const auto plate = testsupport::LoggedOps("DrawExtendGraph");
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].blendParam, 128);
    int textX = -1;
    for (const auto& e : testsupport::LoggedOps("DrawString"))
        if (e.text == u"First") textX = e.ints[0];
    EXPECT_EQ(textX, 405 - CGameSystem::Tween(192, 10, TWEEN_EASE_OUT, 3.0, 1));

    event_->ShowLine(2);
    event_->ShowLine(3);
    plat::ClearDrawLog();
    event_->DrawTextWindow(event_->currentLine);
    EXPECT_EQ(nameX(), 178);

    // Five Japanese lines end at y 1072: the block starts its height above it.
    event_->ShowLine(4);
    plat::ClearDrawLog();
    event_->DrawTextWindow(event_->currentLine);
    // The expected height is measured with the same font and the same gap of 8, so the check holds
    // whatever the font's own height is.
    const int h = sys_->TextLinesHeight(font, 8, u"1@2@3@4@5");
    const auto lines = testsupport::LoggedOps("DrawString");
    // Five strings for the five rows and no sixth: narration draws no name.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].ints[1], 1072 - h);
    EXPECT_EQ(lines[0].blendParam, 25);
    EXPECT_EQ(testsupport::LoggedOps("DrawGraph")[0].r, 128); // narration dims the window

    // Line 0 draws nothing but the frame still counts.
    const int before = event_->textFrame;
    plat::ClearDrawLog();
    event_->DrawTextWindow(0);
    EXPECT_TRUE(plat::GetDrawLog().empty());
    EXPECT_EQ(event_->textFrame, before + 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Background numbers: each picture file gets a width of its own, so the loaded picture names the file it came from.

class EventBackgrounds : public EventToolkit {
protected:
    testsupport::ScopedWorkDir dir_{"event-backgrounds"};
};

TEST_F(EventBackgrounds, EachNumberPicksItsPicture) {
    // One row is enough, since only the width tells the pictures apart.
    auto write = [](const std::string& path, int width) {
        testsupport::WriteBytes(path, rendertest::PngBytes(width, 1, [](int, int) { return rendertest::Rgba{}; }));
    };
    char path[64];
    // The town pictures get widths 10 to 109 and the dungeon pictures 201 to 299. The ranges do
    // not meet, so a width names exactly one file.
    for (int k = 0; k <= 99; ++k) {
        std::snprintf(path, sizeof path, "Content/img1/Town/BackGround%d.png", k);
        write(path, 10 + k);
    }
    for (int d = 1; d <= 99; ++d) {
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/DungeonImage.png", d);
        write(path, 200 + d);
    }
    // The event gets a plain pointer to this local object, which is destroyed when the test body
    // ends, before TearDown runs.
    CDungeon dungeon(sys_.get());
    event_->dungeon = &dungeon;
    // Numbers 0 to 99 are town pictures. 100 means the picture of the current dungeon, so dungeon
    // 3 gives width 203, and dungeon 0 falls back to town picture 0. 101 to 199 name dungeon
    // number - 100 whatever the current one is: 101 in dungeon 4 gives 201. Numbers outside 0 to
    // 199 give town picture 0.
    const struct {
        int number, dungeonNo, width;
    } cases[] = {
        {0, 0, 10},    {5, 0, 15},    {9, 0, 19},     {10, 0, 20},   {95, 0, 105},  {99, 0, 109},
        {100, 1, 201}, {100, 3, 203}, {100, 10, 210}, {100, 0, 10},  {101, 4, 201}, {110, 0, 210},
        {199, 0, 299}, {200, 2, 10},  {-1, 2, 10},    {1000, 0, 10},
    };
    // Counted before the first load. After each load there must be exactly one image more than
    // this, which fails if a replaced background is left behind.
    const int64_t live = plat::GetStats().liveImages;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "number " << c.number << " in dungeon " << c.dungeonNo);
        dungeon.dungeonNo = c.dungeonNo;
        event_->LoadBackground(c.number);
        int w = 0, h = 0;
        EXPECT_EQ(plat::GetImageSize(event_->images[EVENT_IMAGE_BACKGROUND], &w, &h), 0);
        EXPECT_EQ(w, c.width);
        // The picture before it is released.
        EXPECT_EQ(plat::GetStats().liveImages, live + 1);
    }
    // Destroyed here and not in TearDown, because the event still points to the local dungeon.
    event_.reset();
}

} // namespace event_toolkit_test
