// Spell 409: the target's ATK and MAG trade places (buff 355 for two turns). A flat circle turns under the target
// while a moon grows above it, sparks spiral in and shed glows, fog drifts at its foot and rays close in.
//
// Records of 20 ints in the spell's work area:
//   1-199  fog (record 0 unused)    200-299  orbiting sparks    300-499  rays    8000-9999  glows
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c19_20/Character20.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace spell00409 {

constexpr int kEndFrame = 44, kHitFrame = 12;
// The four ranges must not overlap, since each is walked by its own update, which would read
// foreign records with the wrong field layout.
constexpr int kFogFirst = 1, kFogEnd = 200;
constexpr int kSparkFirst = 200, kSparkEnd = 300;
constexpr int kRayFirst = 300, kRayEnd = 500;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Run draws the glows, circle and moon from the back to the front, then spawns and updates the
// sparks, fog and rays. The glows are updated last, so those shed by the sparks in this frame are
// included.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        // The dim takes its length from the spell, so endFrame has to be set by the time Run is
        // called.
        s_.DrawScreenDim(f, s_.endFrame, 210);
        if (f == 1) {
            static constexpr SpellFile kImages[] = {
                {0, "Content/img1/Spell/YinyangCircle01_GR.png"}, {1, "Content/img1/Spell/Blur01_GR.png"},
                {2, "Content/img1/Spell/Ball01_OL.png"},          {3, "Content/img1/Spell/Fog01_OL.png"},
                {4, "Content/img1/Spell/CLine01_OL.png"},         {10, "Content/img1/Spell/Blur01_GR.png"},
                {11, "Content/img1/Spell/Spark01_OL.png"},        {12, "Content/img1/Spell/Spark02_WH.png"},
                {20, "Content/img1/Spell/Moon01_GR.png"},
            };
            static constexpr SpellFile kSounds[] = {
                {0, "Content/se1/Spell/buff006.mp3"},
                {1, "Content/se1/Spell/fire001.ogg"},
            };
            LoadImageFiles(s_, kImages);
            LoadSoundFiles(s_, kSounds);
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        const int64_t g = f;
        // The wide glow peaks at 120 in frame 10 and is gone at 30. The tighter glow and the moon
        // peak at 255 and fade by 6 and 10 a frame, so the moon is at 5 in frame 35 while the glow
        // is still at 51 in frame 44.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * g : 120 - 6 * (g - 10));
        Above(1, 6.0);
        Circle(f);
        // Circle sets a blend of its own, so the blend must be set again here.
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * g : 255 - 6 * (g - 10));
        Above(1, 4.0);
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * g : 255 - 10 * (g - 10));
        Above(20, 0.4 + 0.004 * f);
        // One spark a frame up to 23, beside 69 calls for fog and 114 for rays. At one record a
        // call, each range has room even if no record is given back.
        if (f < 24) gatheringorbs::SpawnOrb(s_, kSparkFirst, kSparkEnd, CentreX(), CentreY(), 24000);
        gatheringorbs::UpdateOrbs(s_, kSparkFirst, kSparkEnd, kGlowFirst, kGlowEnd);
        if (f >= 1 && f <= 23)
            for (int i = 0; i < 3; ++i)
                gatheringorbs::SpawnFog(s_, kFogFirst, kFogEnd, int64_t{s_.TargetX()} + 80, int64_t{s_.TargetY()} - 20,
                                        gatheringorbs::kFogPuffRanges);
        gatheringorbs::UpdateFog(s_, kFogFirst, kFogEnd);
        if (f < 20)
            for (int i = 0; i < 6; ++i)
                converginglines::SpawnRay(s_, kRayFirst, kRayEnd, CentreX(), CentreY(), 4);
        converginglines::UpdateRays(s_, kRayFirst, kRayEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // The decay starts at 32 - 24 = 8, the level held until then, so the shake runs out
        // without a jump, down to 1 at frame 31.
        sys_.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? 32 - f : 0;
    }

private:
    // The point above the target that the moon, the glow and the sparks gather on.
    int64_t CentreX() const { return s_.TargetX(); }
    // Widened to 64 bits because Above multiplies it by 100.
    int64_t CentreY() const { return int64_t{s_.TargetY()} - 100; }

    void Above(int image, double scale) {
        DrawRotated(s_, SpellPixels(CentreX() * 100), SpellPixels(CentreY() * 100), scale, 0, image);
    }

    void Circle(int f) {
        const double k = 1.5 + 0.01 * f;
        // The 1200 degrees are three and a third turns over 40 frames, slowing towards the end.
        // The brightness below goes from 300 at frame 10 to 0 at frame 40, so the circle is gone
        // when it comes to rest.
        const double angle = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, f));
        sys_.BeginScreenBlend();
        BlendAdd(f < 10 ? 30 * int64_t{f} : 300 - 10 * (int64_t{f} - 10));
        DrawTransformed(s_, s_.TargetX(), s_.TargetY() + 60, k, k / 3, angle, 0);
        // Closes the screen blend so that the glow and moon drawn next are not caught in it.
        sys_.EndScreenBlend();
    }

    CSpell& s_;
    CGameSystem& sys_;
};

// Both hooks are empty, so the class adds no rule at the cast or the impact; its only rule call is
// SetUpNumbers in the constructor.
class CSpell_00409 final : public CSpell {
public:
    CSpell_00409(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00409

std::unique_ptr<CSpell> MakeSpell_00409(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00409::CSpell_00409>(spellId, param, battle);
}
