// Enemy skill 1757: ice shards fly out over the target in a widening blue glow cloud; at impact the user raises its
// reward bonus by 100 and takes damage equal to its HP.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01757 {

using queuedskills::Cue;
// The tables feed AnimateShards through kStyle, and KnockOutSelf is handed over as the impact
// rule. Slot 30 has to hold the shard picture, because UpdateSplats draws that slot whatever the
// skill.
constexpr SpellFile kImages[] = {
    {0, "Blur01_BL.png"}, {1, "Spark01_CY.png"}, {2, "Spark02_WH.png"}, {30, "IceC01_CY.png"}};
constexpr SpellFile kSounds[] = {{0, "ice002_2.ogg"}, {1, "down001_1.mp3"}, {2, "impact001.mp3"}};
// Both impact sounds start at frame 16, four frames before the hit at 20.
constexpr Cue kCues[] = {{.slot = 0, .frame = 1}, {.slot = 1, .frame = 16}, {.slot = 2, .frame = 16}};
// Shards appear on frames 14-23, two each, so 20 in all. Each leaves at 6 to 66 pixels a frame and
// turns by up to 6.4 degrees a frame either way. The swelling flash is over after frame 39, so the
// last frames up to 45 show the dim and the remaining glows.
constexpr queuedskills::ShardStyle kStyle = {.endFrame = 45,
                                             .dimAlpha = 220,
                                             .images = kImages,
                                             .sounds = kSounds,
                                             .cues = kCues,
                                             .firstShardFrame = 14,
                                             .shard = {.spread = 20000,
                                                       .yOffset = 0,
                                                       .speed = 600,
                                                       .speedRand = 6000,
                                                       .scale = 40,
                                                       .scaleRand = 400,
                                                       .angleStepRand = 64}};

class CSpell_01757 final : public queuedskills::ShardSkill {
public:
    CSpell_01757(int spellId, int param, CBattle* battle)
        : ShardSkill(spellId, param, battle, kStyle, &queuedskills::KnockOutSelf) {}
};

} // namespace spell01757

std::unique_ptr<CSpell> MakeSpell_01757(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01757::CSpell_01757>(spellId, param, battle);
}
