// Whole battles against the enemy classes of this suite, through the real frame loop on the sample content with the
// driver's autoplay: every line-up ends in victory, escape or defeat within its frame budget (no turn gets stuck),
// with the classes' own decisions, the elites' several actions, the escapes and the placeholder allies. And the
// sample content the kit writes for the roster: names, descriptions and images of every id.
#include "tests/battle/BattleFixture.h"
#include "tests/support/SampleGameTest.h"

#include "app/Game.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "spells/CSpell.h"
#include "title/SampleBattle.h"
#include "tools/headless/Autoplay.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFrameBudget = 20000;
constexpr int kDefeatMenuState = 20;

struct LineUp {
    std::vector<std::pair<int, int>> enemies; // {slot, enemy id}, variant 1
    uint32_t seed;
    int64_t hpOf101 = 0;               // a tougher enemy 101 (its HP), so that slower allies beside it get their turns
    bool enemiesAct = true;            // false: the party may win before any enemy's turn (SPD 1)
    std::vector<int> partySkills = {}; // learned by character 1 before the battle
};

// Starts event battle 1028's set-up with the default party, then puts the line-up into the enemy slots.
class LineUpHooks : public app::FrameHooks {
public:
    explicit LineUpHooks(const LineUp& lineUp) : lineUp_(lineUp) {}

    void AfterSetup(app::World& world) override {
        sample::StartEventBattle(*world.system, 1028);
        CBattle& battle = *world.battle;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            battle.units[slot].reset();
        for (const auto& [slot, id] : lineUp_.enemies) {
            battle.SpawnEnemy(slot, id, 1);
            if (id == 101 && lineUp_.hpOf101 > 0)
                battle.units[slot]->hp = battle.units[slot]->stats[STAT_MAX_HP] = lineUp_.hpOf101;
        }
        plat::SeedRand(lineUp_.seed);
    }
    void BeforeFrame(int frame) override {
        (void)frame;
        uint8_t keys[256] = {};
        if (const app::World* world = app::CurrentWorld()) {
            // Kept learned through every recomputation of the record.
            CCharacter& first = *world->party->Character(1);
            for (int skill : lineUp_.partySkills)
                if (first.HasSkill(skill) == 0) first.AddLearnedSkill(skill);
            autoplay_.Decide(*world, keys);
        }
        plat::SetScriptedKeys(keys, 0);
    }
    bool StopAfter(int frame) override {
        const app::World* world = app::CurrentWorld();
        if (!world) return true;
        lastFrame = frame;
        scene = world->system->scene;
        state = world->battle->state;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            const CUnit* unit = world->battle->units[slot].get();
            if (!unit) continue;
            if (unit->turnCount > maxEnemyTurns) maxEnemyTurns = unit->turnCount;
            if (unit->unitId >= ENEMY_PLACEHOLDER_FIRST && unit->turnCount > maxPlaceholderTurns)
                maxPlaceholderTurns = unit->turnCount;
        }
        const CBattle& battle = *world->battle;
        const int actor = battle.actorSlot;
        if (battle.state == BATTLE_ACTION && battle.currentSpell && actor >= SLOT_ENEMY_FIRST &&
            actor < UNIT_SLOT_COUNT && battle.units[actor] && battle.units[actor]->unitId == 9999)
            summonSpells.insert(battle.currentSpell->spellId);
        over = scene != SCENE_BATTLE || state == kDefeatMenuState;
        return over || frame >= kFrameBudget;
    }

    bool over = false;
    int lastFrame = 0;
    int scene = -1;
    int state = -1;
    int maxEnemyTurns = 0;
    int maxPlaceholderTurns = 0;
    std::set<int> summonSpells; // the spells the summoned ally 9999 played

private:
    const LineUp& lineUp_;
    headless::Autoplay autoplay_;
};

class WholeBattleTest : public testsupport::SampleGameTest {};

// The lines of a UTF-16LE table with a byte-order mark and CR LF line ends.
std::vector<std::u16string> ReadTable(const fs::path& path) {
    const std::string bytes = testsupport::ReadBytes(path.string());
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8));
    if (!text.empty() && text[0] == u'\uFEFF') text.erase(0, 1);
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(WholeBattleTest, TheKitNamesDescribesAndDrawsEveryRosterId) {
    const int roster[] = {101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,  113,  201,  202,
                          203,  204,  205,  206,  301,  302,  5011, 5012, 5013, 5014, 5021, 5997, 5998, 5999, 6011,
                          6012, 6013, 6021, 6022, 7001, 7003, 7005, 7006, 7008, 7009, 7015, 9996, 9997, 9998, 9999};
    const fs::path content = testsupport::SampleContent();
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const std::vector<std::u16string> names = ReadTable(content / "txt1" / lang / "Enemy.tsv");
        const std::vector<std::u16string> about = ReadTable(content / "txt1" / lang / "EnemyDesc.tsv");
        ASSERT_EQ(names.size(), 9999u);
        ASSERT_EQ(about.size(), 9999u);
        for (int id : roster) {
            SCOPED_TRACE(id);
            const std::u16string& name = names[static_cast<size_t>(id - 1)];
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(name.find(u"Enemy"), std::u16string::npos) << "a placeholder name";
            EXPECT_EQ(name.find(u"エネミー"), std::u16string::npos) << "a placeholder name";
            // Long enough for the battle's detail view (20 characters).
            EXPECT_GE(about[static_cast<size_t>(id - 1)].size(), 20u);
        }
    }
    for (int id : roster) {
        char base[32];
        std::snprintf(base, sizeof base, "%05d", id);
        for (const char* suffix : {"", "T", "S"})
            EXPECT_TRUE(fs::exists(content / "img1/Enemy" / (std::string(base) + suffix + ".png"))) << base << suffix;
    }
    EXPECT_TRUE(fs::exists(content / "img1/Enemy/00206_2.png"));
}

TEST_F(WholeBattleTest, EveryLineUpEndsWithinItsBudget) {
    // clang-format off
    const LineUp lineUps[] = {
        {{{12, 102}, {13, 103}, {14, 104}, {15, 105}, {16, 106}}, 1},
        {{{13, 107}, {15, 112}}, 2},
        {{{12, 108}, {13, 102}, {14, 102}, {15, 102}}, 3},
        {{{13, 109}, {15, 105}}, 4},
        {{{12, 110}, {14, 111}, {16, 113}}, 5},
        {{{12, 201}, {13, 202}, {14, 203}, {15, 204}, {16, 205}}, 6},
        {{{14, 206}}, 7},
        {{{13, 301}, {15, 302}}, 8, 0, false},
        {{{12, 5011}, {13, 103}, {14, 5012}}, 9},
        {{{13, 5013}, {15, 5014}}, 10},
        {{{14, 5021}}, 11},
        {{{12, 5997}, {14, 5998}, {16, 5999}}, 12},
        {{{14, 6011}}, 13},
        {{{14, 6012}}, 14},
        {{{14, 6013}}, 15},
        {{{14, 6021}}, 16},
        {{{14, 6022}}, 17},
        {{{12, 9996}, {13, 9997}, {14, 101}, {15, 9998}, {16, 9999}}, 18, 3000},
    };
    // clang-format on
    for (const LineUp& lineUp : lineUps) {
        SCOPED_TRACE(testing::Message() << "line-up with enemy " << lineUp.enemies.front().second);
        LineUpHooks hooks(lineUp);
        ASSERT_EQ(app::RunGame(&hooks), 0);
        EXPECT_TRUE(hooks.over) << "still in battle state " << hooks.state << " after " << hooks.lastFrame << " frames";
        if (lineUp.enemiesAct) {
            EXPECT_GE(hooks.maxEnemyTurns, 1) << "no enemy took a turn";
        }
        if (lineUp.hpOf101 > 0) {
            EXPECT_GE(hooks.maxPlaceholderTurns, 1) << "no placeholder took a turn";
        }
    }
}

// The summoned ally 9999 fights beside the party with spells 357 and 359 when the party holds skills 2857 and 2856.
TEST_F(WholeBattleTest, TheSummonedAllyPlaysItsOwnSpells) {
    const LineUp lineUp{{{14, 101}, {16, 9999}}, 21, 20000, true, {2856, 2857}};
    LineUpHooks hooks(lineUp);
    ASSERT_EQ(app::RunGame(&hooks), 0);
    EXPECT_TRUE(hooks.over);
    EXPECT_GE(hooks.maxPlaceholderTurns, 1);
    EXPECT_TRUE(hooks.summonSpells.count(357) + hooks.summonSpells.count(359) >= 1)
        << "the ally never cast 357 or 359 in " << hooks.maxPlaceholderTurns << " turns";
    for (int id : hooks.summonSpells)
        EXPECT_TRUE(id == 357 || id == 359 || id == SPELL_DEFEND) << id;
}

} // namespace
