// What the enemy skills 1561 to 1587 share: their construction (no cut-in, the table row, for 1581 to 1587 one
// ailment), the member styles of the two burst timelines, and the classes that play a style.
#pragma once

#include "spells/CSpell.h"
#include "spells/EnemySkills.h"
#include "spells/e1561_1587/AilmentStrike.h"
#include "spells/e1561_1587/RadialBurst.h"
#include "system/GameConstants.h"

namespace e1561skills {

// The ailments among the effect entries: poison and death.
constexpr int BUFF_POISON = 10;
constexpr int BUFF_DEATH = 16;

// A member of 1561 to 1578: no cut-in, no effect of its own, nothing at cast or impact.
class BurstSkill : public CSpell {
public:
    BurstSkill(int spellId, int param, CBattle* battle, const radialburst::Style& style) : style_(style) {
        enemyskills::ConstructEnemySkill(*this, battle, spellId, param, false);
    }
    int Animate(int frame) override { return radialburst::Animate(*this, frame, style_); }
    void OnCast() override {}
    void OnImpact() override {}

private:
    const radialburst::Style& style_;
};

// A member of 1581 to 1587: no cut-in, one ailment entry {amount, 0, chance}, nothing at cast or impact.
class StrikeSkill : public CSpell {
public:
    StrikeSkill(int spellId, int param, CBattle* battle, const ailmentstrike::Style& style, int ailment, int amount,
                int chance)
        : style_(style) {
        enemyskills::ConstructEnemySkill(*this, battle, spellId, param, false);
        AddEffect(ailment, amount, 0, chance);
    }
    int Animate(int frame) override { return ailmentstrike::Animate(*this, frame, style_); }
    void OnCast() override {}
    void OnImpact() override {}

private:
    const ailmentstrike::Style& style_;
};

// The broad streaks of a member: blend, parameter, brightness (0xRRGGBB) and image slot.
struct BroadStreaks {
    int blend, param, bright, image;
};
inline constexpr BroadStreaks kBroadRed{.blend = 1, .param = 50, .bright = 0xC86464, .image = 4};
inline constexpr BroadStreaks kBroadBlue{.blend = 1, .param = 64, .bright = 0x6464C8, .image = 4};
inline constexpr BroadStreaks kBroadViolet{.blend = 1, .param = 50, .bright = 0x9664C8, .image = 0};
inline constexpr BroadStreaks kBroadGreen{.blend = 1, .param = 50, .bright = 0x46C88C, .image = 4};
inline constexpr BroadStreaks kBroadMagenta{.blend = 1, .param = 50, .bright = 0xA046A0, .image = 4};
inline constexpr BroadStreaks kBroadTeal{.blend = 1, .param = 50, .bright = 0x468C8C, .image = 4};
inline constexpr BroadStreaks kBroadPurple{.blend = 2, .param = 128, .bright = 0x8C46D2, .image = 4};
inline constexpr BroadStreaks kBroadSlate{.blend = 1, .param = 50, .bright = 0x468CA0, .image = 4};

// A member of 1561 to 1568: the plain burst.
constexpr radialburst::Style PlainBurst(std::span<const SpellFile> images, std::span<const SpellFile> sounds,
                                        std::span<const radialburst::Cue> cues, double glowScale,
                                        const BroadStreaks& broad, std::span<const radialburst::SparkLayer> sparkLayers,
                                        bool sparkShadow) {
    radialburst::Style s{};
    s.magic = false;
    s.dimAlpha = 200;
    s.images = images;
    s.sounds = sounds;
    s.cues = cues;
    s.sePercent = 100;
    s.glowScale = glowScale;
    s.broadBlend = broad.blend;
    s.broadParam = broad.param;
    s.broadBright = broad.bright;
    s.broadImage = broad.image;
    s.thinFirstFrame = 12;
    s.thinPerFrame = 12;
    s.thinWideRand = 0;
    s.sparkAttempts = 30;
    s.sparkLayers = sparkLayers;
    s.sparkShadow = sparkShadow;
    return s;
}

// The frame-20 sounds of the magic-circle members; most start slot 5 again on frame 40.
inline constexpr radialburst::Cue kMagicCues[] = {{.slot = 1, .frame = 20},
                                                  {.slot = 2, .frame = 20},
                                                  {.slot = 3, .frame = 20},
                                                  {.slot = 4, .frame = 20},
                                                  {.slot = 5, .frame = 20}};
inline constexpr radialburst::Cue kMagicCuesReplay[] = {{.slot = 1, .frame = 20}, {.slot = 2, .frame = 20},
                                                        {.slot = 3, .frame = 20}, {.slot = 4, .frame = 20},
                                                        {.slot = 5, .frame = 20}, {.slot = 5, .frame = 40}};
// A member of 1571 to 1578: the burst inside magic circles, with fog and a hit stop. `thinWideRand` 0 makes 12 thin
// streaks a frame from frame 12 and 30 spark attempts (1578's counts).
constexpr radialburst::Style MagicBurst(std::span<const SpellFile> images, std::span<const SpellFile> sounds,
                                        bool replay, int sePercent, const BroadStreaks& broad,
                                        std::span<const radialburst::SparkLayer> sparkLayers, bool sparkShadow,
                                        int ringsBase, int thinWideRand) {
    radialburst::Style s = PlainBurst(images, sounds, {}, 1.0, broad, sparkLayers, sparkShadow);
    s.magic = true;
    s.dimAlpha = 220;
    s.cues =
        replay ? std::span<const radialburst::Cue>(kMagicCuesReplay) : std::span<const radialburst::Cue>(kMagicCues);
    s.sePercent = sePercent;
    s.circleBase = 300;
    s.circleStep = 6;
    s.ringsBase = ringsBase;
    s.ringsTwice = false;
    if (thinWideRand > 0) {
        s.thinFirstFrame = 14;
        s.thinPerFrame = 18;
        s.thinWideRand = thinWideRand;
        s.sparkAttempts = 40;
    }
    return s;
}

// A member of 1581 to 1587 with the bright target glow (12 x f, then 480 - 20 x f), bright streak sparks (128, 255)
// and lines at 200, its afterglow drawn once.
constexpr ailmentstrike::Style BrightStrike(ailmentstrike::Extra extra, int endFrame, int dimAlpha,
                                            std::span<const SpellFile> images, std::span<const SpellFile> sounds,
                                            std::span<const ailmentstrike::Cue> cues) {
    return {.extra = extra,
            .endFrame = endFrame,
            .dimAlpha = dimAlpha,
            .images = images,
            .sounds = sounds,
            .cues = cues,
            .trailDivisor = 10,
            .streakScaleDivisorRand = 10,
            .streakScaleDivisorBase = 106,
            .streakHaloParam = 128,
            .streakSparkParam = 255,
            .streakShadow = false,
            .glowRise = 12,
            .glowRingBase = 480,
            .glowRingFall = 20,
            .afterglowTwice = false,
            .lineParam = 200,
            .sparkHaloParam = 128,
            .sparkShadow = false};
}
// A member with the soft target glow (8 x f, then 240 - 5 x f), soft streak sparks (80, 200) and lines at 128.
constexpr ailmentstrike::Style SoftStrike(ailmentstrike::Extra extra, int endFrame, std::span<const SpellFile> images,
                                          std::span<const SpellFile> sounds, std::span<const ailmentstrike::Cue> cues,
                                          bool afterglowTwice) {
    return {.extra = extra,
            .endFrame = endFrame,
            .dimAlpha = 200,
            .images = images,
            .sounds = sounds,
            .cues = cues,
            .trailDivisor = 10,
            .streakScaleDivisorRand = 10,
            .streakScaleDivisorBase = 106,
            .streakHaloParam = 80,
            .streakSparkParam = 200,
            .streakShadow = false,
            .glowRise = 8,
            .glowRingBase = 240,
            .glowRingFall = 5,
            .afterglowTwice = afterglowTwice,
            .lineParam = 128,
            .sparkHaloParam = 128,
            .sparkShadow = false};
}

} // namespace e1561skills
