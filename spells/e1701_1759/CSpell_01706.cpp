// Enemy skill 1706: a cyan seal. Pillars of light with rising orbs and fountains of sparks spring up around an
// ellipse on the target's base line while a yin-yang circle spins up at the screen centre, an orb rises and magic
// rings climb; white flashes build until the seal vanishes at once. May inflict ailment 11.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace spell01706 {

// Both handles of one file load together, in their list's order.
constexpr SpellFile kImages[] = {{0, "YinyangCircle01_CY.png"}, {1, "MagicCircle03_CY.png"}, {2, "SRing01B_BL.png"},
                                 {3, "Ball02_BL.png"},          {5, "Blur01_BL.png"},        {10, "Blur01_BL.png"},
                                 {6, "Spark01_CY.png"},         {7, "Spark02_WH.png"},       {11, "Line02_CY.png"},
                                 {12, "Line02_WH.png"},         {13, "Ball02_CY.png"}};
constexpr SpellFile kSounds[] = {{0, "00000.ogg"}};
// From this frame on the pillars, circle, rings and sparks are neither drawn nor moved, whatever
// their records still hold. The flash and shake ranges end on a literal 69 and must be moved along
// with it.
constexpr int kVanish = 70; // the seal's last frame is 69

// Records of 20 ints. Pillars hold only their place; rings (never freed) move in hundredths of a degree; sparks use
// the mote fields.
constexpr int kRingFirst = 10, kRingEnd = 100;
constexpr int kSparkFirst = 500, kSparkEnd = 1000;
constexpr int kPillarFirst = 1000, kPillarEnd = 1100;
namespace ring {
// Scales are in thousandths, so 400 draws at 0.4; the percentages multiply their partner field
// once a frame.
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionPercent = 6, kScaleX = 7, kScaleY = 8;
constexpr int kScalePercent = 9, kRotation = 10, kSpin = 11, kSpinPercent = 12, kAlpha = 13;
} // namespace ring
namespace mote = queuedskills::mote;

class CSpell_01706 final : public queuedskills::QueuedSkill {
public:
    CSpell_01706(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(11, 10000, 0, 88);
    }

    int Animate(int f) override {
        endFrame = 80;
        hitFrame = 26;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 80, 220);
        if (f == 1) queuedskills::LoadFiles(*this, kImages, kSounds);
        if (f < kVanish) {
            // Forty calls at 27 degrees a frame carry the spawn point three times round the
            // ellipse.
            if (f >= 8 && f <= 47) SpawnOrbit(f);
            Pillars();
            // Circle counts its time from frame 8, so an earlier call would hand negative times to
            // its tweens.
            if (f >= 8) Circle(f);
            Rings();
            Sparks();
        }
        // Fades from 100 to 10 over ten frames.
        if (f >= 30 && f <= 39) queuedskills::WhiteFlash(*this, 100 - 10 * (f - 30));
        system->BeginScreenBlend();
        // Builds from 0 to 290 inside the screen blend. On frames 60 to 69 a second flash, drawn
        // after that blend has ended, adds up to 135 on top.
        if (f >= 40 && f <= 69) queuedskills::WhiteFlash(*this, 10 * (f - 40));
        system->EndScreenBlend();
        if (f >= 60 && f <= 69) queuedskills::WhiteFlash(*this, 15 * (f - 60));
        // Starts at 128 on the frame the seal disappears, hiding the cut, and falls to 20 by frame
        // 79.
        if (f >= kVanish && f <= 79) queuedskills::WhiteFlash(*this, 128 - 12 * (f - kVanish));
        // Integer division raises the shake by 1 every two frames, from 0 at frame 10 to 29 at
        // frame 69. It then drops to 5 and dies away to 1 at frame 79.
        system->shakeRequest = f >= 10 && f <= 69 ? (f - 10) / 2 : f >= kVanish && f <= 79 ? 5 - (f - kVanish) / 2 : 0;
        return FrameResult(f);
    }

private:
    // A point of the ellipse 600 pixels wide and 200 high either side of the screen centre on the base line: a
    // pillar there and a fountain of sparks over it.
    void SpawnOrbit(int f) {
        // The angle varies by about 20 degrees either way around the regular step; frame 8 gives
        // roughly 196 to 236 degrees.
        const double t = Degrees(27.0 * f + 20 - SpellRand(40));
        const int64_t px = int64_t{ScreenCenterX()} * 100 + PolarX(60000, t);
        const int64_t py = int64_t{TargetBaseY()} * 100 + PolarY(60000, t) / 3;
        // The sparks below do not depend on this record, so they appear even when no pillar can be
        // had.
        if (SpellInt* p = SpawnRecord(kPillarFirst, kPillarEnd)) {
            p[PARTICLE_X] = px;
            p[PARTICLE_Y] = py;
        }
        using namespace mote;
        for (int i = 0; i < 20; ++i) {
            SpellInt* r = SpawnRecord(kSparkFirst, kSparkEnd);
            if (!r) continue;
            // Sparks start within about 32 pixels to either side of the pillar and up to 120 above
            // its foot.
            r[PARTICLE_X] = px + 3200 - SpellRand(6400);
            r[PARTICLE_Y] = py - SpellRand(12000);
            r[kSpeed] = 100 + SpellRand(10000);
            r[kSpeedDivisor] = 110 + SpellRand(15);
            r[kDirection] = -900;
            // Spark rotation is in tenths of a degree, unlike the hundredths of the rings, hence
            // 3599 here and 35999 in Circle.
            r[kRotation] = SpellRand(3599);
            r[kScale] = 10 + SpellRand(1200);
            r[kRotationStep] = 20 + SpellRand(50);
            r[kScaleDivisor] = 101 + SpellRand(6);
            r[kDirectionStep] = 0;
        }
    }
    void Pillars() {
        ForEachLive(kPillarFirst, kPillarEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            // A pillar stays above 255 until age 9, then fades visibly and reaches 0 at age 20.
            BlendAdd(500 - int64_t{r[PARTICLE_AGE]} * 25);
            plat::SetDrawBright(255, 255, 255);
            // The quarter turn stands the line image upright, so the first scale sets the pillar's
            // height and the second its width.
            system->DrawRotatedImageXY(x, y, 2.0, 0.2, -angles::kQuarterTurn, Image(11), 1);
            system->DrawRotatedImageXY(x, y - 32, 2.0, 0.05, -angles::kQuarterTurn, Image(12), 1);
            // The orb climbs 60 pixels a frame: at age 10 it is 632 above the foot.
            system->DrawRotatedImage(x, SaturateInt(int64_t{y} - 32 - int64_t{r[PARTICLE_AGE]} * 60), 0.33, 0,
                                     Image(13), 1, 0, 1);
            ++r[PARTICLE_AGE];
        });
    }
    void Circle(int f) {
        const int u = f - 8, cx = ScreenCenterX(), base = TargetBaseY();
        system->BeginScreenBlend();
        BlendAdd(255);
        // The time runs on to 61, past this tween's length of 20 and the orb's 40, so the final
        // size and height rest on what the tweens return after their end.
        const double scale = CGameSystem::TweenReal(3.2, 20, TWEEN_EASE_OUT, 3.0, u);
        // Dividing the height by 3 gives the same flattening as the ellipse the pillars stand on.
        // The spin aims at 1800 degrees, five turns, over 70 frames and is cut off before it gets
        // there.
        system->DrawTransformedImage(cx, base, scale, scale / 3,
                                     Degrees(CGameSystem::TweenReal(1800, 70, TWEEN_EASE_IN, 2.4, u)), Image(0));
        system->EndScreenBlend();
        BlendAdd(int64_t{32} * u);
        // The eased rise of 300 is joined by a steady 2 pixels a frame, so the orb keeps climbing
        // once the tween has levelled off.
        const int orbY = base - CGameSystem::Tween(300, 40, TWEEN_EASE_OUT, 3.0, u) - 2 * f;
        // Drawn twice to double the added light.
        for (int i = 0; i < 2; ++i)
            system->DrawRotatedImage(cx, orbY, 1.8, 0, Image(3), 1, 0, 1);
        if (f % 2 == 0 && f <= 58) {
            using namespace ring;
            SpellInt* r = SpawnRecord(kRingFirst, kRingEnd);
            // This leaves Circle altogether, so anything added after the ring spawn would be
            // skipped when no record is free.
            if (!r) return;
            r[PARTICLE_X] = int64_t{cx} * 100;
            r[PARTICLE_Y] = int64_t{base} * 100 + 20000;
            // Later rings start faster and climb higher. At 90 percent a frame a ring travels
            // about ten times its first step: the first one, at 24 pixels, covers some 240 and
            // ends about 40 above the base line, having started 200 below it.
            r[kSpeed] = 600 * u + 2400;
            r[kSpeedPercent] = 90;
            r[kDirection] = -9000;
            r[kDirectionPercent] = 100;
            // The cap of 400 is reached at u = 10, so rings from frame 18 on start equally large.
            r[kScaleX] = std::min(16 * u + 240, 400);
            r[kScaleY] = r[kScaleX] / 3;
            r[kScalePercent] = 120;
            r[kRotation] = SpellRand(35999);
            r[kSpin] = 20 * u + 300;
            r[kSpinPercent] = 108;
            r[kAlpha] = 0;
        }
    }
    void Rings() {
        using namespace ring;
        ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double sx = static_cast<double>(r[kScaleX]) / 1000.0, sy = static_cast<double>(r[kScaleY]) / 1000.0;
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            // The ring image is laid down twice in dim blue under alpha blending as a backing for
            // the bright circle. Brightness must go back to full afterwards, because Sparks does
            // not set it.
            plat::SetDrawBright(0, 100, 150);
            system->DrawTransformedImage(x, y, sx, sy, 0, Image(2));
            system->DrawTransformedImage(x, y, sx, sy, 0, Image(2));
            BlendAdd(r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            system->DrawTransformedImage(x, y, sx, sy, Hundredths(r[kRotation]), Image(1));
            ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
            r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionPercent], 100);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScalePercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScalePercent], 100);
            // Growth slows from 20 percent a frame to none after 20 updates, since the percentage
            // stops at 100.
            if (r[kScalePercent] > 100) --r[kScalePercent];
            r[kRotation] += r[kSpin];
            r[kSpin] = ScaleDiv(r[kSpin], r[kSpinPercent], 100);
            // A ring is invisible on its first frame and reaches 252 after 21 updates.
            r[kAlpha] += 12;
        });
    }
    void Sparks() {
        using namespace mote;
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[kScale]);
            BlendAdd(255);
            // The halo is half the size of the spark and unturned; only the white core rotates.
            DrawRotatedAt(*this, r, scale / 2000.0, 0, 5);
            DrawRotatedAt(*this, r, scale / 1000.0, 0, 6);
            DrawRotatedAt(*this, r, scale / 1000.0, Tenths(r[kRotation]), 7);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            queuedskills::MoveMote(r);
            // Shrinking comes last because it can free the record.
            queuedskills::ShrinkMote(r, 3);
        });
    }
};

} // namespace spell01706

std::unique_ptr<CSpell> MakeSpell_01706(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01706::CSpell_01706>(spellId, param, battle);
}
