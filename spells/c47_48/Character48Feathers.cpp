// Spell 965: a purple glow and a turning yin-yang circle at the target, mist, four feathers circling outward and
// blue lines shooting up from below the screen.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "spells/effects/glows/CirclingSpirits.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character48 {

namespace feathers48 {

// The mist has 199 records; the feathers get a range of their own because their fields follow the
// circling spirit's layout.
constexpr int kMistFirst = 1, kMistEnd = 200, kFeatherFirst = 500, kFeatherEnd = 600;
// Trail records pass their children on to the glow range, so the trail update has to run before
// the glow update in Run.
constexpr int kTrailFirst = 7000, kTrailEnd = 8000, kGlowFirst = 8000, kGlowEnd = 10000;
// Feather fields (1 and 2 the centre it circles; a spinning circling spirit) that its draws read.
constexpr int kRadius = 3, kRadiusFactor = 4, kOrbit = 6, kSize = 9, kAlpha = 11, kSpin = 12;

// Draws the glow and circle directly from the frame number, while mist, feathers, trails and glows
// persist in the spell's records.
class Feathers {
public:
    explicit Feathers(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        const double real = static_cast<double>(f);
        s_.DrawScreenDim(frame, 48, 220);
        if (f == 1) Load();
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        // The wide glow behind the circle peaks at 120 on frame 10 and reaches 0 at frame 30. A
        // smaller one drawn after the circle stays visible until the end, with 27 left at frame
        // 48, so the circle is lit from behind and in front.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * f : 180 - 6 * f);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(ty - 100), 6.0, 0, 1);
        sys_.BeginScreenBlend();
        // The circle reaches 0 at frame 40, the same number that is given to the tween of its
        // turn.
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 400 - 10 * f);
        const double scale = 1.5 + 0.01 * real;
        const double turn = CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, frame);
        sys_.DrawTransformedImage(SaturateInt(tx), SaturateInt(ty + 60), scale, scale / 3, Degrees(turn), s_.Image(0));
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 315 - 6 * f);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(ty - 100), 4.0, 0, 1);
        // Up to 12 a frame for 23 frames asks for 276 records, more than the range holds, so the
        // loop gives up for the frame when no record is to be had.
        if (f >= 1 && f <= 23)
            for (int i = 0; i < 12; ++i) {
                SpellInt* r = s_.SpawnRecord(kMistFirst, kMistEnd);
                if (!r) break;
                r[PARTICLE_X] = (tx + SpellRandSigned(200)) * 100;
                r[PARTICLE_Y] = (ty - 70 + SpellRandSigned(200)) * 100;
                FillMist(r, 600);
            }
        UpdateMist(s_, kMistFirst, kMistEnd, 3);
        // The feathers are created once and then only advanced; this stands before their update so
        // that they already show in frame 1.
        if (f == 1) SpawnFeathers();
        s_.ForEachLive(kFeatherFirst, kFeatherEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateFeather(r, f); });
        if (f >= 6 && f <= 29) Lines(f);
        // Drawn once a frame, so all children that the trails shed in that frame share the same
        // two divisors.
        const int childSpeedDivisor = SpellRand(10) + 125;
        const int childScaleDivisor = SpellRand(5) + 110;
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 1, 200, 1, childSpeedDivisor, 12,
                                childScaleDivisor);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Holds 8 through frame 23, then falls by 1 a frame from 8 at frame 24 to 1 at frame 31,
        // and is written as 0 otherwise.
        sys_.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? SaturateInt(32 - f) : 0;
        s_.HitStop(frame, 14, 17, 35);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00965.ogg");
        static constexpr SpellFile kImages[] = {
            {0, "YinyangCircle01_PU"}, {1, "Blur01_PU"},   {2, "Ball01_BL"},     {3, "Fog01_PI"},   {10, "Blur01_PU"},
            {11, "Spark01_RE"},        {12, "Spark02_WH"}, {20, "Feather01_PU"}, {21, "Blur01_PU"}, {22, "CLine01_BL"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
    }

    void SpawnFeathers() {
        // The index tells the four feathers apart; the first failed spawn ends the loop.
        for (int i = 0; i < 4; ++i)
            if (!circlingspirits::Spawn(s_, kFeatherFirst, kFeatherEnd, i, 2400, 800, true)) return;
    }

    // The record keeps the centre and the orbit, not the feather's own place, so the position is
    // worked out anew each frame. Advance comes last, so that the draws and the glows use the same
    // values.
    void UpdateFeather(SpellInt* r, int64_t f) {
        const double orbit = Hundredths(r[kOrbit]);
        // Dividing the vertical part by 3 flattens the orbit to the same tilt as the circle on the
        // ground.
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], orbit),
                      py = r[PARTICLE_Y] + PolarY(r[kRadius], orbit) / 3;
        const double size = static_cast<double>(r[kSize]) / 500;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size, -angles::kQuarterTurn, 21);
        // Drawn twice to double its additive light; only the feather spins, while the blur under
        // it keeps a fixed angle.
        DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size, Hundredths(r[kSpin]), 20);
        DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size, Hundredths(r[kSpin]), 20);
        SpellBlend(plat::kBlendNone, 255);
        for (int i = 0; i < 4; ++i)
            glowlooks::SpawnRingBurstGlow(s_, kGlowFirst, kGlowEnd, px, py, 30 * (r[kRadiusFactor] - 100),
                                          r[kAlpha].Get(), 10);
        // The size keeps its percent of 100: it never changes.
        circlingspirits::Advance(r, f, 20, true);
    }

    // (40 - f) / 4 lines a frame, spread wider the further the frame is from 12.
    void Lines(int64_t f) {
        // Integer division thins the lines out from 8 at frame 6 to 2 at frame 29.
        for (int64_t i = 0; i < (40 - f) / 4; ++i) {
            const int64_t x = (int64_t{s_.TargetCenterX()} + SpellRandSigned(20 * (f - 12))) * 100;
            // Later lines can be faster: frame 6 gives a random part up to 19200 plus 7200, and
            // frame 29 one up to 37600 plus 11800.
            const int speed = SaturateInt(SpellRand(800 * (f - 12) + 24000) + 200 * f + 6000);
            const int factor = SpellRand(4) + 100;
            const int stretch = SpellRand(300) + 100;
            // 135000 is 1350 pixels down, 270 below a 1080-pixel screen, so the lines are already
            // moving when they come into view.
            s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch,
                                  255, 22, 10, 5);
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace feathers48

// 48 matches the length of the screen dimming in Run.
int AnimateFeathers(CSpell& s, int frame) {
    return RunAnimation<feathers48::Feathers>(s, frame, 12, 48);
}

} // namespace character48
