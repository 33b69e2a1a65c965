// 750: about the target's centre, a glow and a column of turning crescent slashes, streaks rising from below the
// screen, rising bursts with sparks, darting emitters that leave a trail of sparkles, and sparks from the bottom edge.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c36_37/Character37.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character37 {

namespace slashes37 {

// Draws one frame per call of a 50-frame column of effects about the target's centre.
// AnimateSlashColumn sets the timing and hands over to Draw, which loads images on frame 1, lays
// down a ground glow and runs each particle layer in turn. The layers keep their state in separate
// slot ranges of the spell, with two links between them: emitters leave records in the sparkle
// range, and bursts shed glows into the range the rising sparks use. Emitters therefore run before
// Sparkles, and the glow update follows both of its spawners. An age of 0 frees a record.
constexpr int kSlashes = 1, kSlashesEnd = 100;
constexpr int kStreaks = 100, kStreaksEnd = 200;
constexpr int kBursts = 200, kBurstsEnd = 300;
constexpr int kEmitters = 300, kEmittersEnd = 400;
constexpr int kSparkles = 400, kSparklesEnd = 800;
constexpr int kGlows = 8000, kGlowsEnd = 10000;

namespace slash {
// Record offsets, except kLife, which is a number of frames.
constexpr int kSize = 5, kAngle = 6, kLife = 20;
}
namespace burst {
constexpr int kSpeedY = 3, kSize = 4;
}
namespace emitter {
constexpr int kSpeed = 3, kSlow = 4, kHeading = 5, kLife = 7, kLifeDecay = 9, kTurn = 10;
}
namespace sparkle {
constexpr int kAngle = 6, kSize = 7, kLevel = 11, kImage = 12;
}

// Spawns one crescent on each of frames 4 to 11, then turns each by 30 degrees a frame while it
// grows and fades.
void Slashes(CSpell& s, int64_t f, int tcx, int tcy) {
    using namespace slash;
    CGameSystem& sys = *s.system;
    if (f >= 4 && f <= 11) {
        int index = -1;
        if (SpellInt* r = s.SpawnRecord(kSlashes, kSlashesEnd, SPELL_PARTICLE_INTS, &index)) {
            r[PARTICLE_X] = int64_t{tcx} * 100;
            // The slot number sets the height. Counting from slot 1, the first crescent sits 100
            // pixels below the centre and each later one 30 higher, so the eighth is 110 above it.
            // Moving kSlashes would shift the column unless the 1 here changes too.
            r[PARTICLE_Y] = (int64_t{tcy} + 100 - 30 * (int64_t{index} - 1)) * 100;
            r[kSize] = 1000;
            r[kAngle] = 0;
        }
    }
    s.ForEachLive(kSlashes, kSlashesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kSize]);
        const double a = Tenths(r[kAngle]);
        const int64_t age = r[PARTICLE_AGE];
        // An alpha-blended crescent, a quarter larger, goes under the additive one to give it a
        // body and an edge. Both levels reach 0 at age 20, exactly where kLife ends the record.
        SpellBlend(plat::kBlendAlpha, 200 - 10 * age);
        sys.DrawTransformedImage(x, y, size / 800, size / 2400, a, s.Image(4));
        SpellBlend(plat::kBlendAdd, 400 - 20 * age);
        sys.DrawTransformedImage(x, y, size / 1000, size / 3000, a, s.Image(0));
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
        r[kSize] += 12;
        r[kAngle] += 300;
    });
}

void Bursts(CSpell& s, int64_t f, int tcx, int tcy) {
    using namespace burst;
    CGameSystem& sys = *s.system;
    if (f >= 1 && f <= 27)
        if (SpellInt* r = s.SpawnRecord(kBursts, kBurstsEnd)) {
            r[PARTICLE_X] = (int64_t{tcx} + SpellRand(240) - 120) * 100;
            r[PARTICLE_Y] = (int64_t{tcy} + 200 - SpellRand(400)) * 100;
            r[kSpeedY] = -800 - SpellRand(1600);
            r[kSize] = 300 + SpellRand(1500);
        }
    s.ForEachLive(kBursts, kBurstsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const int64_t size = r[kSize];
        SpellBlend(plat::kBlendAdd, 255);
        sys.DrawRotatedImage(x, y, static_cast<double>(size) / 600, 0, s.Image(2), 1, 0, 1);
        sys.DrawRotatedImage(x, y, static_cast<double>(size) / 1000, 0, s.Image(2), 1, 0, 1);
        sys.DrawRotatedImage(x, y, static_cast<double>(size) / 1000, 0, s.Image(3), 1, 0, 1);
        // Each live burst sheds one glow per frame. Offset, speed and scale come from the burst's
        // current size, so the spray tightens as it shrinks: at size 300 the glows start within 9
        // pixels. The direction stays within 5 degrees of straight up.
        SpawnGlow(s, kGlows, kGlowsEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(3 * size),
                   .y = r[PARTICLE_Y] + SpellRandSigned(3 * size),
                   .speed = SaturateInt(size + SpellRandSigned(3 * size)),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = SpellRandSigned(500) - 9000,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = SpellRandSigned(3 * size),
                   .scaleDivisor = 110 + SpellRand(10),
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = 10});
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kSpeedY];
        r[kSpeedY] = ScaleDiv(r[kSpeedY], 90, 100);
        // The extra 5 is what carries the size below zero; scaling alone would settle at zero and
        // never free the record. A burst of 300 goes 220, 160, 115 and so on, and ends on its
        // tenth step.
        r[kSize] = ScaleDiv(r[kSize], 75, 100) - 5;
        if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Emitters are never drawn. Only the sparkles they drop show the path, which curves because the
// heading changes by up to 24 degrees a frame while the speed falls.
void Emitters(CSpell& s, int64_t f, int tcx, int tcy) {
    using namespace emitter;
    if (f >= 1 && f <= 16)
        if (SpellInt* r = s.SpawnRecord(kEmitters, kEmittersEnd)) {
            r[PARTICLE_X] = (int64_t{tcx} + SpellRand(40) - 20) * 100;
            r[PARTICLE_Y] = (int64_t{tcy} + SpellRand(40) - 20) * 100;
            r[kSpeed] = 5000 + SpellRand(2000);
            r[kSlow] = 120 + SpellRand(10);
            r[kHeading] = SpellRand(3599);
            r[kLife] = 10 + SpellRand(1500);
            r[kLifeDecay] = 160 + SpellRand(20);
            r[kTurn] = 240 - SpellRand(480);
        }
    s.ForEachLive(kEmitters, kEmittersEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        r[PARTICLE_AGE] += 1;
        const double heading = Tenths(r[kHeading]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSlow]);
        r[kHeading] += r[kTurn];
        // Life is a shrinking quantity, not a frame count. The longest, 1510 at a decay of 160,
        // goes 933, 573, 348 and drops below 10 on about the eighth step; a start of 10 ends on
        // the first.
        r[kLife] = ScaleDiv(r[kLife], 100, r[kLifeDecay]) - 10;
        if (r[kLife] < 10) r[PARTICLE_AGE] = 0;
        // The last sparkle is still left where a spent emitter stopped.
        if (SpellInt* k = s.SpawnRecord(kSparkles, kSparklesEnd)) {
            // Scattered by up to 10 pixels around the position after this frame's move. The new
            // record goes into another range, so the walk over the emitters is not disturbed.
            k[PARTICLE_X] = r[PARTICLE_X] + SpellRand(2000) - 1000;
            k[PARTICLE_Y] = r[PARTICLE_Y] + SpellRand(2000) - 1000;
            k[sparkle::kAngle] = SpellRand(3599);
            k[sparkle::kSize] = 100 + SpellRand(600);
            k[sparkle::kLevel] = 300 + SpellRand(200);
            k[sparkle::kImage] = 30 + SpellRand(1);
        }
    });
}

// Draws records that Emitters filled; it spawns none itself. A soft glow at a third of the level
// goes under the sharper image, both at the same angle and size.
void Sparkles(CSpell& s) {
    using namespace sparkle;
    CGameSystem& sys = *s.system;
    s.ForEachLive(kSparkles, kSparklesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kSize]) / 1000;
        const double a = Tenths(r[kAngle]);
        SpellBlend(plat::kBlendAdd, r[kLevel] / 3);
        sys.DrawRotatedImage(x, y, size, a, s.Image(32), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kLevel]);
        sys.DrawRotatedImage(x, y, size, a, s.Image(r[kImage]), 1, 0, 1);
        r[PARTICLE_AGE] += 1;
        // The level is also the lifetime: 300 lasts eight frames and 500 lasts thirteen.
        r[kLevel] -= 40;
        if (r[kLevel] < 1) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // The 50 matches endFrame in AnimateSlashColumn, and the two should change together.
    s.DrawScreenDim(f, 50, 220);
    if (f == 1)
        LoadFiles(s, 750,
                  {{0, "Content/img1/Spell/SlashMoon01_CY.png"},
                   {1, "Content/img1/Spell/Line02_BL.png"},
                   {2, "Content/img1/Spell/Blur01_BL.png"},
                   {3, "Content/img1/Spell/Ball01_CY.png"},
                   {4, "Content/img1/Spell/SlashMoon01_BL.png"},
                   {10, "Content/img1/Spell/Blur01_BL.png"},
                   {11, "Content/img1/Spell/Spark01_CY.png"},
                   {12, "Content/img1/Spell/Spark02_WH.png"},
                   {30, "Content/img1/Spell/Paralys01_YE.png"},
                   {31, "Content/img1/Spell/Paralys02_YE.png"},
                   {32, "Content/img1/Spell/Blur01_OR.png"}});
    const int tcx = s.TargetCenterX(), tcy = s.TargetCenterY();
    if (f >= 1 && f <= 35) {
        // Rises to 250 at frame 5, carries on at 247 and fades to 15 at frame 35, so the switch
        // between the two formulas does not show.
        SpellBlend(plat::kBlendAdd, f <= 5 ? 50 * f : 295 - 8 * f);
        sys.DrawRotatedImageXY(tcx, tcy + 100, 3.0, 1.0, 0, s.Image(2), 1);
        SpellBlend(plat::kBlendNone, 255);
    }
    Slashes(s, f, tcx, tcy);
    // Takes image 1 from the list above, here a line, where the seal animation has a blur under
    // the same id.
    RisingStreaks(s, f, kStreaks, kStreaksEnd, 1);
    Bursts(s, f, tcx, tcy);
    Emitters(s, f, tcx, tcy);
    Sparkles(s);
    if (f >= 1 && f <= 21)
        for (int i = 0; i < 2; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{tcx} + SpellRandSigned(384)) * 100, 10, 2000, -100,
                               kRisingSparkY, kRisingSparkRanges);
    // Comes after Bursts and the rising sparks, so glows born this frame are drawn and moved at
    // once.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 33, 50);
    if (f >= 1 && f <= 11) sys.shakeRequest = f;
    s.HitStop(f, 6, 10, 35);
}

} // namespace slashes37

// The hit on frame 10 falls while crescents are still being added. As both frames are set before
// the system test, the result is timed the same without a system.
int AnimateSlashColumn(CSpell& spell, int frame) {
    spell.hitFrame = 10;
    spell.endFrame = 50;
    if (spell.system) slashes37::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character37
