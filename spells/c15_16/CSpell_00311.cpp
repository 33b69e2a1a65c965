// Character 15's spell 311: seven crests, one per mark, orbit the target on a widening flattened spiral; then
// rays, dark orbs and expanding rings explode from it. Only units bearing an enemy mark are really hit: the others
// are turned to misses at the impact (their damage still lands). Hit on frame 30, done from 72.
//
// Records of 20 ints: 0-9 orbiters, 10-199 converging streaks, 200-599 rays, 600-799 shadowed orbs, 6000-9999
// glows.
#include "spells/c15_16/Spells15.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace spell00311 {

// Builds the whole picture from the frame number and from particle records held by the CSpell, and
// settles on impact who is really hit. RunAnimation drives Animation::Run, where spawners claim
// records and the updaters after them draw and advance them; setting a record's age to 0 gives its
// slot back. Frame 1 has to come first, because it loads images and sounds and places the crests.
// OnImpact has no part in the drawing: it reads the marks left by spells 304, 306, 308 and 309 and
// edits the battle's target flags. The slot ranges must stay apart, since each updater reads its
// range with its own field layout.
constexpr int kOrbiterFirst = 0, kOrbiterEnd = 10;
// Converging streaks of image 5, closing in by 120..140 percent a frame, their length by 120.
constexpr converginglines::LineSet kStreaks{.first = 10,
                                            .end = 200,
                                            .recordInts = SPELL_PARTICLE_INTS,
                                            .lengthRange = 1200,
                                            .shrinkBase = 120,
                                            .shrinkRange = 20,
                                            .lengthDivisor = 120,
                                            .image = 5,
                                            .imageRange = 0};
constexpr int kRayFirst = 200, kRayEnd = 600;
constexpr int kOrbFirst = 600, kOrbEnd = 800;
constexpr targetlayers::ShadowOrbs kOrbs = character15::ShadowedOrbs(kOrbFirst, kOrbEnd, 50, 0);
// The ids given to AddEffect by spells 304, 306, 308 and 309. The ally marks 338, 340 and 343 are
// left out, so a unit bearing only those counts as unmarked. A further enemy mark has to be added
// here too.
constexpr int kEnemyMarks[] = {337, 339, 341, 342};

// A crest circling the target on a flattened spiral that widens while it slows.
namespace orbiter {
// Hundredths of a pixel, like the positions.
constexpr int kRadius = 3;
constexpr int kGrowth = 4; // percent, falling by 2 a frame down to 100
// Hundredths of a pixel added after the percentage, so the spiral keeps widening once growth has
// come down to 100.
constexpr int kAddend = 5;
constexpr int kAngle = 6; // hundredths of a degree
constexpr int kSpin = 7;
constexpr int kSpinFactor = 8;
constexpr int kSize = 9;
constexpr int kSizeFactor = 10;
constexpr int kAlpha = 11;
// Last int of the 20-int record. Holds the slot of the crest image; its glow is in the slot after
// it.
constexpr int kImagePair = 19;
} // namespace orbiter

// A ray flying out of the target along its angle, lengthening and fading in; freed after 11 frames.
namespace ray {
constexpr int kDistance = 3;
constexpr int kLength = 4;
constexpr int kWidth = 5;
constexpr int kAngle = 6; // tenths of a degree
constexpr int kDistanceFactor = 7;
constexpr int kLengthFactor = 8;
constexpr int kWidthFactor = 9;
constexpr int kGlow = 10;
constexpr int kImage = 11;
} // namespace ray

// Holds references and the target's centre but no state of its own that changes from frame to
// frame: whatever must last between frames lives in the spell's records.
class Animation {
public:
    explicit Animation(CSpell& spell)
        : s_(spell), sys_(*spell.system), cx_(spell.TargetCenterX()), cy_(spell.TargetCenterY()) {}

    // The order of the calls is the order of the layers, later ones on top. Each spawner runs
    // before its updater, so a new particle is handled on the frame it appears. The frame windows
    // matter as much as the formulas, several of which go negative outside them.
    void Run(int frame) {
        // The battle calls on long after the end: frame arithmetic is done in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 72, 220);
        // Must precede the draws below, which use the loaded images on this same frame.
        if (f == 1) Load();
        PlaySounds(f);
        const double circle = CGameSystem::TweenReal(2.66, 30, TWEEN_EASE_OUT, 3.0, f);
        // 294 on frame 1, under 255 from frame 8 (252) and 0 on frame 50.
        BlendAdd(300 - 6 * f);
        // A third of the width in height, the same flattening as the crests' path, so they seem to
        // run around this circle's plane.
        sys_.DrawTransformedImage(cx_, cy_, circle, circle / 3, Degrees(8.0 * f), s_.Image(4));
        if (f == 1)
            for (int k = 0; k < 7; ++k)
                SpawnOrbiter(k);
        UpdateOrbiters(f);
        // Ten rays a frame, each living 11 frames, keep about 110 of the 400 slots busy.
        if (f >= 28 && f <= 59)
            for (int i = 0; i < 10; ++i)
                SpawnRay(f);
        UpdateRays();
        if (f >= 30 && f <= 60)
            for (int i = 0; i < 3; ++i) {
                // The spread grows from 120 by 80 pixels on frame 30 to 2100 by 1280 on frame 60.
                // Window and offsets belong together: on frame 28 the x range would be 1848 - 1860
                // = -12. Both random values are taken before the call because C++ leaves the
                // evaluation order of arguments open.
                const int64_t x = (cx_ + int64_t{SpellRandSigned(66 * int64_t{f} - 1860)}) * 100;
                const int64_t y = (cy_ + int64_t{SpellRandSigned(40 * int64_t{f} - 1120)}) * 100;
                targetlayers::SpawnShadowOrb(s_, kOrbs, x, y, 400, 40 * int64_t{f} - 800, 100 * int64_t{f} - 1000);
            }
        targetlayers::UpdateShadowOrbs(s_, kOrbs);
        Centre(f);
        // Alpha climbs from 0 on frame 20 to 135 on frame 29, jumps to 300 at the hit and is back
        // to 0 on frame 45.
        if (f >= 20) Rings(f - 20, f < 30 ? 15 * f - 300 : 900 - 20 * f);
        if (f >= 1 && f <= 23) converginglines::Spawn(s_, kStreaks, cx_, cy_, 6);
        converginglines::Update(s_, kStreaks);
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 400 - 10 * f);
        if (f >= 30 && f <= 59) sys_.shakeRequest = 40;
        // Starts at 10 on frame 60 and ends at 0: on frame 79 the integer division gives (80 - 79)
        // / 2 = 0, so the last request is for no shake. This runs past frame 72, where the spell
        // counts as done.
        if (f >= 60 && f <= 79) sys_.shakeRequest = (80 - f) / 2;
        s_.HitStop(frame, 22, 27, 18);
        s_.HitStop(frame, 34, 37, 67);
    }

private:
    void Load() {
        // Slots 10 to 23 are pairs of crest and glow, found by SpawnOrbiter as 10 + 2 * k and the
        // slot after; moving one breaks that sum. The other slots are named by number in the
        // drawing code.
        const SpellFile images[] = {{0, "Blur01_PU.png"},
                                    {1, "Spark01_PU.png"},
                                    {2, "Spark02_WH.png"},
                                    {3, "Mandara_15Jadrine_01.png"},
                                    {4, "MagicCircle02_PU.png"},
                                    {5, "CLine01_PU.png"},
                                    {10, "Mandara_15Jadrine_02.png"},
                                    {11, "Blur01_OL.png"},
                                    {12, "Mandara_15Jadrine_03.png"},
                                    {13, "Blur01_PI.png"},
                                    {14, "Mandara_15Jadrine_04.png"},
                                    {15, "Blur01_YE.png"},
                                    {16, "Mandara_15Jadrine_05.png"},
                                    {17, "Blur01_BL.png"},
                                    {18, "Mandara_15Jadrine_06.png"},
                                    {19, "Blur01_PU.png"},
                                    {20, "Mandara_15Jadrine_07.png"},
                                    {21, "Blur01_RE.png"},
                                    {22, "Mandara_15Jadrine_08.png"},
                                    {23, "Blur01_CY.png"},
                                    {30, "Ball01_NA.png"},
                                    {31, "Ball01_PU.png"},
                                    {32, "CLine01_PU.png"},
                                    {33, "Fog01C_PU.png"},
                                    {40, "SRing01B_PU.png"},
                                    {41, "SRing04_WH.png"},
                                    {50, "Blur01_PI.png"},
                                    {51, "Ball02_PI.png"},
                                    {52, "Blur01_PU.png"}};
        LoadImageFiles(s_, images, kSpellImages);
        const SpellFile sounds[] = {{1, "charge002.mp3"},  {2, "curse001.mp3.mp3"}, {3, "light003.mp3"},
                                    {4, "light006_1.mp3"}, {11, "bomb001_1.ogg"},   {12, "impact005.mp3"},
                                    {13, "water004.mp3"},  {21, "flare001.mp3"},    {22, "fire005.mp3"}};
        LoadSoundFiles(s_, sounds, kSpellSounds);
    }

    void PlaySounds(int64_t f) {
        // The tens of the slot number choose the moment: below 10 on frame 1, 11 to 19 at the hit
        // on frame 30, above 20 on frame 38. A new sound needs an entry both here and in Load.
        const int slots[] = {1, 2, 3, 4, 11, 12, 13, 21, 22};
        for (int slot : slots)
            if ((slot < 10 && f == 1) || (slot > 10 && slot < 20 && f == 30) || (slot > 20 && f == 38))
                s_.PlaySound(slot);
    }

    void Draw(double scale, int image) { character15::DrawAt(s_, cx_, cy_, scale, 0, image); }

    // The ball at the centre and its glows, then the dark ball that opens at the hit.
    void Centre(int64_t f) {
        // The glow, the dark ball and the later layers all reach alpha 0 on frame 80. The ball
        // holds longest: 1600 - 20 * f is still 260 on frame 67 and first drops under 255 on frame
        // 68.
        BlendAdd(480 - 6 * f);
        Draw(CGameSystem::TweenReal(3.33, 30, TWEEN_EASE_OUT, 3.0, f), 31);
        BlendAlpha(1600 - 20 * f);
        Draw(CGameSystem::TweenReal(2.66, 30, TWEEN_EASE_OUT, 3.0, f), 30);
        if (f >= 20) {
            // Fits an int, since f came from one and is at least 20 here.
            const int t = f - 20;
            BlendAdd(800 - 10 * f);
            Draw(CGameSystem::TweenReal(1, 10, TWEEN_EASE_OUT, 3.0, t) + 0.002 * f, 3);
            Draw(CGameSystem::TweenReal(2, 10, TWEEN_EASE_OUT, 3.0, t), 0);
            Draw(CGameSystem::TweenReal(4, 10, TWEEN_EASE_OUT, 3.0, t), 0);
        }
        BlendNone();
    }

    // Three pairs of rings growing from the centre, the outer ones faster.
    void Rings(int t, int alpha) {
        // The terms linear in t add steady growth to the eased part. At the hit, t is 10 and they
        // give 1.0, 1.5 and 1.5 before the easing is added.
        const double scales[] = {0.05 * t + 0.5 + CGameSystem::TweenReal(4, 12, TWEEN_EASE_IN, 2.0, t),
                                 0.1 * t + 0.5 + CGameSystem::TweenReal(8, 12, TWEEN_EASE_IN, 4.0, t),
                                 0.1 * t + 0.5 + CGameSystem::TweenReal(12, 12, TWEEN_EASE_IN, 4.0, t)};
        BlendAdd(alpha);
        // Listing an image twice draws it twice, which doubles its light under additive blending:
        // twelve draws a frame in all.
        for (double scale : scales)
            for (int image : {40, 40, 41, 41})
                Draw(scale, image);
        BlendNone();
    }

    void SpawnOrbiter(int k) {
        using namespace orbiter;
        SpellInt* r = s_.SpawnRecord(kOrbiterFirst, kOrbiterEnd);
        if (!r) return;
        // Widened before the multiplication, so that the step to hundredths of a pixel is done in
        // 64 bits.
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        r[kRadius] = 10000;
        r[kGrowth] = 124;
        r[kAddend] = 400;
        // A seventh of a turn is 51.43 degrees, so the seven crests start evenly spaced: k = 6
        // gives 30858, or 308.58 degrees.
        r[kAngle] = k * 5143;
        // 32 degrees on the first step, then 90 percent of the last step each frame: 32, 28.8,
        // 25.92 and so on. The sum tends to about 320 degrees, a little short of a full lap.
        r[kSpin] = 3200;
        r[kSpinFactor] = 90;
        r[kSize] = 330;
        r[kSizeFactor] = 100;
        r[kAlpha] = 0;
        // k = 3 gives slot 16 for the crest and 17 for its glow.
        r[kImagePair] = 10 + 2 * k;
    }

    void UpdateOrbiters(int64_t f) {
        using namespace orbiter;
        s_.ForEachLive(kOrbiterFirst, kOrbiterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
            const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)} / 3;
            // A size factor of 100 keeps this at 330, so the scales below stay at 0.66, 0.33, 1.65
            // and 1.0.
            const double size = static_cast<double>(r[kSize]);
            const int pair = SaturateInt(r[kImagePair]);
            auto draw = [&](double scale, int image) { character15::DrawAt(s_, px / 100, py / 100, scale, 0, image); };
            BlendAdd(r[kAlpha]);
            draw(size / 500, 3);
            draw(size / 1000, pair);
            draw(size / 200, pair + 1);
            BlendAdd(300 - 10 * r[PARTICLE_AGE]);
            draw(size / 330, pair);
            // A second flash of crest and glow from the hit on: 450 on frame 30, 0 on frame 60.
            if (f >= 30) {
                BlendAdd(900 - 15 * f);
                draw(size / 330, pair);
                draw(size / 200, pair + 1);
            }
            // The records outlive their crests, so this test is what ends the shedding of glows.
            // The speed range is 660 while growth is 122 and 0 once it is 100. The members of a
            // braced initializer are evaluated in order, which keeps the sequence of random calls
            // fixed.
            if (r[kAlpha] > 0)
                for (int i = 0; i < 4; ++i)
                    SpawnGlow(s_, 8000, 10000,
                              GlowSpawn{.x = px + SpellRandSigned(1000),
                                        .y = py + SpellRandSigned(1000),
                                        .speed = SpellRand(30 * r[kGrowth] - 3000) + 500,
                                        .speedDivisor = SpellRand(10) + 125,
                                        .direction = SpellRandSigned(36000),
                                        .directionStep = SpellRandSigned(100),
                                        .rotation = SpellRand(35999),
                                        .rotationStep = SpellRand(400) + 100,
                                        .scale = SpellRand(2400) + 100,
                                        .scaleDivisor = SpellRand(5) + 110,
                                        .alpha = 255,
                                        .alphaStep = 0,
                                        .image = 0});
            ++r[PARTICLE_AGE];
            // From 100 pixels the first step gives 10000 * 124 / 100 + 400 = 12800, or 128 pixels.
            // After twelve steps growth is 100 and the radius gains just 4 pixels a frame.
            r[kRadius] = int64_t{ScaleDiv(r[kRadius], r[kGrowth], 100)} + r[kAddend];
            // Stopping at 100 matters twice: below it the radius would be scaled down, and the
            // range of the glows' speed would turn negative.
            if (r[kGrowth] > 100) r[kGrowth] -= 2;
            r[kAngle] += r[kSpin];
            r[kSpin] = ScaleDiv(r[kSpin], r[kSpinFactor], 100);
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            // Fades in until frame 40, out after; never freed.
            if (f < 40 && r[kAlpha] < 255) r[kAlpha] += 15;
            // The fade-in stops at 255 after 17 steps of 15. From there 13 steps of 20 take it to
            // -5 at the end of frame 52, the last frame on which glows are shed.
            if (f >= 40) r[kAlpha] -= 20;
        });
        BlendNone();
    }

    void SpawnRay(int64_t f) {
        using namespace ray;
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        // Everything else about the ray's size follows from this start distance: a roll of 80
        // gives 10000, or 100 pixels, and a length of 5000.
        const int64_t d = (int64_t{SpellRand(200)} + 20) * 100;
        r[kDistance] = d;
        r[kLength] = d / 2;
        // Rolled in its own statement because C++ does not fix the order of two calls inside one
        // sum.
        const int64_t widthSpread = SpellRand(d / 5);
        // The last range is 0 on frame 28, the first frame that spawns rays, and 930 on frame 59.
        // Spawning earlier would make it negative.
        r[kWidth] = d / 100 + widthSpread + SpellRand(30 * int64_t{f} - 840);
        r[kAngle] = SpellRand(3599);
        // The range widens from 20 to 51 over the spawn window, so later rays can fly off faster.
        r[kDistanceFactor] = SpellRand(int64_t{f} - 8) + 120;
        r[kLengthFactor] = SpellRand(10) + 116;
        r[kWidthFactor] = SpellRand(60) + 100;
        r[kGlow] = 1;
        r[kImage] = 32;
    }

    void UpdateRays() {
        using namespace ray;
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Tenths here but hundredths in the orbiters: each layout needs its matching
            // conversion. The same angle places the ray and turns its image, so it points away
            // from the target.
            const double angle = Tenths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kDistance], angle)});
            const int y = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], angle)});
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            BlendAdd(30 * r[PARTICLE_AGE]);
            sys_.DrawRotatedImageXY(x, y, length / 1000, width / 3300, angle, s_.Image(33), 1);
            BlendAdd(50 * r[PARTICLE_AGE]);
            sys_.DrawRotatedImageXY(x, y, length / 6600, width / 5000, angle, s_.Image(r[kImage]), 1);
            // The ray vanishes at its brightest, with no fade-out. Freeing it before the scalings
            // below does no harm, as they touch only its own record.
            if (++r[PARTICLE_AGE] > 11) r[PARTICLE_AGE] = 0;
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        });
        BlendNone();
    }

    CSpell& s_;
    CGameSystem& sys_;
    const int cx_, cy_;
};

class CSpell_00311 final : public CSpell {
public:
    CSpell_00311(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(89, 20, 1, 10000);
        AddEffect(90, -20, 1, 10000);
        for (int buff = 40; buff <= 43; ++buff)
            AddEffect(buff, -20, 0, 77);
    }

    // The hit on 30 and the end on 72 are written again as plain numbers in Run and PlaySounds:
    // dimming, flash, shake and the second group of sounds must move along with them.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 30, 72); }
    void OnCast() override {}
    void OnImpact() override {
        if (!battle) return;
        // Slots with a flag of 0 or less are passed over, so an untargeted unit is not turned into
        // a miss.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            const CUnit* unit = UnitAt(slot);
            if (!unit || battle->targetFlags[slot] <= 0) continue;
            // The whole values: mark 341 carries half a MAG, which may pass the 32-bit range.
            bool marked = false;
            // Any value but 0 counts, negative ones too. The marks are only read here, not used
            // up.
            for (int mark : kEnemyMarks)
                marked = marked || unit->buffs[mark].value != 0;
            if (!marked) battle->targetFlags[slot] = -1;
        }
    }
};

} // namespace spell00311

std::unique_ptr<CSpell> MakeSpell_00311(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00311::CSpell_00311>(spellId, param, battle);
}
