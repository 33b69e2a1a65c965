// Spell 407: a chance of death on the units hit (element 7 in the actor's stances). An eye opens over the target
// while nine slashes cut across it from random directions, leaving afterimages and bursting into sparks and
// slash-shaped smoke; from frame 36 everything turns red, a larger eye opens and the screen flashes white.
//
// Its records are those of the slashes of Character20.h.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c19_20/Character20.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace spell00407 {

// Run never tests the hit frame, which only goes to RunAnimation; the hit at 28 falls while
// slashes are still being spawned, before the change to red at 36.
constexpr int kEndFrame = 60, kHitFrame = 28;
constexpr int kRedFrame = 36; // everything switches to its red images
using namespace character20::slashcross;

// Run plays one frame per call: centres appear around the target and emit, then the slashes,
// smoke, bursts and glows are updated from the record ranges of slashcross. What lasts from frame
// to frame lives in the spell's records, not in this object; red_ is worked out again from the
// frame number.
class Animation {
public:
    // Dereferences spell.system at once, so the spell needs its system before an animation is
    // built.
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        red_ = f >= kRedFrame;
        // Loading has to come before Sounds, which plays slots 2 and 3 in this same frame.
        if (f == 1) Load();
        Sounds(f);
        const int64_t g = f;
        if (f >= 10) {
            // The eye climbs by 10 a frame from 0 at frame 10 to 270 at 37, restarts at 255 in 38
            // and then loses 30 a frame, down to 15 at 46.
            SpellBlend(plat::kBlendAlpha, f <= 37 ? 10 * (g - 10) : 255 - 30 * (g - 38));
            for (int i = 0; i < 2; ++i)
                Draw(s_.TargetCenterX(), int64_t{s_.TargetCenterY()} - 120, 0.8 + 0.01 * (f - 10), 0, 50);
        }
        if (red_) {
            // Starts at 400 and loses 20 a frame, so the larger eye is still at 260 in frame 43
            // and reaches 0 at 56.
            SpellBlend(plat::kBlendAlpha, 400 - 20 * (g - 36));
            Draw(s_.TargetCenterX(), int64_t{s_.TargetCenterY()} - 160, 1.66 + 0.01 * (f - 10), 0, 50);
        }
        // Frames 9, 12 and so on up to 33 give the nine centres.
        if (f >= 9 && f <= 33 && f % 3 == 0) SpawnCentre();
        s_.ForEachLive(kCentreFirst, kCentreEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Centre(r); });
        character20::UpdateSlashes(s_, red_ ? 11 : 7);
        // Repeated on each red frame so that particles born before the change turn red too. It
        // must stay after the centres and slashes have run and before the three updates below, or
        // records new in this frame would keep their old image for one frame.
        if (red_) {
            s_.ForEachLive(kSmokeFirst, kSmokeEnd, SPELL_PARTICLE_INTS, [](SpellInt* r) { r[smoke::kImage] = 31; });
            s_.ForEachLive(kBurstFirst, kBurstEnd, SPELL_PARTICLE_INTS,
                           [](SpellInt* r) { r[burst::spark::kImage] = 23; });
            s_.ForEachLive(kGlowFirst, kGlowEnd, SPELL_PARTICLE_INTS, [](SpellInt* r) { r[glow::kImage] = 43; });
        }
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        if (f >= 36 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 36));
        // Holds 32, drops to 24 at frame 36 and loses 2 a frame down to 2 at 47. The 0 written in
        // other frames is what ends the shake.
        sys_.shakeRequest = f >= 8 && f <= 35 ? 32 : f >= 36 && f <= 47 ? 96 - 2 * f : 0;
        s_.HitStop(f, 36, 39, 50);
    }

private:
    void Load() {
        // The red images sit at a fixed distance from their counterparts: 0-2 become 3-5, 10-13
        // become 14-17, 20-22 become 23-25, 30 becomes 31 and 40-42 become 43-45. Run relies on
        // slots 23, 31 and 43.
        static constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/SRing01_OL.png"},  {1, "Content/img1/Spell/Blur01_GR.png"},
            {2, "Content/img1/Spell/Blur01_OL.png"},   {3, "Content/img1/Spell/SRing01_RE.png"},
            {4, "Content/img1/Spell/Blur01_PU.png"},   {5, "Content/img1/Spell/Blur01_RE.png"},
            {10, "Content/img1/Spell/CLine01_OL.png"}, {11, "Content/img1/Spell/Fog01_GR.png"},
            {12, "Content/img1/Spell/Blur01_OL.png"},  {13, "Content/img1/Spell/SRing02Big_OL.png"},
            {14, "Content/img1/Spell/CLine01_RE.png"}, {15, "Content/img1/Spell/Fog01_RE.png"},
            {16, "Content/img1/Spell/Blur01_RE.png"},  {17, "Content/img1/Spell/SRing02Big_RE.png"},
            {20, "Content/img1/Spell/CLine02_OL.png"}, {21, "Content/img1/Spell/CLine02_GR.png"},
            {22, "Content/img1/Spell/Blur01_OL.png"},  {23, "Content/img1/Spell/CLine02_RE.png"},
            {24, "Content/img1/Spell/CLine02_RE.png"}, {25, "Content/img1/Spell/Blur01_RE.png"},
            {30, "Content/img1/Spell/Slash01_OL.png"}, {31, "Content/img1/Spell/Slash01_RE.png"},
            {40, "Content/img1/Spell/Blur01_GR.png"},  {41, "Content/img1/Spell/Spark01_OL.png"},
            {42, "Content/img1/Spell/Spark02_WH.png"}, {43, "Content/img1/Spell/Blur01_RE.png"},
            {44, "Content/img1/Spell/Spark01_PI.png"}, {45, "Content/img1/Spell/Spark02_WH.png"},
            {50, "Content/img1/Spell/Eye03_RE.png"},
        };
        static constexpr SpellFile kSounds[] = {
            {1, "Content/se1/Spell/slash002_1.mp3"}, {2, "Content/se1/Spell/bomb001_1.mp3"},
            {3, "Content/se1/Spell/curse005.mp3"},   {11, "Content/se1/Spell/slash002.mp3"},
            {12, "Content/se1/Spell/impact007.mp3"},
        };
        LoadImageFiles(s_, kImages);
        LoadSoundFiles(s_, kSounds);
    }

    void Sounds(int f) {
        if (f == 1) {
            s_.PlaySound(2);
            s_.PlaySound(3);
        }
        if (f == kRedFrame) {
            s_.PlaySound(11);
            s_.PlaySound(12);
        }
        if (f >= 6 && f <= 36 && f % 6 == 0) s_.PlaySound(1);
    }

    void Draw(int64_t x, int64_t y, double scale, double radians, int image) {
        DrawRotated(s_, SpellPixels(x * 100), SpellPixels(y * 100), scale, radians, image);
    }
    // Offsets are in 1/100 pixel, so a centre lands up to 320 pixels sideways and 240 up or down
    // from the target. The angle is in 1/100 degree.
    void SpawnCentre() {
        const int64_t x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(32000);
        const int64_t y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(24000);
        character20::SpawnSlashCentre(s_, x, y, SpellRand(35999), 1000);
    }

    // A centre flashes only once everything has turned red.
    void Centre(SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        // Of the nine centres only the one from frame 33 is still this young at frame 36, so it
        // alone shows the red flash. Its ring shrinks from 4.8 at age 1 to 0 at age 5.
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            if (red_) {
                Draw(x, y, 1.0, 0, 4);
                Draw(x, y, 0.5, 0, 4);
            }
            SpellBlend(plat::kBlendAdd, 30 * age);
            if (red_) Draw(x, y, 6 - 1.2 * static_cast<double>(age), 0, 3);
        }
        character20::EmitFromCentre(s_, r, 60, -32, false);
        // Raised last, so that drawing and emission work with the same age.
        ++r[PARTICLE_AGE];
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool red_ = false;
};

class CSpell_00407 final : public CSpell {
public:
    CSpell_00407(int spellId, int param, CBattle* battle) {
        // Bind comes first because SetUpNumbers gets nothing but the spell and has to find the id
        // and battle in it.
        Bind(battle, spellId, param, CUTIN_SHORT);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { character20::CastRule(*this); }
    void OnImpact() override {}
};

} // namespace spell00407

std::unique_ptr<CSpell> MakeSpell_00407(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00407::CSpell_00407>(spellId, param, battle);
}
