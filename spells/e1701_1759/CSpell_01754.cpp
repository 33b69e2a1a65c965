// Enemy skill 1754: red splats bloom over the target in a widening red glow cloud; at impact the user is replaced
// in its slot by a new enemy of kind 5013.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "battle/CBattle.h"

namespace spell01754 {

using queuedskills::Cue;
// This skill is mostly data: kStyle describes the picture, ShardSkill takes it together with
// BecomeNewForm as the impact rule, and AnimateShards and ReplaceActor hold the shared code. The
// slot numbers matter, because the shared code draws glows with image 0 and splats with image 30.
constexpr SpellFile kImages[] = {
    {0, "Blur01_RE.png"}, {1, "Spark01_PI.png"}, {2, "Spark02_RE.png"}, {30, "Blood01_RE.png"}};
constexpr SpellFile kSounds[] = {{0, "loar001.mp3"},  {1, "diffusion002.mp3"}, {2, "slash002_4.mp3"},
                                 {3, "water002.mp3"}, {4, "down001_1.mp3"},    {5, "impact005.mp3"}};
// Four sounds start together at frame 12, eight frames ahead of the family's fixed hit frame 20.
constexpr Cue kCues[] = {{.slot = 0, .frame = 1},  {.slot = 1, .frame = 1},  {.slot = 2, .frame = 12},
                         {.slot = 3, .frame = 12}, {.slot = 4, .frame = 12}, {.slot = 5, .frame = 12}};
// With speed, speedRand and angleStepRand all zero the splats neither move nor turn; they grow and
// fade in place. Two a frame from frame 2 to 23 makes 44, within the 100 shard records.
constexpr queuedskills::ShardStyle kStyle = {.endFrame = 40,
                                             .dimAlpha = 200,
                                             .images = kImages,
                                             .sounds = kSounds,
                                             .cues = kCues,
                                             .firstShardFrame = 2,
                                             .shard = {.spread = 40000,
                                                       .yOffset = 0,
                                                       .speed = 0,
                                                       .speedRand = 0,
                                                       .scale = 200,
                                                       .scaleRand = 1000,
                                                       .angleStepRand = 0}};

constexpr int kNewForm = 5013;
// Fixes the enemy id, so that the two-argument ReplaceActor fits a callback that takes just the
// battle.
void BecomeNewForm(CBattle& battle) {
    queuedskills::ReplaceActor(battle, kNewForm);
}

class CSpell_01754 final : public queuedskills::ShardSkill {
public:
    CSpell_01754(int spellId, int param, CBattle* battle)
        : ShardSkill(spellId, param, battle, kStyle, &BecomeNewForm) {}
};

} // namespace spell01754

std::unique_ptr<CSpell> MakeSpell_01754(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01754::CSpell_01754>(spellId, param, battle);
}
