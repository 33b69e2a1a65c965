// Spells 88 and 90 of character 4: a circle spins up at the target's centre over a soft glow, lights slide in from
// all around and shrink into it, and fog puffs drift out; spell 90 is cyan and adds streaks converging on the target.
//
// Records of the work area (10 ints): 1-199 fog puffs, 200-299 converging lights, 300-499 converging streaks.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace gathercircle {

namespace tl = targetlayers;

constexpr int kEnd = 40, kHit = 12;
// Stride of a record in ints. The lights, the fog and the streaks share one work area, so the
// three have to use the same stride, or their record ranges would overlap in memory.
constexpr int kShortInts = 10;

constexpr SpellFile kImages88[] = {{0, "YinyangCircle01_GR"}, {1, "Blur01_OL"}, {2, "CLight01_GR"}, {3, "Fog01_OL"}};
constexpr SpellFile kImages90[] = {
    {0, "YinyangCircle01_CY"}, {1, "Blur01_BL"}, {2, "Ball01_CY"}, {3, "Fog01_CY"}, {4, "CLine01_CY"}};
constexpr SpellFile kSounds88[] = {{1, "buff002.ogg"}, {2, "buff003.ogg"}, {3, "hl002.ogg"}};
constexpr SpellFile kSounds90[] = {{0, "buff004.ogg"}};
constexpr SoundCue kCues88[] = {{.frame = 1, .count = 3, .slots = {1, 2, 3}}};
constexpr SoundCue kCues90[] = {{.frame = 1, .count = 1, .slots = {0}}};

// What spell 90 changes.
struct Variant {
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    int glowRise, glowBase, glowFall;
    // A light starts at the base plus a random part of the range; an update then turns scale s
    // into s * 100 / shrink - fall. In spell 88 a start of 660 gives about 500, 354, 221, 100 and
    // then a negative value, so the smallest light lasts five updates; 600 in spell 90 lasts
    // seven.
    int lightScaleRange, lightScaleBase, lightShrink, lightScaleFall;
    int fogSpeedRange;
    // The streaks draw with image slot 4, which kImages90 has and kImages88 lacks, so turning this
    // on for another variant needs an image there too.
    bool streaks;
};
constexpr Variant kSpell88{.images = kImages88,
                           .sounds = kSounds88,
                           .cues = kCues88,
                           .glowRise = 12,
                           .glowBase = 158,
                           .glowFall = 3,
                           .lightScaleRange = 6600,
                           .lightScaleBase = 660,
                           .lightShrink = 110,
                           .lightScaleFall = 100,
                           .fogSpeedRange = 1000,
                           .streaks = false};
constexpr Variant kSpell90{.images = kImages90,
                           .sounds = kSounds90,
                           .cues = kCues90,
                           .glowRise = 25,
                           .glowBase = 315,
                           .glowFall = 6,
                           .lightScaleRange = 1200,
                           .lightScaleBase = 600,
                           .lightShrink = 120,
                           .lightScaleFall = 40,
                           .fogSpeedRange = 2400,
                           .streaks = true};

namespace light {
constexpr int kFirst = 200, kEnd = 300;
constexpr int kRadius = 3, kAngle = 4, kScale = 5, kRotation = 6, kSpin = 7;
} // namespace light

constexpr converginglines::LineSet kStreaks{.first = 300,
                                            .end = 500,
                                            .recordInts = kShortInts,
                                            .lengthRange = 1200,
                                            .shrinkBase = 120,
                                            .shrinkRange = 20,
                                            .lengthDivisor = 120,
                                            .image = 4,
                                            .imageRange = 0};

tl::Drift FogPuffs(int speedRange) {
    return tl::Drift{.first = 1,
                     .end = 200,
                     .recordInts = kShortInts,
                     .spreadX = 80,
                     .spreadY = 80,
                     .speedBase = 1000,
                     .speedRange = speedRange,
                     .alphaBase = 70,
                     .alphaRange = 70,
                     .draw = tl::DriftDraw::SingleHalf,
                     .yDivisor = 3,
                     .growth = 102,
                     .image = 3};
}

// Holds references and no state of its own: what lasts from frame to frame lives in the spell's
// records, and the rest is worked out from f.
class Animation {
public:
    Animation(CSpell& spell, const Variant& v) : s_(spell), sys_(*spell.system), v_(v) {}

    void Run(int f) {
        OpenFrame(s_, f, kEnd, 220, v_.images, v_.sounds, v_.cues);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, tl::Ramp(f, 30, 400, 10));
        const double turn = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, f));
        DrawRotated(s_, cx, cy, 1.5 + 0.01 * f, turn, 0);
        sys_.EndScreenBlend();
        tl::Glow(s_, tl::Ramp(f, v_.glowRise, v_.glowBase, v_.glowFall), cx, cy, 4.0, 1);
        // Spawning comes before Lights, so a new light is drawn in the frame it is born. One light
        // per frame from 0 to 27 makes 28, well below the 100 records set aside.
        if (f >= 0 && f <= 27) SpawnLight(cx, cy);
        Lights();
        const tl::Drift fog = FogPuffs(v_.fogSpeedRange);
        if (f >= 1 && f <= 23) tl::SpawnDrift(s_, fog, cx, cy, 3);
        tl::UpdateDrift(s_, fog);
        if (v_.streaks) {
            if (f >= 0 && f <= 19) converginglines::Spawn(s_, kStreaks, cx, cy, 6);
            converginglines::Update(s_, kStreaks);
        }
    }

private:
    void SpawnLight(int cx, int cy) {
        namespace k = light;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts);
        if (!r) return;
        // Positions are kept in hundredths of a pixel; widening to 64 bits first keeps the product
        // from overflowing int. The centre is copied here, so a light keeps heading for the spot
        // where the target stood at its birth.
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        // 240 to 480 pixels from the centre. The angles and the spin are in tenths of a degree, so
        // the spin is at most about 2.4 degrees per update either way.
        r[k::kRadius] = SpellRand(24000) + 24000;
        r[k::kAngle] = SpellRand(3599);
        r[k::kScale] = SpellRand(v_.lightScaleRange) + v_.lightScaleBase;
        r[k::kRotation] = SpellRand(3599);
        r[k::kSpin] = SpellRand(48) - 24;
    }

    // Each light slides straight in along its angle while it shrinks.
    void Lights() {
        namespace k = light;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const double a = Tenths(r[k::kAngle]);
            const int px = SpellPixels(r[PARTICLE_X] + PolarX(r[k::kRadius], a));
            const int py = SpellPixels(r[PARTICLE_Y] + PolarY(r[k::kRadius], a));
            const double scale = static_cast<double>(r[k::kScale]);
            // The halo is unturned and its draw factor is 2.5 times smaller than that of the light
            // over it: a stored scale of 2500 draws them at 1.0 and 2.5. Drawing precedes the
            // changes below, so the first picture shows the spawn values.
            SpellBlend(plat::kBlendAdd, 64);
            DrawRotated(s_, px, py, scale / 2500, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, px, py, scale / 1000, Tenths(r[k::kRotation]), 2);
            r[PARTICLE_AGE] += 1;
            // Takes off about 3 percent of the remaining distance, 24000 becoming roughly 23300,
            // so the approach slows down and a light is ended by its scale, not by arriving.
            r[k::kRadius] = ScaleDiv(r[k::kRadius], 100, 103);
            r[k::kScale] = ScaleDiv(r[k::kScale], 100, v_.lightShrink) - v_.lightScaleFall;
            // Division alone would just creep towards zero; the fixed amount subtracted above
            // takes the scale below it, and age 0 gives the record back.
            if (r[k::kScale] < 0) r[PARTICLE_AGE] = 0;
            r[k::kRotation] += r[k::kSpin];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // A reference, so the variant has to outlive this object; the two constants at namespace scope
    // do.
    const Variant& v_;
};

} // namespace gathercircle

int AnimateGatherCircle(CSpell& spell, int frame, GatherSpell which) {
    return RunAnimation<gathercircle::Animation>(spell, frame, gathercircle::kHit, gathercircle::kEnd,
                                                 which == GatherSpell::Spell88 ? gathercircle::kSpell88
                                                                               : gathercircle::kSpell90);
}

} // namespace character3_5
