// Character 22's second hastening: a flattened clock face, two gears and three rings turn above the target's row,
// and orbs, fog and lines of light converge on a point above it; every unit hit takes one more turn into its count,
// and a learned skill may give the actor TP. Hit on 24, done from 64.
#include "spells/c21_22/Spells22.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace spell00449 {

using targetlayers::Ramp;

constexpr int kSkillTp = 3178;

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        const double fr = static_cast<double>(f);
        s_.DrawScreenDim(frame, 64, 210);
        if (f == 1) {
            Load();
            for (int slot : {0, 1, 2, 3})
                s_.PlaySound(slot);
        }
        const int x = s_.ScreenCenterX();
        SpellBlend(plat::kBlendAdd, Ramp(frame, 12, 180, 6));
        sys_.DrawRotatedImage(x, s_.TargetBaseY() + 40, 6.0, 0, s_.Image(1), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, Ramp(frame, 30, 360, 6));
        Flat(1.2 + 0.01 * fr, Turn(f, 1200.0, 60, 3.0), 0);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, Ramp(frame, 30, 360, 6));
        Flat(1.5 + 0.02 * fr, -Turn(f, 1200.0, 60, 4.0), 20);
        Flat(1.8 + 0.03 * fr, Turn(f, 1200.0, 60, 4.0), 20);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, Ramp(frame, 30, 780, 18));
        const struct {
            double base, perFrame, target;
            int duration;
            double sign;
        } rings[] = {{1.5, 0.02, 360.0, 50, -1}, {1.8, 0.03, 300.0, 50, 1}, {2.4, 0.04, 200.0, 50, -1}};
        for (const auto& ring : rings) {
            const double s = ring.base + ring.perFrame * fr;
            sys_.DrawRotatedImageXY(x, s_.TargetBaseY() + 40, s, s / 3, ring.sign * Turn(f, ring.target, 50, 2.0),
                                    s_.Image(22), 1);
        }
        SpellBlend(plat::kBlendAdd, Ramp(frame, 25, 315, 6));
        sys_.DrawRotatedImage(x, s_.TargetBaseY(), 4.0, 0, s_.Image(1), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        for (int i = 0; f <= 26 && i < 2; ++i)
            character22::SpawnOrb(s_, {x, int64_t{s_.TargetBaseY()} - 80, 24000, 72000, 100, 2400, 94});
        character22::UpdateOrbs(s_);
        for (int i = 0; f <= 39 && i < 3; ++i) {
            const int64_t fx = (int64_t{x} + SpellRandSigned(80)) * 100;
            const int64_t fy = (int64_t{s_.TargetBaseY()} - 80 + SpellRandSigned(80)) * 100;
            character22::SpawnFog(s_, fx, fy);
        }
        character22::UpdateFog(s_);
        if (f <= 33) character22::SpawnConvergingLines(s_, x, s_.TargetBaseY() - 80, 8);
        character22::UpdateConvergingLines(s_);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        sys_.shakeRequest = f <= 23 ? 8 : f <= 31 ? static_cast<int>(32 - f) : 0;
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {{22, "Ring02_BL.png"}};
        static constexpr SpellFile kSounds[] = {
            {0, "zp_pel_001_1.mp3"}, {1, "00021_1.ogg"}, {2, "00021_2.ogg"}, {3, "00026_4.ogg"}};
        // The gathering set holds the lower slots, so it loads before the rings of slot 22.
        character22::LoadGatheringImages(s_);
        LoadSpellFiles(s_, kImages, kSounds, kSpellImages, kSpellSounds);
    }
    // An eased turn in radians.
    static double Turn(int64_t f, double degrees, int duration, double exponent) {
        return Degrees(CGameSystem::TweenReal(degrees, duration, TWEEN_EASE_OUT, exponent,
                                              static_cast<int>(std::min<int64_t>(f, 1000000))));
    }
    // Turned first, then squashed to a third of its height, above the target's row.
    void Flat(double scale, double radians, int image) {
        DrawTransformed(s_, s_.ScreenCenterX(), s_.TargetBaseY() + 40, scale, scale / 3, radians, image);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00449 final : public CSpell {
public:
    CSpell_00449(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 24, 64); }
    void OnCast() override {}
    void OnImpact() override {
        CUnit* actor = ActorUnit();
        // Without the skill no number is drawn.
        if (actor && ActorSlotHasSkill(kSkillTp) && SpellRand(99) < 50) {
            actor->tp = std::min(AddSaturate64(actor->tp, 1), actor->stats[STAT_MAX_TP]);
            ActorSkillPopup(kSkillTp, PopupColour::Cyan, u"%s %s");
        }
        character22::RaiseTurnCountsOfHits(*this);
    }
};

} // namespace spell00449

std::unique_ptr<CSpell> MakeSpell_00449(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00449::CSpell_00449>(spellId, param, battle);
}
