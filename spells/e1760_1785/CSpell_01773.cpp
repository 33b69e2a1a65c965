// Four cat figures open one after another across the screen at the target's height while streaks shoot in from the
// left; a flash and a shake close it. It may inflict ailment 12 on the units it hits.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <string>

namespace spell01773 {

// Plays the spell as a function of the frame number: Run spawns records into fixed index ranges of
// the spell's storage, then draws and advances whatever is live there. Cats add to the glow range,
// and the streak update is handed that range too, so the glow update comes after both. Images and
// sounds are loaded at frame 1, which therefore has to run before later frames. Positions are in
// hundredths of a pixel, angles in hundredths of a degree, and an age of zero frees a record.
constexpr int kCatFirst = 0, kCatEnd = 100;
constexpr int kStreakFirst = 7000, kStreakEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A cat in its glow: the glow shrinks and brightens for nine frames, then the cat opens with a widening ring and
// fades out.
namespace cat {
// These index the same record as PARTICLE_X, PARTICLE_Y and PARTICLE_AGE, so they must not overlap
// those or reach SPELL_PARTICLE_INTS.
constexpr int kTilt = 3, kSize = 4, kShrink = 5, kAlpha = 6, kRing = 7;
}

constexpr SpellFile kImages[] = {{0, "Blur01_PU.png"},  {1, "Spark01_BL.png"}, {2, "Spark02_WH.png"},
                                 {10, "Cat01_PU.png"},  {11, "Blur01_PU.png"}, {12, "SRing02Big_BL.png"},
                                 {33, "CLine01_BL.png"}};
constexpr SpellFile kSounds[] = {
    {1, "ss001_2.ogg"}, {2, "bash004_1.mp3"}, {3, "wind004.mp3"}, {4, "wind002.ogg"}, {5, "ss001_3.mp3"}};

// Holds two references and no state of its own; what lasts from one frame to the next lives in the
// spell's records.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        // Calls run back to front: the dim lies under everything, then cats, streaks, glows and
        // last the flash.
        s_.DrawScreenDim(frame, 50, 210);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImages);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            s_.PlaySound(4);
        }
        if (f == 20)
            for (int slot = 1; slot <= 3; ++slot)
                s_.PlaySound(slot);
        const bool catFrame = f == 5 || f == 10 || f == 15 || f == 20;
        if (catFrame) s_.PlaySound(5);
        if (catFrame) SpawnCat(f);
        Cats();
        // Even frames 4 to 22 give ten streaks, starting 480 pixels left of the screen edge.
        if (f >= 4 && f <= 22 && f % 2 == 0) {
            // Each random number is drawn in its own statement, which fixes the order of the
            // draws; as function arguments their order would be unspecified.
            const int y = SaturateInt((int64_t{s_.TargetY()} + SpellRandSigned(240) - 120) * 100);
            const int speed = SaturateInt(int64_t{SpellRand(800 * f + 24000)} + 200 * f + 12000);
            const int factor = SpellRand(4) + 100;
            const int stretch = SpellRand(300) + 100;
            s_.SpawnTrailParticle(kStreakFirst, kStreakEnd, -48000, y, speed, factor, 0, 0, 200, stretch, 255, 33, 0,
                                  5);
        }
        // Drawn once per frame, streaks or not, so one pair of divisors serves the whole range for
        // that frame.
        const int speedDivisor = SpellRand(10) + 125;
        const int scaleDivisor = SpellRand(5) + 110;
        s_.UpdateTrailParticles(kStreakFirst, kStreakEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12,
                                scaleDivisor);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 66);
        // The flash fades from 60 at frame 28 to 4 at frame 35.
        if (f >= 28 && f <= 35) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(284 - 8 * f));
        // Written on every frame, so the shake drops back to 0 by itself: 10 up to frame 27, then
        // 30 falling by 3 to 3 at frame 37.
        sys_.shakeRequest = f >= 4 && f <= 27 ? 10 : f >= 28 && f <= 37 ? static_cast<int>(3 * (38 - f)) : 0;
        s_.HitStop(frame, 30, 33, 35);
    }

private:
    void SpawnCat(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kCatFirst, kCatEnd);
        if (!r) return;
        using namespace cat;
        // Frames 5, 10, 15 and 20 give column centres of 240, 740, 1240 and 1740 pixels before the
        // random offset.
        r[PARTICLE_X] = ((f - 5) * 100 + 240 + SpellRandSigned(120)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + SpellRandSigned(80)) * 100;
        r[kTilt] = SpellRandSigned(1600);
        r[kSize] = 3000;
        r[kShrink] = 90;
        r[kAlpha] = 0;
        // The ring starts from the unshrunk size, 3000 * 66 / 100 = 1980, and keeps that while the
        // glow shrinks.
        r[kRing] = r[kSize] * 66 / 100;
    }
    void Cats() {
        using namespace cat;
        s_.ForEachLive(kCatFirst, kCatEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]), ring = static_cast<double>(r[kRing]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImageXY(x, y, size / 1000, size / 3000, 0, s_.Image(11), 1);
            // Tests the age before this frame's step, so the ring has already grown once, to 2079,
            // when it is first drawn.
            if (r[PARTICLE_AGE] >= 10) {
                sys_.DrawRotatedImageXY(x, y, size / 3300, size / 8000, Hundredths(r[kTilt]), s_.Image(10), 1);
                sys_.DrawRotatedImageXY(x, y, ring / 1000, ring / 3000, 0, s_.Image(12), 1);
            }
            ++r[PARTICLE_AGE];
            const int64_t age = r[PARTICLE_AGE];
            if (age < 10) {
                r[kSize] = ScaleDiv(r[kSize], r[kShrink], 100);
                r[kAlpha] += 30;
            } else {
                r[kAlpha] -= 12;
                r[kRing] = ScaleDiv(r[kRing], 105, 100);
            }
            // The fade decides the lifetime: the record is freed on the first step that takes
            // alpha below zero.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
            // Uses the stepped age: 6 glows at age 10 down to 1 at age 15, 21 for each cat.
            if (age >= 10 && age <= 15)
                for (int64_t i = 0; i < 16 - age; ++i)
                    SpawnGlow(s_, kGlowFirst, kGlowEnd,
                              {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                               .y = r[PARTICLE_Y] + SpellRandSigned(2400) - 2400,
                               .speed = SpellRand(8000) + 100,
                               .speedDivisor = SpellRand(15) + 115,
                               .direction = SpellRandSigned(3200) - 5000,
                               .directionStep = SpellRandSigned(400),
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRand(400) + 100,
                               .scale = SpellRand(3200) + 100,
                               .scaleDivisor = SpellRand(10) + 115,
                               .alpha = 255,
                               .alphaStep = 0,
                               .image = 0});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01773 final : public CSpell {
public:
    CSpell_01773(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(12, 8800, 0, 72);
    }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 24, 50); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01773

std::unique_ptr<CSpell> MakeSpell_01773(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01773::CSpell_01773>(spellId, param, battle);
}
