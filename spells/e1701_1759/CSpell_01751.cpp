// Enemy skill 1751: red blood splats bloom over the target while the screen fades to black and back; at impact the
// target leaves without rewards and the user's reward bonus rises by 100.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "battle/CBattle.h"

namespace spell01751 {

constexpr SpellFile kImages[] = {{30, "Blood01_RE.png"}};
constexpr SpellFile kSounds[] = {{0, "down001_1.mp3"}, {1, "loar001.mp3"}, {2, "bash004.mp3"}};
// Splats in records 1000-1099, appearing over and a little above the target's centre; they do not move.
constexpr queuedskills::SplatStyle kSplat = {
    .spread = 24000, .yOffset = -8000, .speed = 0, .speedRand = 0, .scale = 200, .scaleRand = 1000, .angleStepRand = 0};

class CSpell_01751 final : public queuedskills::QueuedSkill {
public:
    using QueuedSkill::QueuedSkill;

    int Animate(int f) override {
        endFrame = 40;
        hitFrame = 20;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 40, 200);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            for (int slot = 0; slot < 3; ++slot)
                PlaySound(slot);
        }
        if (f >= 4 && f < 16)
            for (int i = 0; i < 2; ++i)
                queuedskills::SpawnSplat(*this, 1000, 1100, kSplat);
        if (f <= 20) queuedskills::UpdateSplats(*this, 1000, 1100);
        queuedskills::SwellingFlash(*this, f, true);
        return FrameResult(f);
    }
    void OnImpact() override {
        if (battle) queuedskills::SendTargetAway(*battle);
    }
};

} // namespace spell01751

std::unique_ptr<CSpell> MakeSpell_01751(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01751::CSpell_01751>(spellId, param, battle);
}
