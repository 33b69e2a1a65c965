// Spell 542: streaks rain into the target, turning red at the impact; red waves spin and sparks burst, a red eye
// opens above the target under an expanding ring, droplets rise and blood splats stay. Ailments 14 and 15 and a MND
// lowering; skill 3437 raises the damage on a target already sealed or with lowered MND.
#include "spells/c25_27/Spells27.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "spells/c25_27/Character27.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00542 {

using namespace character27;

// The colour change of the rain and the splashes start at 30, but the flash, the eye and the red
// orbs are tied to literal 32s and 33s in Run. Shift them together when retiming.
constexpr int kHitFrame = 30, kEndFrame = 70;

// Several effects change colour by switching slots at the impact: orbs go from 80/81 to 82/83 and
// the ellipse glow from 91 to 93. Keep those pairs matched when replacing pictures.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Wave02_RE.png"},   {1, "Content/img1/Spell/Wave01B_RE.png"},
    {10, "Content/img1/Spell/Eye02_RE.png"},   {11, "Content/img1/Spell/SRing02Big_RE.png"},
    {40, "Content/img1/Spell/Blur01_BL.png"},  {41, "Content/img1/Spell/Spark01_CY.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"}, {43, "Content/img1/Spell/Blur01_RE.png"},
    {44, "Content/img1/Spell/Spark01_PU.png"}, {45, "Content/img1/Spell/Spark02_WH.png"},
    {46, "Content/img1/Spell/CLine02_RE.png"}, {47, "Content/img1/Spell/CLine02_PU.png"},
    {50, "Content/img1/Spell/Blood01_RE.png"}, {70, "Content/img1/Spell/CLine01_BL.png"},
    {71, "Content/img1/Spell/CLine01_RE.png"}, {80, "Content/img1/Spell/Blur01_CY.png"},
    {81, "Content/img1/Spell/Ball02_CY.png"},  {82, "Content/img1/Spell/Blur01_RE.png"},
    {83, "Content/img1/Spell/Ball02_PU.png"},  {90, "Content/img1/Spell/MagicCircle02_BL.png"},
    {91, "Content/img1/Spell/Blur01_CY.png"},  {92, "Content/img1/Spell/MagicCircle02_RE.png"},
    {93, "Content/img1/Spell/Blur01_PU.png"},
};

// Splat records (0..99): still blood marks.
constexpr int kSplatScale = 7, kSplatTurn = 6, kSplatPercent = 9, kSplatAlpha = 11, kSplatAlphaStep = 12;

// Draws one frame per Run call around a target position read once, at construction. Moving parts
// live in the spell's records: splats 0-99, rain trails 500-999, orbs 1000-1499, waves 1500-1999,
// burst 2100-3999 and glows 4000-9999. Spawns and updaters must name the same ranges.
class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system), tx_(s.TargetX()), ty_(s.TargetY()) {}

    // Spawning comes before the matching update, so new records appear in the frame that made
    // them. Calls made later draw over earlier ones, which is why the white flash comes near the
    // end.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00542.ogg", kImages);
        // A black veil laid down before the target's effects, so they stay visible on top of it.
        // Its level is 435 at frame 33, falls below 255 at frame 46 and reaches 0 at frame 62.
        if (f >= 33) FillScreen(sys_, 0, plat::kBlendAlpha, SaturateInt(450 - (int64_t{f} - 32) * 15));
        DrawTargetEllipse(
            s_, f, tx_, ty_,
            Ellipse{.fall = 12, .glowImage = f < 32 ? 91 : 93, .circleImage = f >= 32 ? 92 : -1, .circleTarget = 2.0},
            true);
        if (f >= 6 && f <= 40)
            for (int i = 0; i < 2; ++i) {
                // The rain widens with time: up to 80 px either side of the target at frame 6 and
                // up to 352 px at frame 40. Trails start 270 px above the screen and fall within 2
                // degrees of straight down.
                const int x = (tx_ + SpellRandSigned(8 * f + 32)) * 100;
                const int speed = 200 * f + SpellRand(800 * f + 24000) + 6000;
                const int factor = SpellRand(4) + 100;
                const int direction = 9000 + SpellRandSigned(200);
                const int step = SpellRandSigned(90);
                StretchSpawnedTrail(
                    s_,
                    s_.SpawnTrailParticle(500, 1000, x, -27000, speed, factor, direction, step, 200, 0, 255, 70, 40, 5),
                    100, 300);
            }
        const bool red = f >= 30;
        UpdateRainStreaks(s_, kRowRain, red ? 1 : 0, trail::kChildImage, red ? 3 : 0);
        // Runs on two frames, which makes 48 waves for the 500 records of their range.
        if (f == 30 || f == 31) Splashes();
        UpdateWaves(s_, 1500, 2000, plat::kBlendAlpha, 0, 1);
        if (f >= 32 && f <= 35)
            s_.SpawnBurst(2100, 4000, tx_ * 100, ty_ * 100 - 16000, 160, 24, 1600, 24, 12, 10, 7, 420, -30, 560, -30,
                          46);
        // Two overlapping sprays: twelve small, slow sparks a frame for 12 frames, and eight
        // large, fast ones for the first 6 of these.
        if (f >= 32 && f <= 43) Sparks(12, 3200, 100, 10, 115, 2000, 100);
        if (f >= 32 && f <= 37) Sparks(8, 24000, 12000, 5, 125, 12000, 4000);
        s_.UpdateBurstParticles(2100, 4000);
        s_.UpdateGlowParticles(4000, 10000, 25, 50);
        if (f >= 33) Eye(int64_t{f} - 32);
        if (f >= 8 && f <= 40)
            for (int i = 0; i < 6; ++i) {
                const int64_t x = (int64_t{tx_} + SpellRandSigned(8 * f + 16)) * 100;
                SpawnRisingOrb(s_, 1000, 1500, x, (int64_t{ty_} + SpellRandSigned(160) - 40) * 100, 40 * f + 500);
            }
        // The pictures are chosen at update time for the whole range, so orbs already rising turn
        // red at frame 32 together with the new ones.
        UpdateShadowedOrbs(s_, 1000, 1500, f >= 32 ? 82 : 80, f >= 32 ? 83 : 81);
        // The integer division f / 32 is 0 up to frame 31 and 1 from 32 on, so 3 splats a frame
        // become 8. That is 16 * 3 + 4 * 8 = 80 in total, which fits the 100 records; splats only
        // grow and are not freed, so the sum has to stay below that.
        if (f >= 16 && f <= 35)
            for (int i = 0; i < (f / 32) * 5 + 3; ++i)
                Splat(f);
        UpdateSplats();
        if (f >= 32 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 120 - (f - 32) * 10);
        sys_.shakeRequest = RainShake(f);
        s_.HitStop(f, 32, 36, 50);
    }

private:
    // Fills records in the layout that UpdateWaves reads, hence the bare indices. The first six
    // start at one point 120 px above the target and draw r[8] and r[10] independently. The other
    // eighteen scatter up to 100 px around the target's height and tie the two together: r[8] =
    // 600 gives r[10] = 200, with equal values in r[9] and r[11].
    void Splashes() {
        for (int i = 0; i < 24; ++i) {
            SpellInt* r = s_.SpawnRecord(1500, 2000);
            if (!r) return;
            const bool first = i < 6;
            r[PARTICLE_X] = int64_t{tx_} * 100;
            r[PARTICLE_Y] = first ? int64_t{ty_} * 100 - 12000 : int64_t{ty_} * 100 + SpellRandSigned(10000);
            r[3] = SpellRand(35999);
            r[4] = first ? SpellRandSigned(8000) + 2400 : SpellRand(20000) + 5000;
            r[5] = 85 - SpellRand(10);
            if (first) {
                r[8] = SpellRand(2000) + 200;
                r[9] = SpellRandSigned(12) + 100;
                r[10] = SpellRand(2000) + 200;
                r[11] = SpellRandSigned(5) + 100;
            } else {
                r[8] = SpellRand(800) + 200;
                r[9] = SpellRandSigned(5) + 101;
                r[10] = r[8] / 3;
                r[11] = r[9];
            }
            r[12] = first ? 800 : 1000;
            r[13] = first ? SpellRand(40) + 40 : SpellRand(30) + 36;
        }
    }
    // Throws glows in all directions from within 48 px of a point 160 px above the target, the
    // same point that the eye and the splats are centred on. Each range and base pair gives a
    // random value of base plus up to range.
    void Sparks(int count, int speedRange, int speedBase, int divisorRange, int divisorBase, int scaleRange,
                int scaleBase) {
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, 4000, 10000,
                      GlowSpawn{.x = int64_t{tx_} * 100 + SpellRandSigned(4800),
                                .y = int64_t{ty_} * 100 - 16000 + SpellRandSigned(4800),
                                .speed = SpellRand(speedRange) + speedBase,
                                .speedDivisor = SpellRand(divisorRange) + divisorBase,
                                .direction = SpellRandSigned(35999),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(scaleRange) + scaleBase,
                                .scaleDivisor = SpellRand(10) + 115,
                                .alpha = 3000,
                                .alphaStep = -100,
                                .image = 43});
    }
    // k starts at 1 on frame 33. The three layers fade at different rates: the glows reach 0 at k
    // = 20, the eye passes below zero at k = 24 and the ring at k = 27, so the ring is the last to
    // go. The eye uses alpha blending to cover what lies behind it, while the glows and ring add
    // light.
    void Eye(int64_t k) {
        const int x = tx_, y = ty_ - 160;
        const double d = static_cast<double>(k);
        // The helper draws with whatever blend was set last, so each SpellBlend must stand before
        // its draws.
        const auto draw = [&](double scale, int image) { DrawRotated(s_, x, y, scale, 0, image); };
        SpellBlend(plat::kBlendAlpha, 600 - 26 * k);
        draw(1.66 + 0.005 * d, 10);
        SpellBlend(plat::kBlendAdd, 400 - 20 * k);
        draw(5 + 0.01 * d, 43);
        draw(1 + 0.025 * d, 43);
        SpellBlend(plat::kBlendAdd, 400 - 15 * k);
        draw(6 + 0.066 * d, 11);
        SpellBlend(plat::kBlendNone, 255);
    }
    void Splat(int f) {
        // The spread in 1/100 pixel jumps at the impact: 24800 at frame 31, then 12000 + 25600 =
        // 37600 at frame 32, or 376 px.
        const int64_t d = (f / 32) * 12000 + 800 * f;
        SpellInt* r = s_.SpawnRecord(0, 100);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100 + SpellRandSigned(d);
        r[PARTICLE_Y] = int64_t{ty_} * 100 - 16000 + SpellRandSigned(d);
        r[kSplatTurn] = SpellRandSigned(3599);
        r[kSplatScale] = SpellRand(16 * f + 500) + 30;
        r[kSplatPercent] = 110;
        r[kSplatAlpha] = SpellRand(300) + (f / 32) * 300 + 300;
        r[kSplatAlphaStep] = -30 - SpellRand(6);
    }
    void UpdateSplats() {
        s_.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kSplatAlpha]);
            // Divided by 800, not by 1000 as for other scales here, so a stored 800 draws at
            // natural size.
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kSplatScale]) / 800, Tenths(r[kSplatTurn]), s_.Image(50), 1, 0,
                                  1);
            ++r[PARTICLE_AGE];
            r[kSplatScale] = ScaleDiv(r[kSplatScale], r[kSplatPercent], 100);
            if (r[kSplatScale] < 10) r[PARTICLE_AGE] = 0;
            // The growth eases out: 110, 108, 106, 104, 102 and then 100 for good. A splat ends up
            // about a third larger than it began.
            if (r[kSplatPercent] > 100) r[kSplatPercent] -= 2;
            r[kSplatAlpha] += r[kSplatAlphaStep];
            // Stops the fall once alpha is below zero, so the value does not keep sinking while
            // the record lives on.
            if (r[kSplatAlpha] < 0) r[kSplatAlphaStep] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int tx_, ty_;
};

// Ties the animation to the rules in character27: Construct542 completes the bound spell, Cast542
// handles the cast, and the impact hook adds nothing.
class CSpell_00542 final : public CSpell {
public:
    CSpell_00542(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        Construct542(*this);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { Cast542(*this); }
    void OnImpact() override {}
};

} // namespace spell00542

std::unique_ptr<CSpell> MakeSpell_00542(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00542::CSpell_00542>(spellId, param, battle);
}
