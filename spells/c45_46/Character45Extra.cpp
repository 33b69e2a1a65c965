// Spells 911 and 912: the moon circle, its wisps (911) or ring burst (912), and their counter rules.
#include "spells/c45_46/Character45Extra.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace character45 {

namespace moon45 {

// Fills the effects, draws the scene and removes the counters for two spells that share one
// animation. AnimateMoonCircle picks a row of kLooks by class id and hands it to MoonCircle, whose
// Run paints the layers from back to front for one frame. What moves lives in the spell's numbered
// particle records: a spawner fills a record, and a walker draws it, advances it and frees it by
// setting its age to 0. MoonCircle itself keeps only references and the centre. Sparks from the
// wisps, the lines and the particle families end up in one glow range, which Run updates once
// after they have all spawned.
constexpr int kFirstCounter = 446, kLastCounter = 450;
// Wisps and lines spawn glows from 5000 up, the burst in Run from 8000 up, and both stop at the
// same end. The single update in Run covers 5000 to 9999, so a new glow range must stay inside it
// to be moved and drawn.
constexpr int kGlowFirst = 5000, kBurstFirst = 8000, kGlowEnd = 10000;

constexpr int kWispFirst = 500, kWispEnd = 1000;
// Indices into one wisp record. Positions and the radius are in hundredths of a pixel, angles in
// hundredths of a degree, and the two growth values are percentages applied once a frame.
constexpr int kWispCentreX = 1, kWispCentreY = 2, kWispRadius = 3, kWispRadiusGrowth = 4, kWispAngle = 5,
              kWispAngleStep = 6, kWispSparkSize = 7, kWispSparkGrowth = 9, kWispAlpha = 12, kWispAlphaStep = 13,
              kWispRise = 14, kWispImageSet = 19;

constexpr int kLineFirst = 0, kLineEnd = 200;
// Units as in the wisp record, except that the two scales are in thousandths.
constexpr int kLineCentreX = 1, kLineCentreY = 2, kLineRadius = 3, kLineAngle = 4, kLineScaleX = 5, kLineScaleY = 6,
              kLineAlpha = 7;

// Must be no smaller than the longest picture list below, which is 911's with 22 entries.
constexpr int kMaxImages = 22;

// What tells the two spells apart on screen.
struct Look {
    // Frame numbers passed on to RunAnimation; endFrame also sets the length of the screen dim.
    int hitFrame, endFrame;
    const char* sound;
    // Image slots, kept per look because a slot number can mean different pictures: slot 40 is the
    // ring for 911 but the light line for 912.
    int gear, ring;
    bool wisps; // 911's wisps, else 912's ring burst
    // Has to match the entries given in images. 912 lists 20, and this count keeps Load from
    // reading the two unfilled entries at the end of its array.
    int imageCount;
    SpellFile images[kMaxImages];
};

constexpr Look kLooks[2] = {
    {.hitFrame = 36,
     .endFrame = 66,
     .sound = "Content/se1/Spell/00911.ogg",
     .gear = 39,
     .ring = 40,
     .wisps = true,
     .imageCount = 22,
     .images = {{0, "Content/img1/Spell/YinyangCircle01_PU.png"}, {1, "Content/img1/Spell/Blur01_PU.png"},
                {2, "Content/img1/Spell/Ball01_PU.png"},          {3, "Content/img1/Spell/Fog01_PU.png"},
                {4, "Content/img1/Spell/CLine01_PU.png"},         {6, "Content/img1/Spell/MagicCircle02_PU.png"},
                {10, "Content/img1/Spell/Blur01_PU.png"},         {11, "Content/img1/Spell/Spark01_PI.png"},
                {12, "Content/img1/Spell/Spark02_WH.png"},        {28, "Content/img1/Spell/Blur01_YE.png"},
                {29, "Content/img1/Spell/Moon01_OR.png"},         {30, "Content/img1/Spell/Blur01_YE.png"},
                {31, "Content/img1/Spell/Ball02_PU.png"},         {32, "Content/img1/Spell/Blur01_PU.png"},
                {33, "Content/img1/Spell/Blur01_RE.png"},         {34, "Content/img1/Spell/Spark01_PI.png"},
                {35, "Content/img1/Spell/Spark02_WH.png"},        {36, "Content/img1/Spell/Blur01_BL.png"},
                {37, "Content/img1/Spell/Spark01_PU.png"},        {38, "Content/img1/Spell/Spark02_WH.png"},
                {39, "Content/img1/Spell/Gear01_PU.png"},         {40, "Content/img1/Spell/Ring02_PU.png"}}},
    {.hitFrame = 40,
     .endFrame = 72,
     .sound = "Content/se1/Spell/00912.ogg",
     .gear = 33,
     .ring = 34,
     .wisps = false,
     .imageCount = 20,
     .images = {{0, "Content/img1/Spell/YinyangCircle01_PU.png"}, {1, "Content/img1/Spell/Blur01_PU.png"},
                {2, "Content/img1/Spell/Ball01_PU.png"},          {3, "Content/img1/Spell/Fog01_PU.png"},
                {4, "Content/img1/Spell/CLine01_PU.png"},         {6, "Content/img1/Spell/MagicCircle02_PU.png"},
                {10, "Content/img1/Spell/Blur01_CY.png"},         {11, "Content/img1/Spell/Spark01_YE.png"},
                {12, "Content/img1/Spell/Spark02_WH.png"},        {28, "Content/img1/Spell/Blur01_YE.png"},
                {29, "Content/img1/Spell/Moon01_OR.png"},         {30, "Content/img1/Spell/Blur01_YE.png"},
                {31, "Content/img1/Spell/Ball02_CY.png"},         {32, "Content/img1/Spell/Blur01_CY.png"},
                {33, "Content/img1/Spell/Gear01_BL.png"},         {34, "Content/img1/Spell/Ring02_CY.png"},
                {40, "Content/img1/Spell/CLine01C_CY.png"},       {41, "Content/img1/Spell/Blur01_CY.png"},
                {42, "Content/img1/Spell/Spark01_BL.png"},        {43, "Content/img1/Spell/Spark02_WH.png"}}},
};

// Any id other than 912 gets 911's row. The reference points into a constant table, so MoonCircle
// can keep it.
const Look& LookOf(int classId) {
    return kLooks[classId == 912 ? 1 : 0];
}

// One of 911's two wisp circles.
struct WispRing {
    // Both frame limits are inclusive, and dy is in pixels from the spell's centre. Angles are in
    // hundredths of a degree; rise is in hundredths of a pixel per frame of age.
    int firstFrame, lastFrame, dy, radiusGrowth, angleBase, angleSign, angleStep, sparkBase, sparkRange, rise, imageSet;
};
// Each circle spawns on ten frames, six wisps a frame, so the two together need at most 120 of the
// 500 wisp records. They turn in opposite directions and overlap on frames 6 to 10.
constexpr WispRing kWispRings[2] = {{.firstFrame = 1,
                                     .lastFrame = 10,
                                     .dy = -80,
                                     .radiusGrowth = 102,
                                     .angleBase = 0,
                                     .angleSign = 1,
                                     .angleStep = -600,
                                     .sparkBase = 40,
                                     .sparkRange = 200,
                                     .rise = 1000,
                                     .imageSet = 33},
                                    {.firstFrame = 6,
                                     .lastFrame = 15,
                                     .dy = 80,
                                     .radiusGrowth = 106,
                                     .angleBase = -3000,
                                     .angleSign = -1,
                                     .angleStep = 600,
                                     .sparkBase = 240,
                                     .sparkRange = 240,
                                     .rise = 240,
                                     .imageSet = 36}};

class MoonCircle {
public:
    // Dereferences s.system, so the spell must have its system set before this is built. The
    // centre is the middle of the screen across and the target's base line down.
    MoonCircle(CSpell& s, const Look& look)
        : s_(s), sys_(*s.system), look_(look), cx_(s.ScreenCenterX()), cy_(s.TargetBaseY()) {}

    // The order of the calls is the order of painting, and each step sets its own blend mode
    // before it draws. Moving a step changes what covers what.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, look_.endFrame, 220);
        // The only place where the sound and pictures are loaded, so frame 1 has to be run and
        // this has to come before the first picture is drawn.
        if (f == 1) Load();
        Gears(f);
        if (f >= 10) Rings(f);
        // Climbs to 90 at frame 9, steps up to 140 at frame 10 and then loses 2 a frame. It would
        // reach 0 only at frame 80, so the glow is still lit when either spell ends.
        BlendAdd(f < 10 ? 10 * f : 160 - 2 * f);
        Centre(0, 0, 4.0, 0.0, 1);
        Circle(f);
        if (look_.wisps) {
            for (const WispRing& w : kWispRings)
                if (f >= w.firstFrame && f <= w.lastFrame)
                    for (int i = 0; i < 6; ++i)
                        SpawnWisp(w, i);
            Wisps();
        } else {
            // Fires on one frame only, while the line range is still empty; SpawnLine relies on
            // that for its angles.
            if (f == 24)
                for (int i = 0; i < 36; ++i)
                    SpawnLine();
            Lines();
        }
        // Has to run before the glow update below, because the embers put their sparks into glow
        // records that only this class updates.
        RunMoonFamilies(s_, frame, cx_, cy_);
        Moons(f);
        // The integer division sets how many sparks are born: none up to frame 3, one at frame 4,
        // nine at frame 39. Their speed and size limits grow with the frame as well.
        if (f >= 1 && f <= 39)
            for (int64_t i = 0; i < f / 4; ++i)
                SpawnGlow(s_, kBurstFirst, kGlowEnd,
                          {.x = int64_t{cx_} * 100,
                           .y = int64_t{cy_} * 100,
                           .speed = SaturateInt(SpellRand(400 * f) + int64_t{100}),
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRandSigned(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(100 * f + 1200) + int64_t{100}),
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = 10});
        // Placed after the last spawner, so glows born in this frame are handled in the same pass.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The white flash starts at 120 on frame 40 and is down to 12 on frame 49.
        if (f >= 40 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(600 - 12 * f));
        // Written on every frame, with 0 outside the two windows, so the request does not outlast
        // the shake. The first window falls from 72 to 10, the second from 60 at frame 40 to 3 at
        // frame 59.
        sys_.shakeRequest = f >= 8 && f <= 39    ? SaturateInt(2 * (44 - f))
                            : f >= 40 && f <= 59 ? SaturateInt(3 * (60 - f))
                                                 : 0;
        s_.HitStop(frame, 40, 44, 67);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, look_.sound);
        LoadImageFiles(s_, std::span<const SpellFile>(look_.images, static_cast<size_t>(look_.imageCount)));
    }

    // Draws with whatever blend mode is set at the time, so callers set it first.
    void Centre(int dx, int dy, double scale, double angle, int image) {
        DrawRotated(s_, cx_ + dx, cy_ + dy, scale, angle, image);
    }

    // Two sizes of the same gear turn against each other, 6 degrees a frame. The height is a third
    // of the width, which makes them look as if they lie on the ground: at frame 40 the inner one
    // is 4.4 wide and about 1.47 high. Drawing each twice strengthens the added light.
    void Gears(int64_t f) {
        const double t = static_cast<double>(f);
        sys_.BeginScreenBlend();
        // Peaks at 400 on frame 20 and falls below zero from frame 47.
        BlendAdd(f < 20 ? 20 * f : 700 - 15 * f);
        const double inner = 2 + 0.06 * t, outer = 2.4 + 0.08 * t;
        for (int i = 0; i < 2; ++i)
            sys_.DrawTransformedImage(cx_, cy_, inner, inner / 3, Degrees(6 * t), s_.Image(look_.gear));
        for (int i = 0; i < 2; ++i)
            sys_.DrawTransformedImage(cx_, cy_, outer, outer / 3, Degrees(-6 * t), s_.Image(look_.gear));
        sys_.EndScreenBlend();
    }

    // Expects frame 10 or later, since size and fade-in are both counted from there. The first
    // ring is 1.5 + 0.04 * 30 = 2.7 wide at frame 40.
    void Rings(int64_t f) {
        const int t = SaturateInt(f - 20);
        const double since = static_cast<double>(f - 10);
        BlendAdd(f < 20 ? 30 * (f - 10) : 880 - 14 * f);
        // The middle ring has the opposite sign and so turns against the other two.
        const struct {
            double base, growth, turn, sign;
        } rings[3] = {{1.5, 0.04, 360, -1}, {1.8, 0.06, 300, 1}, {2.4, 0.08, 200, -1}};
        for (const auto& r : rings) {
            const double s = r.base + r.growth * since;
            const double a = r.sign * CGameSystem::TweenReal(r.turn, 50, TWEEN_EASE_OUT, 2, t);
            sys_.DrawRotatedImageXY(cx_, cy_, s, s / 3, Degrees(a), s_.Image(look_.ring), 1);
        }
    }

    // Paints picture 0 facing the viewer and picture 6 squashed to a third of its height, both
    // growing at the same rate. The blend value jumps from 216 to 400 between frames 9 and 10 and
    // reaches 0 at frame 60.
    void Circle(int64_t f) {
        const double t = static_cast<double>(f), s = 1.6 + 0.016 * t;
        sys_.BeginScreenBlend();
        BlendAdd(f < 10 ? 24 * f : 480 - 8 * f);
        Centre(0, 0, s, Degrees(CGameSystem::TweenReal(1200, 50, TWEEN_EASE_OUT, 4, SaturateInt(f))), 0);
        DrawTransformed(s_, cx_, cy_, s, s / 3, Degrees(10 * t), 6);
        sys_.EndScreenBlend();
    }

    // Layers a soft backing, a glow, the bright moon and last a darkened copy of the same moon.
    // The copy stays at the centre while the bright one drifts up and to the right, so more and
    // more of the bright one shows from behind it.
    void Moons(int64_t f) {
        const double t = static_cast<double>(f);
        BlendAlpha(f < 10 ? 25 * f : 360 - 6 * f);
        // Drawn twice with plain alpha to make the backing denser than one pass would.
        Centre(0, 0, 5.0, 0.0, 1);
        Centre(0, 0, 5.0, 0.0, 1);
        BlendAdd(f < 10 ? 24 * f : 720 - 12 * f);
        Centre(0, 0, 5 + 0.01 * t, 0.0, 28);
        // Whole pixels, rounded down: 6 at frame 10 and 26 at frame 39.
        const int drift = SaturateInt(2 * f / 3);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(SaturateInt(int64_t{cx_} + drift), SaturateInt(int64_t{cy_} - drift), 1 + 0.001 * t,
                                  0.0, s_.Image(29), 1, 0, 1);
        BlendAlpha(f < 10 ? 24 * f : 960 - 16 * f);
        // Brightness is shared drawing state, so it has to go back to 255 below or later pictures
        // would come out dark too.
        plat::SetDrawBright(25, 25, 25);
        // The cover is dropped at frame 40, the same frame on which the white flash in Run begins.
        if (f < 40) Centre(0, 0, 1.0, 0.0, 29);
        plat::SetDrawBright(255, 255, 255);
    }

    void SpawnWisp(const WispRing& w, int i) {
        SpellInt* r = s_.SpawnRecord(kWispFirst, kWispEnd);
        // With no record to be had the wisp is simply left out.
        if (!r) return;
        r[kWispCentreX] = int64_t{cx_} * 100;
        r[kWispCentreY] = (int64_t{cy_} + w.dy) * 100;
        r[kWispRadius] = 24000;
        r[kWispRadiusGrowth] = w.radiusGrowth;
        // Six wisps stand 60 degrees apart. For i = 2 the first circle gives 12000, or 120
        // degrees, and the second -12000 - 3000 = -15000, or -150 degrees.
        r[kWispAngle] = w.angleSign * 6000 * i + w.angleBase;
        r[kWispAngleStep] = w.angleStep;
        r[kWispSparkSize] = w.sparkBase + SpellRand(w.sparkRange);
        r[kWispSparkGrowth] = 102 + SpellRand(2);
        // With 15 taken off each frame, a start of 400 to 600 gives a wisp between 27 and 41
        // frames of life.
        r[kWispAlpha] = 400 + SpellRand(200);
        r[kWispAlphaStep] = -15;
        r[kWispRise] = w.rise;
        r[kWispImageSet] = w.imageSet;
    }

    // A wisp draws nothing itself: it turns on a flattened circle while rising and sheds sparks.
    void Wisps() {
        s_.ForEachLive(kWispFirst, kWispEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kWispAngle]);
            const int64_t px = r[kWispCentreX] + PolarX(r[kWispRadius], a);
            // A third of the vertical offset flattens the circle, and age times rise lifts it: a
            // rise of 1000 is 10 pixels a frame.
            const int64_t py =
                r[kWispCentreY] + PolarY(r[kWispRadius], a) / 3 - MulSaturate64(r[PARTICLE_AGE], r[kWispRise]);
            // Scatter grows with the circle; the starting radius of 240 pixels gives 4.8 pixels
            // either way.
            const int64_t spread = r[kWispRadius] / 50;
            for (int k = 0; k < 2; ++k)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = px + SpellRandSigned(spread),
                           .y = py + SpellRandSigned(spread),
                           .speed = 100,
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(5 * r[kWispSparkSize]) + int64_t{100}),
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = r[kWispAlpha].Get(),
                           .alphaStep = -10,
                           .image = r[kWispImageSet].Get()});
            ++r[PARTICLE_AGE];
            r[kWispRadius] = ScaleDiv(r[kWispRadius], r[kWispRadiusGrowth], 100);
            r[kWispAngle] += r[kWispAngleStep];
            r[kWispSparkSize] = ScaleDiv(r[kWispSparkSize], r[kWispSparkGrowth], 100);
            r[kWispAlpha] += r[kWispAlphaStep];
            // Must follow the increment above, which would otherwise turn the 0 back into 1 and
            // keep the wisp alive.
            if (r[kWispAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    // Lines take records 0..35 in turn, so the record index sets the spoke: 10 degrees apart from straight up.
    void SpawnLine() {
        int k = -1;
        SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, &k);
        if (!r) return;
        r[kLineCentreX] = int64_t{cx_} * 100;
        r[kLineCentreY] = int64_t{cy_} * 100;
        r[kLineRadius] = 12000;
        // Index 0 gives -90 degrees, straight up, index 9 gives 0 and index 35 gives 260 degrees.
        r[kLineAngle] = int64_t{k} * 1000 - 9000;
        r[kLineScaleX] = 600;
        r[kLineScaleY] = 10000;
        r[kLineAlpha] = 600;
    }

    // Draws each line at its current place, then moves it outward 1 pixel while it gets wider by a
    // fifth and shorter by about a twentieth: 600 and 10000 become 720 and 9523. From 600 in steps
    // of 15, alpha drops below zero on the 41st pass.
    void Lines() {
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kLineAngle]);
            const int px = SpellPixels(r[kLineCentreX] + PolarX(r[kLineRadius], a));
            const int py = SpellPixels(r[kLineCentreY] + PolarY(r[kLineRadius], a));
            BlendAdd(r[kLineAlpha]);
            const double sx = static_cast<double>(r[kLineScaleX]) / 1000.0;
            const double sy = static_cast<double>(r[kLineScaleY]) / 1000.0;
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImageXY(px, py, sx, sy, a, s_.Image(40), 1);
            BlendNone();
            // For six ages each line throws two sparks a frame. They start near the centre of the
            // burst, not at the line, and fly within 1 degree of its direction.
            if (r[PARTICLE_AGE] >= 3 && r[PARTICLE_AGE] <= 8)
                for (int i = 0; i < 2; ++i)
                    SpawnGlow(s_, kGlowFirst, kGlowEnd,
                              {.x = r[kLineCentreX] + SpellRandSigned(2400),
                               .y = r[kLineCentreY] + SpellRandSigned(2400),
                               .speed = SpellRand(40000) + 2000,
                               .speedDivisor = SpellRand(25) + 105,
                               .direction = SaturateInt(r[kLineAngle] + int64_t{SpellRandSigned(100)}),
                               .directionStep = 0,
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRand(400) + 100,
                               .scale = SpellRand(1600) + 160,
                               .scaleDivisor = SpellRand(10) + 106,
                               .alpha = 255,
                               .alphaStep = 0,
                               .image = 41});
            ++r[PARTICLE_AGE];
            r[kLineRadius] += 100;
            r[kLineScaleX] = ScaleDiv(r[kLineScaleX], 120, 100);
            r[kLineScaleY] = ScaleDiv(r[kLineScaleY], 100, 105);
            r[kLineAlpha] -= 15;
            if (r[kLineAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Look& look_;
    // Whole pixels; spawners widen them to 64 bits and multiply by 100 for the records.
    int cx_, cy_;
};

} // namespace moon45

// 912 returns early with its single buff. For 911 the skill raise comes last because it reworks
// the entries the calls before it have filled.
void BuildMoonCircle(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, CUTIN_MEDIUM);
    if (classId == 912) {
        spell.AddEffect(412, 2, 0, 10000);
        return;
    }
    for (int b = 40; b <= 44; ++b)
        spell.AddEffect(b, -10, 0, 60);
    for (int b = 10; b <= 15; ++b)
        spell.AddEffect(b, 5000, 0, 60);
    spell.AddEffect(11, 3000, 0, 0);
    if (!spell.ActorHasSkill(4330)) return;
    // Has to list the same buffs as the two loops above; one added there but not here would miss
    // the raise.
    const int raised[] = {40, 41, 42, 43, 44, 10, 11, 12, 13, 14, 15};
    for (int b : raised) {
        SpellEffectEntry& e = spell.effects[b];
        // Multiplied first, since 12 / 10 alone is 1 in integer arithmetic. An amount of -10
        // becomes -12 and 5000 becomes 6000.
        e.amount = e.amount * 12 / 10;
        e.chance = e.chance * 12 / 10;
    }
}

// Acts on the battle's current actor slot, not on the target, and does nothing without a battle.
void ImpactMoonCircle(CSpell& spell, int classId) {
    CBattle* b = spell.battle;
    if (!b) return;
    const int actor = b->actorSlot;
    if (classId == 912) {
        int n = 2;
        // The draw is made only when the skill is there; draws 0 to 49 lower the count to one.
        if (spell.ActorSlotHasSkill(4326) && SpellRand(99) < 50) n = 1;
        b->RemoveBuffs(actor, moon45::kFirstCounter, moon45::kLastCounter, n, 1);
        return;
    }
    const int chance = spell.ActorSlotHasSkill(4325) ? 60 : 100;
    // Draws run from 0 to 99, so a chance of 100 always passes and the popup can appear only with
    // skill 4325. With the skill, draws 60 to 99 keep the counter.
    if (SpellRand(99) < chance)
        b->RemoveBuffs(actor, moon45::kFirstCounter, moon45::kLastCounter, 1, 1);
    else
        spell.ActorSkillPopup(4325, PopupColour::Cyan, u"%s %s");
}

int AnimateMoonCircle(CSpell& spell, int frame, int classId) {
    const moon45::Look& look = moon45::LookOf(classId);
    return RunAnimation<moon45::MoonCircle>(spell, frame, look.hitFrame, look.endFrame, look);
}

} // namespace character45
