// Character 22's slash flurry: nine slashes strike at random points around the target, each bursting into slash
// marks, debris and sparks; a white flash, a shake and a short pause on the last. Hit on frame 28, done from 60.
#include "spells/c21_22/Spells22.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/CGameSystem.h"

namespace spell00443 {

// A reference to the shared setup, not a copy: changing kTargetFlurry changes this spell as well.
constexpr const character22::Flurry& kFlurry = character22::kTargetFlurry;

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell) {}

    // The frame number alone drives the timeline. Loading comes first on frame 1, and new impacts
    // are spawned before UpdateFlurry so that they take their first step on the same frame.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) Load();
        if (f == 36) s_.PlaySound(2);
        // Plays on frames 6, 12 and so on to 36, six times; on frame 36 it sounds together with
        // sound 2.
        if (f >= 6 && f <= 36 && f % 6 == 0) s_.PlaySound(1);
        // Every third frame from 9 to 33 gives the nine slashes, offset within 540 pixels across
        // and 320 down, in hundredths of a pixel.
        if (f >= 9 && f <= 33 && f % 3 == 0) {
            const int64_t x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(54000);
            const int64_t y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(32000);
            character22::SpawnImpact(s_, kFlurry, x, y, 1000);
        }
        character22::UpdateFlurry(s_, kFlurry);
        s_.UpdateSmokeParticles(5000, 6000);
        s_.UpdateBurstParticles(6000, 8000);
        s_.UpdateGlowParticles(8000, 10000, 50, 50);
        if (f >= 36 && f <= 43) FillScreen(*s_.system, 0xFFFFFF, 2, static_cast<int>(80 - 10 * (f - 36)));
        // Holds 32 through frame 35, then falls from 24 on frame 36 to 2 on frame 47, and is 0
        // otherwise.
        s_.system->shakeRequest = f >= 8 && f <= 35 ? 32 : f >= 36 && f <= 47 ? static_cast<int>(96 - 2 * f) : 0;
        s_.HitStop(frame, 36, 39, 50);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {{0, "SRing01_PH.png"},  {1, "Blur01_BL.png"},   {10, "CLine01_PH.png"},
                                                {11, "Fog01_BL.png"},   {12, "Blur01_PH.png"},  {20, "CLine02_PH.png"},
                                                {21, "CLine02_BL.png"}, {22, "Blur01_PH.png"},  {30, "Slash01_PH.png"},
                                                {40, "Blur01_BL.png"},  {41, "Spark01_PH.png"}, {42, "Spark02_WH.png"}};
        static constexpr SpellFile kSounds[] = {{1, "slash002_3.mp3"}, {2, "slash002_2.mp3"}};
        LoadSpellFiles(s_, kImages, kSounds, kSpellImages, kSpellSounds);
    }

    CSpell& s_;
};

class CSpell_00443 final : public CSpell {
public:
    CSpell_00443(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    // The hit on frame 28 lands before the last two slashes, which appear on frames 30 and 33.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 28, 60); }
    void OnCast() override { character22::PreparedStrikeRule(*this); }
    void OnImpact() override {}
};

} // namespace spell00443

std::unique_ptr<CSpell> MakeSpell_00443(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00443::CSpell_00443>(spellId, param, battle);
}
