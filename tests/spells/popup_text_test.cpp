// The popups the spells' rules show, one row per popup family: the spell, the skill that fires it, and the text drawn,
// built from the sample content's own skill names, buff names and Battle.tsv lines with the spacing of the rule.
#include "tests/spells/SpellGroupTest.h"
#include "tests/support/SampleGameTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Stage { Cast, Impact };
enum class Name { Skill, Buff };

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kCyan{175, 255, 255};

// What a row's rule finds when it runs: the actor's turn count and buffs, the target's buffs and pending damage, and a
// summon in enemy slot 13.
struct Setup {
    int turn = 0;
    std::vector<std::pair<int, int64_t>> actorBuffs = {}, targetBuffs = {};
    int64_t targetDamage = 0;
    bool summon = false;
};

// A popup: at a slot, in a colour, the name of a skill or buff, the text between, and a Battle.tsv line.
struct Shown {
    int slot;
    Rgb colour;
    Name name;
    int id;
    std::u16string_view between;
    int line;
};

struct Row {
    const char* what;
    int character, spellId;
    std::vector<int> skills;
    Setup setup;
    Stage stage;
    std::vector<Shown> shown;
};

constexpr int kActor = 0, kTarget = 12;

class PopupTextTest : public spelltest::SpellGroupTest {
protected:
    PopupTextTest() : SpellGroupTest("popup_text", {}) {}

    void SetUp() override {
        // The tables the texts come from, as the kit writes them; the battle and the skill table read them as usual.
        const fs::path kit = testsupport::SampleContent() / "txt1" / "JP";
        ASSERT_TRUE(fs::is_regular_file(kit / "Skill.tsv"))
            << "no sample content: ctest's kit_generate entry writes it";
        fs::create_directories("Content/txt1/JP");
        for (const char* name : {"Battle.tsv", "Buff.tsv", "Skill.tsv"})
            fs::copy_file(kit / name, fs::path("Content/txt1/JP") / name, fs::copy_options::overwrite_existing);
        SpellGroupTest::SetUp();
    }

    void Arrange(const Row& row) {
        battle->units[13].reset();
        Member(kActor, row.character)->turnCount = row.setup.turn;
        Enemy(kTarget);
        Act(kActor, row.character, kTarget);
        Teach(row.character, row.skills);
        for (const auto& [id, value] : row.setup.actorBuffs)
            SetBuff(kActor, id, value);
        for (const auto& [id, value] : row.setup.targetBuffs)
            SetBuff(kTarget, id, value);
        battle->pendingDamage[kTarget] = row.setup.targetDamage;
        if (row.setup.summon) Put(13, 9999);
    }
    std::u16string Text(const Shown& shown) const {
        const std::u16string& name =
            shown.name == Name::Skill ? battle->SkillName(shown.id) : battle->BuffName(shown.id);
        EXPECT_FALSE(name.empty()) << "no name for " << shown.id;
        return name + std::u16string(shown.between) + battle->texts.Get(shown.line);
    }
    // The texts the popups' drawing writes, in record order.
    std::vector<std::u16string> DrawnTexts() {
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        system->DrawPopupTexts();
        std::vector<std::u16string> texts;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawString") texts.push_back(e.text);
        plat::ClearDrawLog();
        plat::EnableDrawLog(false);
        return texts;
    }
};

TEST_F(PopupTextTest, EachRuleDrawsItsTextInItsOwnSpacing) {
    using enum Name;
    using enum Stage;
    const Row rows[] = {
        // Character 1's charge: the commands' cyan skill popups, spaced.
        {"12 charge", 1, 12, {3771}, {}, Impact, {{kActor, kCyan, Skill, 3771, u" ", 99}}},
        // Characters 6 to 10: white, unspaced; character 7's at the target.
        {"121 heat", 6, 121, {2361}, {.actorBuffs = {{305, 3}}}, Cast, {{kActor, kWhite, Skill, 2361, u"", 99}}},
        {"149 tailwind", 7, 149, {2427}, {.actorBuffs = {{309, 4}}}, Impact, {{kTarget, kWhite, Skill, 2427, u"", 99}}},
        {"161 mark", 8, 161, {2462}, {.actorBuffs = {{310, 1}}}, Cast, {{kActor, kWhite, Skill, 2462, u"", 99}}},
        {"181 ninth turn", 9, 181, {2505}, {.turn = 9}, Impact, {{kActor, kWhite, Skill, 2505, u"", 99}}},
        {"182 weakened target",
         9,
         182,
         {2517, 2518},
         {.targetBuffs = {{11, 600}, {44, -20}}},
         Impact,
         {{kActor, kWhite, Skill, 2517, u"", 99}, {kActor, kWhite, Skill, 2518, u"", 99}}},
        {"184 enemy under ailment 11",
         9,
         184,
         {2528},
         {.targetBuffs = {{11, 600}}},
         Cast,
         {{kActor, kWhite, Skill, 2528, u"", 99}}},
        {"201 heal", 10, 201, {2565}, {}, Impact, {{kActor, kWhite, Skill, 2565, u"", 99}}},
        // Character 11: the counter spent, its fixed count between.
        {"222 counter", 11, 222, {}, {}, Impact, {{kActor, kWhite, Buff, 330, u" 3 ", 97}}},
        // Character 12: white, spaced.
        {"241 third turn", 12, 241, {2663}, {}, Impact, {{kActor, kWhite, Skill, 2663, u" ", 99}}},
        {"244 odd turn", 12, 244, {2669}, {.turn = 1}, Cast, {{kActor, kWhite, Skill, 2669, u" ", 99}}},
        // Character 13: the gauge gained, its amount run into line 98.
        {"261 gauge", 13, 261, {2707}, {}, Impact, {{kActor, kCyan, Buff, 331, u" 12", 98}}},
        // Characters 15 to 24: cyan, spaced; character 16's second one over each front unit, 20's and 23's at the
        // target; character 17's counter gained, its amount run into line 98.
        {"301 charges", 15, 301, {2832}, {.actorBuffs = {{344, 4}}}, Cast, {{kActor, kCyan, Skill, 2832, u" ", 99}}},
        {"321 sacrifice",
         16,
         321,
         {2866, 2869},
         {.summon = true},
         Cast,
         {{kActor, kCyan, Skill, 2866, u" ", 99}, {kActor, kCyan, Skill, 2869, u" ", 99}}},
        {"341 mark", 17, 341, {}, {.actorBuffs = {{351, 1}}}, Cast, {{kActor, kCyan, Buff, 351, u" ", 99}}},
        {"341 counter", 17, 341, {2913}, {}, Impact, {{kActor, kCyan, Buff, 350, u" 1", 98}}},
        {"362 strike counter",
         18,
         362,
         {2967},
         {.actorBuffs = {{352, 10}}},
         Cast,
         {{kActor, kCyan, Skill, 2967, u" ", 99}}},
        {"387 turns", 19, 387, {3015}, {.turn = 5}, Cast, {{kActor, kCyan, Skill, 3015, u" ", 99}}},
        {"404 lowered DEF",
         20,
         404,
         {3064},
         {.targetBuffs = {{41, -20}}, .targetDamage = 100},
         Impact,
         {{kTarget, kCyan, Skill, 3064, u" ", 99}}},
        {"422 fifth turn", 21, 422, {3114}, {}, Cast, {{kActor, kCyan, Skill, 3114, u" ", 99}}},
        {"441 extra turn", 22, 441, {3181}, {}, Impact, {{kActor, kCyan, Skill, 3181, u" ", 99}}},
        {"442 even turn", 22, 442, {3179}, {}, Cast, {{kActor, kCyan, Skill, 3179, u" ", 99}}},
        {"461 exposure", 23, 461, {3216}, {.targetBuffs = {{81, 4}}}, Cast, {{kTarget, kCyan, Skill, 3216, u" ", 99}}},
        {"466 slowed target",
         23,
         466,
         {3229},
         {.targetBuffs = {{81, 24}, {44, -30}}, .targetDamage = 100},
         Impact,
         {{kTarget, kCyan, Skill, 3229, u" ", 99}}},
        {"486 no raised stat", 24, 486, {}, {}, Cast, {{kActor, kCyan, Skill, 3284, u" ", 99}}},

        // ---- characters 25-39

        // Characters 25 to 39: cyan, spaced, at the slot the rule names.
        {"661 poisoned target", 33, 661, {3710}, {.targetBuffs = {{10, 1}}}, Cast, {{kTarget, kCyan, Skill, 3710, u" ", 99}}},

        // ---- characters 40-48 and enemy skills

        // A mode that ends shows its buff's name and line 97, spaced; the stance that ends shows its value run into it.
        {"832 mode ends", 41, 832, {}, {.actorBuffs = {{421, 1}}}, Impact, {{kActor, kCyan, Buff, 421, u" ", 97}}},
        {"850 stance ends", 42, 850, {}, {.actorBuffs = {{429, 1}}}, Impact, {{kActor, kCyan, Buff, 429, u"1 ", 97}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Arrange(row);
        CSpell& s = Make(row.spellId);
        if (row.stage == Cast)
            s.OnCast();
        else
            s.OnImpact();

        std::vector<std::u16string> want;
        for (const Shown& shown : row.shown)
            want.push_back(Text(shown));
        EXPECT_EQ(Popups(), want);
        EXPECT_EQ(DrawnTexts(), want);
        size_t k = 0;
        for (const PopupText& popup : system->popupTexts) {
            if (popup.timer < 1 || k >= row.shown.size()) continue;
            const Shown& shown = row.shown[k++];
            EXPECT_EQ((Rgb{popup.red, popup.green, popup.blue}), shown.colour) << "popup " << k;
            EXPECT_EQ(popup.font, system->fonts[FONT_EDGE_26]) << "popup " << k;
            // A popup stands from 80 pixels left to 160 pixels right of its slot's point, and from 50 above it to 100
            // below it (an enemy slot's point lies near a party slot's x, never near its y).
            const int x = CGameSystem::SlotScreenX(shown.slot), y = CGameSystem::SlotScreenY(shown.slot);
            EXPECT_TRUE(popup.x >= x - 80 && popup.x <= x + 160) << "popup " << k << " at x " << popup.x;
            EXPECT_TRUE(popup.y >= y - 50 && popup.y <= y + 100) << "popup " << k << " at y " << popup.y;
        }
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

} // namespace
