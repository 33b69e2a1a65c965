// Character 22's hastening: a clock face turns at the target's centre under two counter-turning gears, and orbs,
// fog and lines of light converge on it; every unit hit takes one more turn into its count. Hit on 12, done from 44.
#include "spells/c21_22/Spells22.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>
#include <iterator>

namespace spell00448 {

using targetlayers::Ramp;

// Layers are drawn from back to front: a wide glow, the clock, the gears in screen blending, a
// smaller glow, then the particles. All of them are centred on the target, and the particles last
// beyond their spawn frames in the spell's records.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        const double fr = static_cast<double>(f);
        s_.DrawScreenDim(frame, 44, 210);
        if (f == 1) {
            Load();
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        // One eased angle drives clock and gears: 1200 degrees, three and a third turns, over 40
        // frames, turned into radians for drawing.
        const double turn = Degrees(
            CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, static_cast<int>(std::min<int64_t>(f, 1000000))));
        SpellBlend(plat::kBlendAdd, Ramp(frame, 12, 180, 6));
        Draw(6.0, 0, 1);
        SpellBlend(plat::kBlendAdd, Ramp(frame, 30, 400, 10));
        Draw(0.6 + 0.005 * fr, turn, 0);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, Ramp(frame, 30, 400, 10));
        // The same angle with its sign reversed turns this gear against the clock and the larger
        // gear. Both grow at their own rate, to 1.35 and 1.7 by frame 40.
        Draw(0.75 + 0.015 * fr, -turn, 20);
        Draw(0.9 + 0.02 * fr, turn, 20);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, Ramp(frame, 25, 315, 6));
        Draw(4.0, 0, 1);
        // Ends the additive blending of the last glow, so that its strength does not carry over to
        // what follows.
        SpellBlend(plat::kBlendNone, 255);
        // The orb takes its centre in whole pixels, whereas the fog below takes hundredths.
        // Spawning stops by frame 23, which leaves the particles about twenty frames to finish.
        if (f <= 23)
            character22::SpawnOrb(s_, {s_.TargetCenterX(), s_.TargetCenterY(), 24000, 24000, 600, 1200, 96});
        character22::UpdateOrbs(s_);
        for (int i = 0; f <= 23 && i < 3; ++i) {
            // A point up to about 80 pixels to either side of the centre. Widening to 64 bits
            // first keeps the sum and the factor of 100 from overflowing.
            const int64_t x = (int64_t{s_.TargetCenterX()} + 80 - SpellRand(160)) * 100;
            const int64_t y = (int64_t{s_.TargetCenterY()} + 80 - SpellRand(160)) * 100;
            character22::SpawnFog(s_, x, y);
        }
        character22::UpdateFog(s_);
        if (f <= 19) character22::SpawnConvergingLines(s_, s_.TargetCenterX(), s_.TargetCenterY(), 6);
        character22::UpdateConvergingLines(s_);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        // The fade takes over at the same strength, 32 - 24 = 8, and reaches 1 on frame 31.
        sys_.shakeRequest = f <= 23 ? 8 : f <= 31 ? static_cast<int>(32 - f) : 0;
    }

private:
    void Load() {
        character22::LoadGatheringImages(s_);
        static constexpr SpellFile kSounds[] = {{0, "buff006.mp3"}, {1, "zp_pel_001.mp3"}};
        LoadSoundFiles(s_, kSounds, kSpellSounds);
    }
    // Centred on the target, taken afresh at each draw.
    void Draw(double scale, double radians, int image) {
        DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, radians, image);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00448 final : public CSpell {
public:
    CSpell_00448(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 12, 44); }
    void OnCast() override {}
    // The whole result of the spell lies here: the constructor adds no effect and the cast does
    // nothing.
    void OnImpact() override { character22::RaiseTurnCountsOfHits(*this); }
};

} // namespace spell00448

std::unique_ptr<CSpell> MakeSpell_00448(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00448::CSpell_00448>(spellId, param, battle);
}
