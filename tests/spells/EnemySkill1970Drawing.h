// The fixture the drawing tests of the enemy skills 1970-1999 share: an enemy actor against one member, a small
// picture under every image name the skills under test load (so every draw reaches the platform), and the draw
// operations of one frame by name.
#pragma once

#include "tests/spells/SpellGroupTest.h"

#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "spells/e1970_1999/EnemySkill1970Frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace spelltest {

class EnemySkill1970DrawingTest : public SpellGroupTest {
protected:
    EnemySkill1970DrawingTest(const char* workDir, std::span<const char* const> soundFiles, std::span<const int> ids)
        : SpellGroupTest(workDir, soundFiles), ids_(ids) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        Act(14, 7005, 0);
        const std::vector<uint8_t> pixels(8 * 8 * 4, 200);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), 8, 8, 8 * 4, true, true, &png));
        for (int id : ids_)
            for (const SpellFile& image : enemyskill1970::FindTiming(id)->images)
                testsupport::WriteBytes(std::string("Content/img1/Spell/") + image.name,
                                        std::string(png.begin(), png.end()));
    }

    // Draw operations of frame `frame` by name (frames before it run unlogged).
    static std::map<std::string, int> DrawsOn(CSpell& s, int frame) {
        for (int f = 1; f < frame; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(frame);
        plat::EnableDrawLog(false);
        std::map<std::string, int> ops;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            ++ops[e.op];
        plat::ClearDrawLog();
        return ops;
    }

    // The bounds of the random draws of frame `frame`, frames `from`..frame - 1 run unlogged first.
    static Bounds BoundsOn(CSpell& s, int frame, int from = 1) { return BoundsOf(RandDrawsOn(s, frame, from)); }

private:
    std::span<const int> ids_;
};

} // namespace spelltest
