// Character 2's spell 49: character 2's mandala turns in three sizes with two gears under three rings, fog spreads,
// lines converge and a swirl scatters sparks; inflicts three ailments, takes a share of the front row's turn gauges
// and, with skill 2171, turns the caster's waited turns into larger and surer ailments.
//
// Records of 20 ints: 1-199 fog (never freed), 300-499 lines, 500-999 swirl, 1000-1199 outer lines; toolkit glows
// 5000-9999 (the swirl's sparks).
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace spell00049 {

// Each frame, Animation::Run draws the picture back to front, spawning and ageing records whose
// ranges keep fog, lines and swirl apart. The swirl records are only moving emitters; what shows
// of them is the sparks they put into the glow range, which Run updates last. On the battle side,
// the constructor enters three ailments into the effect table, and OnImpact drains the gauges and
// then strengthens those same entries. This list must therefore name the ailments the constructor
// adds.
constexpr int kAilments[] = {11, 13, 15};

constexpr int kEndFrame = 64, kHitFrame = 24;
constexpr SpellFile kImages[] = {{0, "Mandara_02Osmi_01.png"}, {1, "Blur01_BL.png"},  {3, "Fog01_CY.png"},
                                 {4, "CLine01_CY.png"},        {10, "Blur01_BL.png"}, {11, "Spark01_PU.png"},
                                 {12, "Spark02_WH.png"},       {20, "Gear01_PU.png"}, {22, "Ring02_BL.png"},
                                 {30, "CLine01_PU.png"},       {31, "Fog01C_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "ice002_1.ogg"}, {1, "00021_1.ogg"}, {2, "00021_2.ogg"}, {3, "00026_4.ogg"}};

constexpr int kFogFirst = 1, kFogEnd = 200;
constexpr int kLineFirst = 300, kLineEnd = 500;
constexpr int kSwirlFirst = 500, kSwirlEnd = 1000;
// Lines compares its first argument with this value to tell the outer lines from the inner ones,
// so it does more than mark a range.
constexpr int kOuterFirst = 1000, kOuterEnd = 1200;
constexpr int kSparkFirst = 5000, kSparkEnd = 10000;

// Fog spreads outward, flattened, slowing, turning and fading; never freed.
namespace fog {
constexpr int kDirection = 3; // degrees
constexpr int kSpeed = 4;
constexpr int kSize = 5;  // 1/1000
constexpr int kAngle = 6; // tenths of a degree
constexpr int kAlpha = 7; // twice the drawn parameter
constexpr int kSpin = 8;
} // namespace fog
// A line lies on a circle around its centre, pointing at it, and closes in while it shrinks.
namespace line {
constexpr int kRadius = 3; // 1/100 pixel
constexpr int kLength = 4; // 1/100 of the image
constexpr int kWidth = 5;
constexpr int kAngle = 6;  // tenths of a degree: its place around the centre and its turn
// Used as a divisor, so values above 100 shrink: 125 leaves 80 percent per frame.
constexpr int kShrink = 7; // percent
} // namespace line
// A swirl record orbits its centre and scatters sparks; it draws nothing itself.
namespace swirl {
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4; // percent
constexpr int kOrbitAngle = 5;   // hundredths of a degree
constexpr int kOrbitSpeed = 6;
constexpr int kSparkSize = 7;
constexpr int kSparkGrowth = 9; // percent
constexpr int kAlpha = 12;
constexpr int kSparkImage = 14;
} // namespace swirl

// A rise up to frame 9, then a fall.
int64_t Fade(int64_t f, int64_t rise, int64_t top, int64_t fall) {
    // With 12, 120 and 6 the value is 108 at frame 9, 120 at frame 10, 0 at frame 30 and negative
    // from then on. The two halves are independent, so a top above ten times the rise makes a jump
    // at frame 10.
    return f <= 9 ? rise * f : top - fall * (f - 10);
}

// Holds nothing but references; everything that carries over between frames is in the spell's
// records.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Swirl must run before the glow update, so that the sparks it scatters are handled in the
    // same frame. The outer lines are drawn after the inner ones and so lie over them.
    void Run(int f) {
        character2::BeginFrame(s_, f, kImages, kSounds);
        const double x = f;
        SpellBlend(plat::kBlendAdd, Fade(f, 12, 120, 6));
        sys_.DrawRotatedImage(Cx(), By() + 40, 6.0, 0, s_.Image(1), 1, 0, 1);
        Mandala(f, x);
        Rings(f, x);
        SpellBlend(plat::kBlendAdd, Fade(f, 25, 255, 6));
        sys_.DrawRotatedImage(Cx(), By(), 4.0, 0, s_.Image(1), 1, 0, 1);
        Fog(f);
        Lines(f, kLineFirst, kLineEnd);
        Swirl(f);
        Lines(f, kOuterFirst, kOuterEnd);
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 20, 50);
        // The shake climbs from 3 to 27, holds 30 for twenty frames, then drops from 24 at frame
        // 30 to 1 at frame 53. Outside these frames the request is left untouched.
        if (f >= 1 && f <= 9) sys_.shakeRequest = 3 * f;
        if (f >= 10 && f <= 29) sys_.shakeRequest = 30;
        if (f >= 30 && f <= 53) sys_.shakeRequest = 54 - f;
        s_.HitStop(f, 9, 12, 50);
        // Ends the additive blending so that it does not carry over into whatever is drawn next.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

private:
    int Cx() const { return s_.ScreenCenterX(); }
    int By() const { return s_.TargetBaseY(); }
    // An eased turn toward `target` degrees, in radians.
    static double Turn(int f, double target, int duration, double exponent) {
        return Degrees(CGameSystem::TweenReal(target, duration, TWEEN_EASE_OUT, exponent, f));
    }
    // Both paths squash the height to a third, so the image seems to lie on the ground, 40 pixels
    // below the target's base.
    void Flat(double scale, double angle, int image, bool transformed) {
        if (transformed)
            DrawTransformed(s_, Cx(), By() + 40, scale, scale / 3, angle, image);
        else
            DrawRotatedXY(s_, Cx(), By() + 40, scale, scale / 3, angle, image);
    }

    // The begin and end calls must stay paired around these five draws. The scales grow with the
    // frame: the smallest mandala goes from 0.6 at frame 0 to 1.2 at frame 60.
    void Mandala(int f, double x) {
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, Fade(f, 30, 360, 7));
        Flat(0.6 + 0.01 * x, Turn(f, 1200, 60, 3.0), 0, true);
        Flat(1.2 + 0.01 * x, Turn(f, 1200, 60, 3.0), 0, true);
        // This turn is timed for 90 frames, longer than the animation, so the largest mandala is
        // still moving at the end.
        Flat(1.8 + 0.02 * x, Turn(f, 900, 90, 3.0), 0, true);
        SpellBlend(plat::kBlendAdd, Fade(f, 30, 300, 6));
        // The minus sign makes the two gears turn against each other.
        Flat(1.5 + 0.02 * x, -Turn(f, 1200, 60, 4.0), 20, true);
        Flat(1.8 + 0.03 * x, Turn(f, 1200, 60, 4.0), 20, true);
        sys_.EndScreenBlend();
    }

    void Rings(int f, double x) {
        // Drawn outside the screen blend section. The strength leaps from 270 at frame 9 to 600 at
        // frame 10 and reaches 0 at frame 50.
        BlendAdd(Fade(f, 30, 600, 15));
        Flat(1.5 + 0.02 * x, -Turn(f, 360, 60, 3.0), 22, false);
        Flat(1.8 + 0.03 * x, Turn(f, 300, 60, 3.0), 22, false);
        Flat(2.4 + 0.04 * x, -Turn(f, 200, 60, 3.0), 22, false);
    }

    void Fog(int f) {
        using namespace fog;
        if (f >= 1 && f <= 69)
            for (int i = 0; i < 6; ++i) {
                SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
                // No record means the range is full. As fog is never freed, six a frame use up the
                // 199 records during frame 34, and later frames add none.
                if (!r) continue;
                r[PARTICLE_X] = (int64_t{Cx()} + SpellRandSigned(160)) * 100;
                r[PARTICLE_Y] = (int64_t{By()} + SpellRandSigned(160) - 80) * 100;
                r[kDirection] = SpellRand(359);
                // Between 1000 and 3400 hundredths of a pixel per frame, that is 10 to 34 pixels
                // at the start.
                r[kSpeed] = SpellRand(2400) + 1000;
                r[kSize] = SpellRand(500) + 500;
                r[kAngle] = SpellRand(3599);
                r[kAlpha] = SpellRand(70) + 70;
                // Between -20 and 20 tenths, so a puff turns up to 2 degrees a frame either way.
                r[kSpin] = 20 - SpellRand(40);
            }
        s_.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            sys_.DrawRotatedImage(SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                                  static_cast<double>(r[kSize]) / 1000, Tenths(r[kAngle]), s_.Image(3), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double direction = Degrees(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction) / 3;
            // Each frame keeps about 82 percent of the speed: 3400 becomes 2786.
            r[kSpeed] = r[kSpeed] * 100 / 122;
            r[kAngle] += r[kSpin];
            // The strongest puff starts at 140 and reaches 0 after 20 frames, but its record stays
            // live and keeps its slot.
            r[kAlpha] -= 7;
            r[kSize] = r[kSize] * 102 / 100;
        });
    }

    // The lines (eight a frame, toward a point above the side's base) and the outer lines (two a frame, toward
    // the base, drawn twice with a glow).
    void Lines(int f, int first, int end) {
        using namespace line;
        const bool outer = first == kOuterFirst;
        const int count = outer ? 2 : 8;
        // The inner lines begin at frame 0 and the outer ones at frame 1; both stop after frame
        // 39.
        if (f >= (outer ? 1 : 0) && f <= 39)
            for (int i = 0; i < count; ++i) {
                SpellInt* r = s_.SpawnRecord(first, end);
                if (!r) continue;
                r[PARTICLE_X] = int64_t{Cx()} * 100;
                r[PARTICLE_Y] = (int64_t{By()} - (outer ? 0 : 80)) * 100;
                // In hundredths of a pixel: 320 to 2320 pixels for the inner lines, up to 3520 for
                // the outer.
                r[kRadius] = (int64_t{SpellRand(outer ? 3200 : 2000)} + 320) * 100;
                // Thickness follows distance, so far lines are thicker. An inner line at radius
                // 32000 gets 20, a fifth of the image's size, and an outer one gets 32.
                r[kWidth] = r[kRadius] * 100 / (outer ? 100000 : 160000);
                // The length is 2 to 14 times the width value, so a width of 20 gives 40 to 280.
                r[kLength] = r[kWidth] * (SpellRand(1200) + 200) / 100;
                r[kAngle] = SpellRand(3599);
                r[kShrink] = SpellRand(20) + (outer ? 130 : 120);
            }
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // One angle serves for both the place on the circle and the rotation, which is why a
            // line points at its centre.
            const double angle = Tenths(r[kAngle]);
            const int x = SaturateInt((int64_t{PolarX(r[kRadius], angle)} + r[PARTICLE_X]) / 100);
            const int y = SaturateInt((int64_t{PolarY(r[kRadius], angle)} + r[PARTICLE_Y]) / 100);
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            if (outer) {
                SpellBlend(plat::kBlendAdd, 100);
                // The halo goes first so that the line lies on top. Dividing by 16 instead of 100
                // makes its scale 6.25 times that of the line.
                sys_.DrawRotatedImageXY(x, y, length / 16, width / 16, angle, s_.Image(31), 1);
            }
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, length / 100, width / 100, angle, s_.Image(outer ? 30 : 4), 1);
            ++r[PARTICLE_AGE];
            // The short life bounds the load: eight inner lines a frame for at most 20 frames is
            // 160, within their 200 records.
            if (r[PARTICLE_AGE] == 20) r[PARTICLE_AGE] = 0;
            r[kRadius] = r[kRadius] * 100 / r[kShrink];
            // Inner lines shorten at a fixed rate while their width follows kShrink, so a
            // fast-closing line looks more drawn out. The casts give both arms of the conditional
            // the same type.
            r[kLength] = r[kLength] * 100 / (outer ? int64_t{r[kShrink]} : int64_t{120});
            r[kWidth] = r[kWidth] * 100 / r[kShrink];
        });
    }

    void Swirl(int f) {
        using namespace swirl;
        // 18 records over 20 frames make 360, which the range of 500 can hold without any being
        // freed.
        if (f >= 1 && f <= 20)
            for (int i = 0; i < 18; ++i) {
                SpellInt* r = s_.SpawnRecord(kSwirlFirst, kSwirlEnd);
                if (!r) continue;
                r[PARTICLE_X] = (int64_t{Cx()} + SpellRandSigned(80)) * 100;
                r[PARTICLE_Y] = (int64_t{By()} + SpellRandSigned(80)) * 100;
                r[kRadius] = SpellRand(160000) + 32000;
                // 95 to 97 percent, so the orbit tightens each frame: a radius of 100000 at 95
                // becomes 95000.
                r[kRadiusFactor] = 97 - SpellRand(2);
                r[kOrbitAngle] = SpellRand(35999);
                r[kOrbitSpeed] = SpellRand(900) + 300;
                r[kSparkSize] = SpellRand(550) + 50;
                r[kSparkGrowth] = SpellRand(2) + 102;
                // At 12 less per frame, a start of 320 lasts 27 frames and 560 lasts 47, so the
                // swirl thins out gradually.
                r[kAlpha] = SpellRand(240) + 320;
                r[kSparkImage] = 10;
            }
        s_.ForEachLive(kSwirlFirst, kSwirlEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbitAngle]);
            const int64_t px = int64_t{PolarX(r[kRadius], orbit)} + r[PARTICLE_X];
            const int64_t py = int64_t{PolarY(r[kRadius], orbit)} / 3 + r[PARTICLE_Y];
            // One percent of the radius: an orbit 1000 pixels wide scatters its sparks up to 10
            // pixels each way, and the scatter narrows as the orbit closes.
            const int64_t spread = r[kRadius] / 100;
            // Every swirl record's spark image is 10.
            for (int i = 0; i < 2; ++i) {
                const int64_t sx = px + SpellRandSigned(spread);
                const int64_t sy = py + SpellRandSigned(spread);
                character2::OrbitSpark(s_, kSparkFirst, kSparkEnd, sx, sy, 2 * r[kSparkSize], r[kAlpha].Get(),
                                       character2::SparkHalo::Image10);
            }
            ++r[PARTICLE_AGE];
            r[kRadius] = r[kRadius] * r[kRadiusFactor] / 100;
            r[kOrbitAngle] += r[kOrbitSpeed];
            r[kSparkSize] = r[kSparkSize] * r[kSparkGrowth] / 100;
            // All records are spawned by frame 20, so every one still alive at frame 32 slows down
            // exactly here.
            if (f == 32) r[kOrbitSpeed] = r[kOrbitSpeed] / 2;
            r[kAlpha] -= 12;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

int Animate(CSpell& spell, int frame) {
    return RunAnimation<Animation>(spell, frame, kHitFrame, kEndFrame);
}

class CSpell_00049 final : public CSpell {
public:
    CSpell_00049(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        // The amount and the chance entered here are the bases that OnImpact raises.
        AddEffect(11, 6000, 0, 80);
        AddEffect(13, 100, 0, 90);
        AddEffect(15, 12000, 0, 100);
    }

    int Animate(int frame) override { return spell00049::Animate(*this, frame); }
    void OnCast() override {}
    void OnImpact() override;
};

// The gauge loss needs only an actor in the front row, while the stronger ailments also need skill
// 2171 and a waited turn, so either part can happen without the other.
void CSpell_00049::OnImpact() {
    if (!battle) return;
    const int actor = battle->actorSlot;
    if (actor >= 0 && actor < SLOT_RESERVE_FIRST) {
        const int64_t percent = ActorSlotHasSkill(2170) ? 10 : 20;
        // The caster's own slot is not skipped, so it pays as well.
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
            if (UnitAt(slot)) {
                // Widened to 64 bits so that the multiplication cannot overflow. A gauge of 9990
                // at 20 percent loses 1998 and keeps 7992.
                const int64_t gauge = battle->gauges[slot];
                battle->gauges[slot] = SaturateInt(gauge - gauge * percent / 100);
            }
    }
    CUnit* caster = ActorUnit();
    if (caster && ActorSlotHasSkill(2171) && caster->turnCount >= 1) {
        const int64_t turns = caster->turnCount;
        // Five percent per turn, capped at 20 turns. Four turns give 20 percent, raising 6000 to
        // 7200; at the cap the amount doubles.
        const int64_t bonus = std::min<int64_t>(5 * turns, 100);
        for (int ailment : kAilments)
            effects[ailment].amount =
                AddSaturate(effects[ailment].amount, MulDivSaturate64(effects[ailment].amount, bonus, 100));
        // This cap is also reached at 20 turns; four turns add 8.
        const int64_t chance = std::min<int64_t>(2 * turns, 40);
        for (int ailment : kAilments)
            effects[ailment].chance = AddSaturate(effects[ailment].chance, chance);
        // The turns are spent only when they bought the bonus; without skill 2171 the count stays
        // as it was.
        caster->turnCount = 0;
    }
}

} // namespace spell00049

std::unique_ptr<CSpell> MakeSpell_00049(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00049::CSpell_00049>(spellId, param, battle);
}
