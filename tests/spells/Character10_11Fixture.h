// A battle for the spells of characters 10 and 11: a full spell table, every sound those spells play (one short MP3
// tone under each name), a caster of the character, and the checks of a spell's timeline (impact and end frames, the
// sounds of each frame, the waits).
#pragma once

#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace character10_11test {

// What a spell does frame by frame: sounds[f] the sound slots started on frame f, waits[f] {waits, total ms}.
struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds;
    std::map<int, std::pair<int, int>> waits;
};

// One wait of `ms` on each frame of first..last.
inline std::map<int, std::pair<int, int>> Waits(int first, int last, int ms) {
    std::map<int, std::pair<int, int>> waits;
    for (int f = first; f <= last; ++f)
        waits[f] = {1, ms};
    return waits;
}

class Character10_11Test : public spelltest::SpellGroupTest {
protected:
    // `sounds` are names under Content/se1/Spell/ with their extension.
    Character10_11Test(const char* dir, int character, std::span<const char* const> sounds)
        : SpellGroupTest(dir, sounds), character_(character) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(character_);
        Enemy(12);
        Act(0, character_, 12);
    }

    // The caster's character learns exactly these skills.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(character_, skills); }
    // A fresh action: no pending damage, no target flags, no popups.
    void ClearAction() {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->pendingDamage[slot] = 0;
            battle->targetFlags[slot] = 0;
        }
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }

    void ExpectTimeline(const Timeline& t) {
        SCOPED_TRACE(t.id);
        EXPECT_EQ(SpellClassOf(t.id), t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        std::map<int, std::pair<int, int>> waits;
        for (const auto& [f, w] : log.waits)
            waits[f] = {static_cast<int>(w.first), static_cast<int>(w.second)};
        EXPECT_EQ(log.sounds, t.sounds);
        EXPECT_EQ(waits, t.waits);
    }

    // The shake request after each listed frame (untouched: the frame left it alone).
    static constexpr int kUntouched = -7;
    void ExpectShakes(int id, const std::map<int, int>& expected) {
        SCOPED_TRACE(id);
        system->skipHitStop = 1;
        CSpell& s = Make(id);
        EXPECT_EQ(ShakesByFrame(s, expected, kUntouched), expected);
    }

    // The glows the light streams shed on `frame` of spell `id`, counted by their random draws: x and y within 200,
    // speed, divisor rand(10), direction within 800, its step within 100, rotation, its step, scale, divisor rand(5).
    int StreamGlowsOn(int id, int frame) {
        system->skipHitStop = 1;
        CSpell& s = Make(id);
        for (int f = 1; f < frame; ++f)
            s.Animate(f);
        plat::ArmRandLog(100000);
        s.Animate(frame);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        EXPECT_LT(plat::RandDrawCount(), 100000);
        constexpr int kAny = -1;
        constexpr int kPattern[] = {400, 400, kAny, 10, 1600, 200, 35999, 400, kAny, 5};
        constexpr size_t kLength = std::size(kPattern);
        int glows = 0;
        for (size_t i = 0; i + kLength <= log.size(); ++i) {
            bool match = true;
            for (size_t k = 0; k < kLength && match; ++k)
                match = kPattern[k] == kAny || log[i + k].bound == kPattern[k];
            if (!match) continue;
            ++glows;
            i += kLength - 1;
        }
        return glows;
    }

    int character_;
};

} // namespace character10_11test
