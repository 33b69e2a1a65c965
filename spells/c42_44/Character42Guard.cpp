// Spells 851 and 852, the guards: rings closing on a point and bursting, an icon, light and rings after the impact,
// and emblems circling the point while they shed sparks. 851 raises fog under the target and circles four mandala
// emblems; 852 centres on the screen's middle column, draws converging lines and circles six emblems.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42guard {

// Both modes keep their sparks in this one slot range but with different update code: 851 hands it
// to UpdateGlowParticles, 852 to UpdateSparks. A Guard runs just one of the two, so the field
// layouts don't meet.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// One frame script serves both spells, with wide_ choosing between them. What has to last from
// frame to frame lives in the spell's records; the object itself holds just two references and a
// flag.
class Guard {
public:
    // Dereferences s.system at once, so a spell must have a system before a Guard is built for it.
    Guard(CSpell& s, bool wide) : s_(s), sys_(*s.system), wide_(wide) {}

    // Draws and advances the effects in one pass, with no separate update step. A second call for
    // the same frame would move every record twice.
    void Run(int f) {
        s_.DrawScreenDim(f, wide_ ? 80 : 70, 220);
        Load(f);
        const int cx = wide_ ? 960 : s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (!wide_) {
            // The frame test sits in the loop condition, so fog is spawned on frames 1 to 29, ten
            // records of one kind and eight of the other. UpdateFog below has no such test and
            // keeps moving what is left afterwards.
            for (int i = 0; f >= 1 && f <= 29 && i < 10; ++i)
                stanceemblem::SpawnFogA(s_, cx);
            for (int i = 0; f >= 1 && f <= 29 && i < 8; ++i)
                stanceemblem::SpawnFogB(s_, cx);
            stanceemblem::UpdateFog(s_);
        }
        stanceemblem::DrawClosingRings(s_, f, cx, cy);
        stanceemblem::DrawRingBurst(s_, f, cx, cy);
        Afterglow(f, cx, cy);
        if (wide_) {
            // Positions are in hundredths of a pixel: 96000 is column 960, the same centre that cx
            // holds in wide mode.
            for (int i = 0; f >= 10 && f <= 21 && i < 6; ++i)
                stanceemblem::SpawnStreak(s_, 100, 200, 96000, int64_t{cy} * 100);
            stanceemblem::UpdateStreaks(s_, 100, 200, 4);
            // Runs before WideEmblems, so sparks shed in this frame are first drawn on the next
            // one.
            UpdateSparks();
            if (f == 1 || f == 5 || f == 10 || f == 15 || f == 20 || f == 25)
                stanceemblem::SpawnEmblem(s_, 96000, int64_t{cy} * 100, stanceemblem::Orbit::Six);
            WideEmblems();
        } else {
            for (int i = 0; f >= 1 && f <= 23 && i < 1; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, (int64_t{cx} + SpellRandSigned(384)) * 100, 10, 255, 0,
                                   kRisingSparkY, kRisingSparkRanges);
            s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
            if (f == 1 || f == 6 || f == 12 || f == 18)
                stanceemblem::SpawnEmblem(s_, int64_t{cx} * 100, int64_t{cy} * 100, stanceemblem::Orbit::Four);
            stanceemblem::UpdateEmblems(s_, {.heightDivisor = 1, .sizeDivisor = 3330, .peakAge = 24});
        }
        // The flash and the shake share frames 30 to 37. The flash falls from 60 to 4 (300 - 8 *
        // 30 and 300 - 8 * 37) while the shake falls from 8 to 1.
        if (f >= 30 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 300 - 8 * f);
        // Written on every frame, so the zero outside the window is what ends the shake after
        // frame 37.
        sys_.shakeRequest = f >= 30 && f <= 37 ? 38 - f : 0;
    }

private:
    // The numbers are the image slots the drawing code asks for. Slots used by both modes play the
    // same part in both tables, such as 0 for the icon and 3 for the ring, which lets the shared
    // drawing calls ignore the mode.
    void Load(int f) {
        static constexpr SpellFile kFog[] = {
            {0, "Content/img1/Spell/IconDef01_WH.png"}, {1, "Content/img1/Spell/Blur01_BL.png"},
            {2, "Content/img1/Spell/CLight01_CY.png"},  {3, "Content/img1/Spell/Ring01_BL.png"},
            {10, "Content/img1/Spell/Blur01_BL.png"},   {11, "Content/img1/Spell/Spark01_CY.png"},
            {12, "Content/img1/Spell/Spark02_WH.png"},  {20, "Content/img1/Spell/Mandara_42nalmi_04.png"},
            {21, "Content/img1/Spell/Blur01_BL.png"},   {30, "Content/img1/Spell/Fog03_CY.png"},
            {31, "Content/img1/Spell/Fog03_BL.png"},    {32, "Content/img1/Spell/Fog03_YE.png"},
            {40, "Content/img1/Spell/Blur01_BL.png"},   {41, "Content/img1/Spell/SRing01_BL.png"},
            {42, "Content/img1/Spell/SRing02_BL.png"},
        };
        static constexpr SpellFile kWide[] = {
            {0, "Content/img1/Spell/IconDef01_PH.png"},        {1, "Content/img1/Spell/Blur01_CY.png"},
            {3, "Content/img1/Spell/Ring01_PH.png"},           {4, "Content/img1/Spell/CLine01_PH.png"},
            {5, "Content/img1/Spell/HLight01_CY.png"},         {10, "Content/img1/Spell/Blur01_BL.png"},
            {11, "Content/img1/Spell/Spark01_CY.png"},         {12, "Content/img1/Spell/Spark02_WH.png"},
            {20, "Content/img1/Spell/Mandara_42nalmi_05.png"}, {21, "Content/img1/Spell/Blur01_CY.png"},
            {40, "Content/img1/Spell/Blur01_PH.png"},          {41, "Content/img1/Spell/SRing01_PH.png"},
            {42, "Content/img1/Spell/SRing02_PH.png"},
        };
        if (wide_)
            LoadOnFirst(s_, f, "Content/se1/Spell/00000.ogg", kWide);
        else
            LoadOnFirst(s_, f, "Content/se1/Spell/00851.ogg", kFog);
    }

    // DrawRotated takes its strength from the last SpellBlend call, so the order of blends and
    // draws here decides how bright each layer is.
    void Afterglow(int f, int cx, int cy) {
        const int64_t f64 = f;
        // The wide glow climbs from 0 at frame 10 to 114 at frame 29. The narrow one is below zero
        // until frame 20 and reaches 90. SpellBlend is thus handed values outside 0 to 255, here
        // and in the fades below.
        if (f >= 10 && f <= 29) SpellBlend(plat::kBlendAdd, wide_ ? 6 * f64 - 60 : 10 * f64 - 200);
        if (f >= 30) SpellBlend(plat::kBlendAdd, 600 - 10 * f64);
        if (f >= 10) {
            DrawRotated(s_, cx, cy, 3.0, 0, 1);
            if (wide_) DrawRotated(s_, cx, cy, 6.0, 0, 1);
        }
        if (f >= 30) {
            // Still under the glow's blend set at the top, so from frame 30 the wide halo is laid
            // down twice. It has to stay ahead of the next SpellBlend.
            if (wide_) DrawRotated(s_, cx, cy, 6.0, 0, 1);
            // The icon starts from 300 in both modes and reaches zero at frame 55 when wide, at
            // frame 50 otherwise. Meanwhile it grows by a hundredth a frame, for example from 1.0
            // to 1.2 over the narrow fade.
            SpellBlend(plat::kBlendAdd, wide_ ? 660 - 12 * f64 : 750 - 15 * f64);
            DrawRotated(s_, cx, cy + 16, (wide_ ? 2 : 1) + (f - 30) * 0.01, 0, 0);
            if (wide_) {
                SpellBlend(plat::kBlendAdd, 1110 - 22 * f64);
                DrawRotated(s_, cx, cy, 2.66, 0, 5);
            } else {
                // The light begins at 600 and stays above 255 through frame 41, then drops to zero
                // at frame 50.
                SpellBlend(plat::kBlendAdd, 1500 - 30 * f64);
                DrawRotated(s_, cx + 12, cy, 15, 0, 2);
            }
            SpellBlend(plat::kBlendAdd, 600 - 10 * f64);
            DrawRotated(s_, cx, cy, 0.8, 0, 3);
            DrawRotated(s_, cx, cy, 1.2, 0, 3);
            if (wide_) DrawRotated(s_, cx, cy, 2.2, 0, 3);
        }
        // Puts the blend back to normal so that later drawing doesn't inherit the additive mode.
        SpellBlend(plat::kBlendNone, 255);
    }

    // 852's sparks: records of its own in the glow range, drawn with a halo at half alpha and never fading.
    void UpdateSparks() {
        // Reads the fields WideEmblems writes: 3 speed, 4 its divisor, 5 direction, 6 rotation, 7
        // size, 8 spin, 9 size divisor, 10 turn per frame, 11 alpha. The two methods must change
        // together.
        s_.ForEachLive(kGlowFirst, kGlowEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[7]);
            SpellBlend(plat::kBlendAdd, r[11] / 2);
            sys_.DrawRotatedImage(x, y, size / 1600, 0, s_.Image(10), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[11]);
            const double rotation = Tenths(r[6]);
            sys_.DrawRotatedImage(x, y, size / 1000, rotation, s_.Image(11), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, rotation, s_.Image(12), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[5]);
            r[PARTICLE_X] += PolarX(r[3], direction);
            r[PARTICLE_Y] += PolarY(r[3], direction);
            // Dividing by a percentage above 100 acts as drag: a speed of 1100 with divisor 110
            // becomes 1000.
            r[3] = ScaleDiv(r[3], 100, r[4]);
            r[5] += r[10];
            r[7] = int64_t{ScaleDiv(r[7], 100, r[9])} - 3;
            // An age of zero ends the record. This has to follow the increment above, which would
            // otherwise lift the age back to one.
            if (r[7] < 10) r[PARTICLE_AGE] = 0;
            r[6] += r[8];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void WideEmblems() {
        constexpr stanceemblem::EmblemLook kLook = {.heightDivisor = 1, .sizeDivisor = 2400, .peakAge = 24};
        s_.ForEachLive(stanceemblem::kEmblemFirst, stanceemblem::kEmblemEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t x = 0, y = 0;
            // Sets full brightness for each emblem, so none is tinted by a value left from earlier
            // drawing.
            plat::SetDrawBright(255, 255, 255);
            stanceemblem::DrawEmblem(s_, r, kLook, x, y);
            // DrawEmblem has already filled x and y, so the sparks start where the emblem was just
            // drawn, while the angle and alpha they copy below are the advanced ones.
            stanceemblem::AdvanceEmblem(r, kLook);
            for (int i = 0; i < 3; ++i) {
                SpellInt* p = s_.SpawnRecord(kGlowFirst, kGlowEnd);
                // With the range full the emblem sheds no more this frame and carries on by
                // itself.
                if (!p) break;
                p[PARTICLE_X] = x + SpellRandSigned(3600);
                p[PARTICLE_Y] = y + SpellRandSigned(3600);
                p[3] = 100 + SpellRand(2400);
                p[4] = 110 + SpellRand(15);
                // Angles are in hundredths of a degree. The added 9000 is a quarter turn from the
                // orbit angle, so sparks leave along the orbit's tangent, up to 20 degrees to
                // either side.
                p[5] = r[stanceemblem::emblem::kOrbitAngle] + 9000 + SpellRandSigned(2000);
                p[6] = SpellRand(3599);
                p[7] = 240 + SpellRand(1200);
                p[8] = 10 + SpellRand(30);
                p[9] = 106 + SpellRand(10);
                p[10] = SpellRandSigned(240);
                p[11] = r[stanceemblem::emblem::kAlpha];
            }
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool wide_;
};

} // namespace character42guard

// The 30 matches the frame on which Run starts the flash, the shake and the icon, so the two
// should move together.
int AnimateGuardFog(CSpell& s, int frame) {
    return RunAnimation<character42guard::Guard>(s, frame, 30, 70, false);
}

int AnimateGuardRing(CSpell& s, int frame) {
    return RunAnimation<character42guard::Guard>(s, frame, 30, 80, true);
}

} // namespace character42
