// Spell 408: a chance of instant death, stronger on lowered MND. Nine slashes cross the target, a white flash
// follows, a magic circle and a glow build up over it, and a last downward slash brings the impact with larger
// bursts, a strong shake and a face over the target.
//
// Its records are those of the slashes of Character20.h, and streaks in 1000-1199.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c19_20/Character20.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace spell00408 {

using namespace character20::slashcross;

// The final slash is spawned at 58, two frames before the hit, and the face, the impact sounds and
// the fading of the glow start on 60. Those frames are written as plain numbers in Run, so moving
// the hit means moving them too.
constexpr int kEndFrame = 96, kHitFrame = 60;
constexpr int kStreakFirst = 1000, kStreakEnd = 1200;
constexpr int kHeavyFrame = 50; // from here on the centres burst harder: only the final one is young enough
// Index of the record field that Centre divides by 15 and hands to EmitFromCentre.
constexpr int kCentreSize = 5;

// Run goes through three phases: nine scattered slashes up to frame 36, a build-up of circle, glow
// and streaks from 30 to 59, and the impact from 60. The order of the calls is also the order of
// the layers, so what is drawn later lies on top.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) Load();
        Sounds(f);
        const int64_t g = f;
        const int64_t cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f >= 30) {
            // The glow grows by 10 a frame to 290 at 59, jumps to 400 on the hit and is gone at
            // 80. The circles below share the rise but lose 40 a frame, so they are gone at 70.
            SpellBlend(plat::kBlendAdd, f <= 59 ? 10 * (g - 30) : 400 - 20 * (g - 60));
            Draw(cx, cy - 200, 4 + 0.01 * (f - 30), 0, 40);
            SpellBlend(plat::kBlendAdd, f <= 59 ? 10 * (g - 30) : 400 - 40 * (g - 60));
            // The outer circle stays three times the size of the inner one; both close in and
            // reach 0 at frame 63. They are drawn at a third of their width in height to look
            // flat, and turn against each other by 12 degrees a frame.
            const double c1 = 3.3 - 0.1 * (f - 30), c2 = 9.9 - 0.3 * (f - 30);
            const double turn = Degrees(12.0 * f);
            sys_.DrawTransformedImage(s_.TargetCenterX(), s_.TargetCenterY(), c1, c1 / 3, turn, s_.Image(51));
            sys_.DrawTransformedImage(s_.TargetCenterX(), s_.TargetCenterY(), c2, c2 / 3, -turn, s_.Image(51));
        }
        if (f >= 60) {
            // This larger additive face fades from 400 by 12 a frame, to 4 at 93. The plain one
            // drawn further down, over the slashes and streaks, is already at 0 in frame 80.
            SpellBlend(plat::kBlendAdd, 400 - 12 * (g - 60));
            Draw(cx, cy - 200, 2 + 0.0066 * (f - 40), 0, 50);
        }
        if (f >= 9 && f <= 33 && f % 3 == 0) {
            const int64_t x = cx * 100 + SpellRandSigned(44000);
            const int64_t y = cy * 100 + SpellRandSigned(32000);
            character20::SpawnSlashCentre(s_, x, y, SpellRand(35999), 1800);
        }
        // The final centre sits exactly on the target. Its angle 9000 is 90 degrees, straight down
        // on a screen whose y grows downwards, and its last argument is 4500 against 1800 for the
        // others.
        if (f == 58) character20::SpawnSlashCentre(s_, cx * 100, cy * 100, 9000, 4500);
        s_.ForEachLive(kCentreFirst, kCentreEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Centre(r, f); });
        character20::UpdateSlashes(s_, 7);
        // Integer division gives one streak a frame in 30-39, two in 40-49 and three in 50-59: 60
        // calls in all for a range of 200 records.
        if (f >= 30 && f <= 59)
            for (int i = 0; i < (f - 30) / 10 + 1; ++i)
                converginglines::SpawnRay(s_, kStreakFirst, kStreakEnd, cx, cy, 51);
        converginglines::UpdateRays(s_, kStreakFirst, kStreakEnd);
        if (f >= 60) {
            SpellBlend(plat::kBlendAlpha, 320 - 16 * (g - 60));
            Draw(cx, cy - 200, 1.0, 0, 50);
        }
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 66, 66);
        if (f >= 36 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 36));
        // Written in each frame, so the 0 that Shake returns between its stretches also stops the
        // shaking.
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, 12, 15, 35);
        s_.HitStop(f, 66, 70, 67);
    }

private:
    // The first shake ends by falling from 24 at frame 36 to 2 at 47. After a rest the impact
    // holds 60 from 58 to 63, then falls from 48 at 64 to 3 at 79.
    static int Shake(int f) {
        if (f >= 8 && f <= 35) return 32;
        if (f >= 36 && f <= 47) return 24 - 2 * (f - 36);
        if (f >= 58 && f <= 63) return 60;
        if (f >= 64 && f <= 79) return 3 * (80 - f);
        return 0;
    }

    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/SRing01_RE.png"},        {1, "Content/img1/Spell/Blur01_PU.png"},
            {2, "Content/img1/Spell/Blur01_RE.png"},         {10, "Content/img1/Spell/CLine01_RE.png"},
            {11, "Content/img1/Spell/Fog01_RE.png"},         {12, "Content/img1/Spell/Blur01_RE.png"},
            {20, "Content/img1/Spell/CLine02_RE.png"},       {21, "Content/img1/Spell/CLine02_RE.png"},
            {22, "Content/img1/Spell/Blur01_RE.png"},        {30, "Content/img1/Spell/Slash01_RE.png"},
            {40, "Content/img1/Spell/Blur01_RE.png"},        {41, "Content/img1/Spell/Spark01_PI.png"},
            {42, "Content/img1/Spell/Spark02_WH.png"},       {50, "Content/img1/Spell/Face01_PU.png"},
            {51, "Content/img1/Spell/MagicCircle04_RE.png"},
        };
        static constexpr SpellFile kSounds[] = {
            {1, "Content/se1/Spell/slash002.mp3"},   {2, "Content/se1/Spell/bomb001_1.mp3"},
            {3, "Content/se1/Spell/curse005.mp3"},   {4, "Content/se1/Spell/wind006.mp3"},
            {5, "Content/se1/Spell/charge002.mp3"},  {11, "Content/se1/Spell/slash002_2.mp3"},
            {12, "Content/se1/Spell/impact007.mp3"}, {13, "Content/se1/Spell/impact005.mp3"},
            {14, "Content/se1/Spell/down001.mp3"},
        };
        LoadImageFiles(s_, kImages);
        LoadSoundFiles(s_, kSounds);
    }

    void Sounds(int f) {
        if (f == 1)
            for (int slot : {2, 3, 4})
                s_.PlaySound(slot);
        // Plays at 6, 12, 18, 24, 30 and 36, so the last cut coincides with the charge sound of
        // slot 5.
        if (f >= 6 && f <= 36 && f % 6 == 0) s_.PlaySound(1);
        if (f == 36) s_.PlaySound(5);
        if (f == kHitFrame)
            for (int slot : {11, 12, 13, 14})
                s_.PlaySound(slot);
    }

    void Draw(int64_t x, int64_t y, double scale, double radians, int image) {
        DrawRotated(s_, SpellPixels(x * 100), SpellPixels(y * 100), scale, radians, image);
    }

    void Centre(SpellInt* r, int f) {
        const int64_t age = r[PARTICLE_AGE];
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        // For five frames a ring closes in, from scale 4.8 at age 1 to 0 at age 5, while the light
        // brightens. From age 6 a wide glow takes over, starting at 300 and reaching 0 at age 26.
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            Draw(x, y, 1.0, 0, 1);
            Draw(x, y, 0.5, 0, 1);
            SpellBlend(plat::kBlendAdd, 30 * age);
            Draw(x, y, 6 - 1.2 * static_cast<double>(age), 0, 0);
        } else {
            SpellBlend(plat::kBlendAdd, 300 - 15 * (age - 6));
            Draw(x, y, 3 + 0.1 * static_cast<double>(age - 10), 0, 2);
            Draw(x, y, 0.5, 0, 1);
        }
        const bool heavy = f >= kHeavyFrame;
        // A field value of 1800 gives 120 and one of 4500 gives 300. The heavy choice depends on
        // the frame and not on the centre, so a centre spawned later than frame 50 would burst
        // heavily as well.
        character20::EmitFromCentre(s_, r, SaturateInt(r[kCentreSize] / 15), heavy ? -24 : -32, heavy);
        ++r[PARTICLE_AGE];
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00408 final : public CSpell {
public:
    CSpell_00408(int spellId, int param, CBattle* battle) {
        // Bind has to run before SetUpNumbers, which sees only the spell and takes what it needs
        // from there.
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { character20::CastRule(*this); }
    void OnImpact() override { character20::ImpactRule(*this); }
};

} // namespace spell00408

std::unique_ptr<CSpell> MakeSpell_00408(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00408::CSpell_00408>(spellId, param, battle);
}
