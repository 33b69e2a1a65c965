// Enemy skill 1750: green sparks rise from under the target while a white flash swells to the hit and fades; at
// impact one enemy of kind 102 is summoned.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "battle/CBattle.h"

namespace spell01750 {

// Each frame before 40 adds two glows, moves all live ones and then lays the flash over them. The
// flash is timed by fixed frame numbers inside SwellingFlash, so hitFrame has to stay at 20 for
// the peak to meet the impact. The battle changes in OnImpact alone; Animate just draws and plays
// sound.
constexpr SpellFile kImages[] = {{0, "Blur01_GR.png"}, {1, "Spark01_OL.png"}, {2, "Spark02_WH.png"}};
constexpr SpellFile kSounds[] = {{0, "summon002.mp3"}};

class CSpell_01750 final : public queuedskills::QueuedSkill {
public:
    using QueuedSkill::QueuedSkill;

    // Without a system it still reports timing through FrameResult but loads, spawns and draws
    // nothing.
    int Animate(int f) override {
        endFrame = 40;
        hitFrame = 20;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 40, 200);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            PlaySound(0);
        }
        // Spawning ends one frame before endFrame; glows already in flight are still moved by the
        // update below.
        if (f < 40)
            for (int i = 0; i < 2; ++i)
                SpawnGlow(*this, 8000, 10000,
                          {.x = int64_t{TargetCenterX()} * 100 + SpellRandSigned(24000),
                           .y = int64_t{TargetCenterY()} * 100 + 10000 + SpellRandSigned(8000),
                           .speed = 1000 + SpellRand(20000),
                           .speedDivisor = 125 + SpellRand(10),
                           .direction = -9000,
                           .directionStep = SpellRandSigned(120),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 60 + SpellRand(1940),
                           .scaleDivisor = 110 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        UpdateGlowParticles(8000, 10000, 50, 50);
        queuedskills::SwellingFlash(*this, f, false);
        return FrameResult(f);
    }
    void OnImpact() override {
        if (battle) queuedskills::SummonHelper(*battle);
    }
};

} // namespace spell01750

std::unique_ptr<CSpell> MakeSpell_01750(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01750::CSpell_01750>(spellId, param, battle);
}
