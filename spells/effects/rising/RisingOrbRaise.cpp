// The rising-orb raise: its records (flames, motes, puffs, ring streaks) and its timeline.
#include "spells/effects/rising/RisingOrbRaise.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <iterator>

namespace risingorb {

namespace rising_orb_impl {

// Each kind of record has its own range, so that one layer's update never draws or ages another's.
// The glow range is shared: the orb's sparks and the sinking mandala's glows both go there.
constexpr int kFlamesFirst = 100, kFlamesEnd = 200;
constexpr int kMotesFirst = 7000, kMotesEnd = 7500;
constexpr int kPuffsFirst = 7500, kPuffsEnd = 7800; // records of 10 ints
constexpr int kStreaksFirst = 7800, kStreaksEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Puffs must pass this width to the spawn and to both of its passes; the puff fields fill it up to
// index 9.
constexpr int kPuffWidth = 10;

// A flame rising from below the screen.
namespace flame {
constexpr int kSpeed = 3, kScaleX = 4, kScaleY = 5, kAlpha = 6, kGrowth = 7, kAngle = 8;
}
// A mote shrinking as it rises.
namespace mote {
// Both factors are percentages below 100 that multiply, unlike the puff's divisors.
constexpr int kSpeed = 3, kSize = 4, kRotation = 5, kSpeedFactor = 6, kSizeFactor = 7;
}
// A smoke puff (10 ints); angles in 1/10 degree.
namespace puff {
// The divisors are percentages above 100: each frame the value becomes value x 100 / divisor, so a
// larger divisor slows or shrinks the puff faster. The direction stays as spawned while the
// rotation turns.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9;
}
// A streak on a squashed ring around a rising centre.
namespace streak {
// kAlpha3 holds three times the alpha drawn, which lets the streak fade by a step of 16/3 in whole
// numbers. The ring angle and radius stay fixed after the spawn; the centre is what climbs.
constexpr int kRadius = 3, kRingAngle = 4, kRise = 5, kRiseFactor = 6, kRiseDirection = 7, kAngle = 8, kScaleX = 9,
              kScaleY = 10, kAlpha3 = 11, kScaleXFactor = 12, kScaleYFactor = 13, kImage = 14;
}

} // namespace rising_orb_impl

// Takes 1/100 pixel, unlike SpawnRingStreak, which takes whole pixels. The 3000 taken off is the
// 30 pixels by which the raise draws its orb above the target point.
void SpawnOrbSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image) {
    glowlooks::SpawnOrbSpark(spell, first, end, x, y - 3000, image);
}

void DrawSinkingMandala(CSpell& spell, int frame, int cx, int cy, const SinkingMandala& m) {
    const int64_t t = frame;
    CGameSystem& sys = *spell.system;
    // The image starts 432 pixels above cy and comes to rest 112 above it at frame 40. The glows
    // below use the same tween from 480 above, so they stay 48 pixels over the image's centre all
    // the way down.
    const int64_t y = int64_t{cy} + sys.Tween(320, 40, TWEEN_EASE_OUT, 2.0, frame) - 432;
    const double scale = 0.33 + 0.001 * frame;
    // From frame 31 a normal blend goes under the additive one to give the image body. It falls
    // from 288 by 12 a frame and reaches 0 at frame 55, the same frame as the additive layer.
    if (frame >= 31) {
        SpellBlend(plat::kBlendAlpha, 300 - 12 * (t - 30));
        DrawRotated(spell, SaturateInt(cx), SaturateInt(y), scale, -angles::kQuarterTurn, m.image);
    }
    // Climbs by 10 a frame to 290 at frame 29, then runs down from 250 at frame 30 to 0 at frame
    // 55.
    SpellBlend(plat::kBlendAdd, frame < 30 ? 10 * t : 250 - 10 * (t - 30));
    DrawRotated(spell, SaturateInt(cx), SaturateInt(y), scale, -angles::kQuarterTurn, m.image);
    // Spawning stops five frames before the image is gone.
    if (frame < 50)
        for (int i = 0; i < m.glowCount; ++i)
            glowlooks::SpawnSinkingGlow(spell, m.glowFirst, m.glowEnd, int64_t{cx} * 100,
                                        int64_t{cy} * 100 + sys.Tween(32000, 40, TWEEN_EASE_OUT, 2.0, frame) - 48000,
                                        12000, m.glowImage);
}

// The record keeps the centre and the polar place on the ring apart, so UpdateRingStreaks can lift
// the centre without bending the ring. When the range is full nothing is spawned.
void SpawnRingStreak(CSpell& spell, int first, int end, int64_t x, int64_t y, int frame, int image) {
    using namespace rising_orb_impl::streak;
    const int64_t t = frame;
    // Filled in by SpawnRecord; its parity picks the side of the ring below.
    int index = -1;
    SpellInt* r = spell.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
    if (!r) return;
    r[PARTICLE_X] = x * 100;
    r[PARTICLE_Y] = y * 100;
    r[kRadius] = 12000 + SpellRand(1200);
    // The 2000 less a random 4000 spreads the streak about 20 degrees to either side of its place.
    // On frame 20 that place is 48 degrees for an even record and 228 for an odd one.
    r[kRingAngle] = 2000 + 1200 * (t - 16) - SpellRand(4000) + (index % 2 == 1 ? 18000 : 0);
    r[kRise] = 4800 + SpellRand(1200);
    r[kRiseFactor] = 80 - SpellRand(5);
    // Straight up, as y grows downwards on the screen.
    r[kRiseDirection] = -9000;
    r[kAngle] = 9000;
    r[kScaleX] = 600 + SpellRand(1200);
    r[kScaleY] = 200 + SpellRand(800);
    // Frame 16 gives 960, drawn as 320; frame 39 gives 40, which lasts three updates; from frame
    // 40 on the streak would start with nothing to show. Callers should stop spawning before then.
    r[kAlpha3] = 1600 - 40 * t;
    r[kScaleXFactor] = 90;
    r[kScaleYFactor] = 95 - SpellRand(5);
    r[kImage] = image;
}

// Draws each streak as it stands and then advances it, so a new streak is seen once at its spawn
// values.
void UpdateRingStreaks(CSpell& spell, int first, int end) {
    using namespace rising_orb_impl::streak;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double ring = Hundredths(r[kRingAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], ring);
        // Only the offset from the centre is flattened to a third; the climb of the centre keeps
        // its full length.
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], ring) / 3;
        SpellBlend(plat::kBlendAdd, r[kAlpha3] / 3);
        DrawRotatedXY(spell, SaturateInt(px / 100), SaturateInt(py / 100), r[kScaleX] / 1000.0, r[kScaleY] / 1000.0,
                      Hundredths(r[kAngle]), SaturateInt(r[kImage]));
        r[PARTICLE_AGE] += 1;
        const double rise = Hundredths(r[kRiseDirection]);
        r[PARTICLE_X] += PolarX(r[kRise], rise);
        r[PARTICLE_Y] += PolarY(r[kRise], rise);
        // The climb keeps 75 to 80 percent of its speed each frame: 5000 at 80 percent becomes
        // 4000, so most of the height is gained in the first few frames.
        r[kRise] = ScaleDiv(r[kRise], r[kRiseFactor], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        // The fixed 3 on top of the percentage makes sure the height runs out: 200 at 95 percent
        // becomes 190, then 187.
        r[kScaleY] = AddSaturate64(ScaleDiv(r[kScaleY], r[kScaleYFactor], 100), -3);
        r[kAlpha3] -= 16;
        // Age 0 marks the record free, so this has to come after the age has been raised.
        if (r[kScaleY] <= 0 || r[kAlpha3] <= 0) r[PARTICLE_AGE] = 0;
    });
}

namespace rising_orb_impl {

// Slots 2, 10, 21, 40 and 50 name the same file but serve different layers (flames, sparks, the
// glow above, puffs, motes), so a variant can change one layer's look alone. Slot 90 of the
// sinking mandala is not in the table; a variant that turns that layer on has to see to its image,
// for instance through imageChanges.
constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_PI.png"},         {2, "Content/img1/Spell/Blur01_RE.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},        {11, "Content/img1/Spell/Spark01_RE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},       {20, "Content/img1/Spell/Ze_MagicCircle01_01.png"},
    {21, "Content/img1/Spell/Blur01_RE.png"},        {30, "Content/img1/Spell/CLine01_RE.png"},
    {32, "Content/img1/Spell/MagicCircle03_RE.png"}, {33, "Content/img1/Spell/Ball02_RE.png"},
    {40, "Content/img1/Spell/Blur01_RE.png"},        {41, "Content/img1/Spell/Ball02_RE.png"},
    {42, "Content/img1/Spell/Blur01_PI.png"},        {50, "Content/img1/Spell/Blur01_RE.png"},
    {51, "Content/img1/Spell/CLight01_RE.png"},
};
constexpr SpellFile kSounds[] = {
    {0, "Content/se1/Spell/00022.ogg"},   {1, "Content/se1/Spell/00023.ogg"},   {2, "Content/se1/Spell/00021_2.ogg"},
    {3, "Content/se1/Spell/00021_1.ogg"}, {4, "Content/se1/Spell/00023_1.ogg"},
};

// Keeps nothing of its own between frames: Run reads the target again each time, and all that
// lives longer sits in the spell's records. An instance may therefore be made afresh for each
// frame.
class Raise {
public:
    Raise(CSpell& spell, const Variant& v) : s_(spell), v_(v) {}

    // The call order is the drawing order, from the ground glow up to the flash. Load has to come
    // before Sounds, since both act on frame 1, and the target point has to be read before Orb
    // uses it.
    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, v_.endFrame, 210);
        if (f == 1) Load();
        Sounds(f);
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        // The three glows swell over frames 8 to 17, jump on frame 18 and then fade. a1 reaches
        // 225, jumps to 600 and is 0 at frame 48; a2 and a3 jump to 300 and are 0 at frame 43.
        // Before frame 8 the second formula gives large values, so the f >= 8 tests around the
        // draws are needed.
        const int64_t a1 = f >= 8 && f <= 17 ? 25 * (t - 8) : 600 - 20 * (t - 18);
        const int64_t a2 = f >= 8 && f <= 17 ? 24 * (t - 8) : 300 - 12 * (t - 18);
        const int64_t a3 = f >= 8 && f <= 17 ? 20 * (t - 8) : 300 - 12 * (t - 18);
        SpellBlend(plat::kBlendAdd, a1);
        if (f >= 8) {
            // A third of the height makes the round glow lie flat on the ground.
            DrawRotatedXY(s_, SaturateInt(tx_), SaturateInt(ty_), 1.0, 1.0 / 3, 0, 1);
            DrawRotatedXY(s_, SaturateInt(tx_), SaturateInt(ty_), 2.0, 2.0 / 3, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, a2);
        if (f >= 8) DrawRotatedXY(s_, SaturateInt(tx_), SaturateInt(ty_), 8.0, 8.0 / 3, 0, 1);
        if (v_.circleAbove) {
            // Begin and end test the same flag and stand outside the frame test, so they stay
            // paired on frames that draw nothing between them.
            if (v_.screenBlendCircle) s_.system->BeginScreenBlend();
            SpellBlend(plat::kBlendAdd, a3);
            if (f >= 8) {
                DrawRotated(s_, SaturateInt(tx_), SaturateInt(ty_ - 320), 4.0, 0, 21);
                DrawRotated(s_, SaturateInt(tx_), SaturateInt(ty_ - 320), 2.0, 0, 21);
                // 800 degrees, two turns and 80 degrees more, slowing down until frame 56.
                const double turn = Degrees(s_.system->Tween(800, 48, TWEEN_EASE_OUT, 4.0, f - 8));
                if (v_.screenBlendCircle) {
                    DrawRotated(s_, SaturateInt(tx_), SaturateInt(ty_ - 320), 1.0, turn, 20);
                    DrawRotated(s_, SaturateInt(tx_), SaturateInt(ty_ - 320), 1.0, turn, 20);
                } else {
                    DrawRotated(s_, SaturateInt(tx_), SaturateInt(ty_ - 320), 0.6, turn, 20);
                }
            }
            if (v_.screenBlendCircle) s_.system->EndScreenBlend();
        }
        if (f >= 16) Orb(f);
        // Uses the same tween as the rise in Orb, in 1/100 pixel, and SpawnOrbSpark adds the 30
        // pixels Orb also takes off, so the sparks appear around the orb wherever it is.
        if (f >= 16 && f <= 34)
            for (int i = 0; i < 8; ++i)
                SpawnOrbSpark(s_, kGlowFirst, kGlowEnd, int64_t{tx_} * 100,
                              int64_t{ty_} * 100 - s_.system->Tween(24000, 30, TWEEN_EASE_OUT, 3.0, f - 16), 10);
        // The image of slot 90 sinking onto the target's centre.
        if (v_.sinkingMandala)
            DrawSinkingMandala(
                s_, f, s_.TargetCenterX(), s_.TargetCenterY(),
                {.image = 90, .glowFirst = kGlowFirst, .glowEnd = kGlowEnd, .glowCount = 4, .glowImage = 10});
        // Each of these four spawns inside its own frame window but updates on every call, so
        // records left when a window closes still play out.
        Puffs(f);
        Motes(f);
        Streaks(f);
        Flames(f);
        // Comes after both spawners of the glow range, the orb's sparks and the mandala.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // The flash falls from 50 on frame 16 to 5 on frame 25.
        if (f >= 16 && f <= 25) FillScreen(*s_.system, 0xFFFFFF, plat::kBlendAdd, SaturateInt(50 - 5 * (t - 16)));
        // Written every frame, since the 0 outside the window is what ends the shake. With 3 per
        // frame it runs from 24 on frame 16 down to 3 on frame 23.
        s_.system->shakeRequest = f >= 16 && f <= 23 ? SaturateInt(int64_t{v_.shakePerFrame} * (24 - t)) : 0;
        if (v_.hitStopLast >= 16) s_.HitStop(f, 16, v_.hitStopLast, 35);
    }

private:
    // Two passes: the base table with the variant's replacements, then the variant's slots the
    // table lacks, such as 90. A change with a null name on a base slot leaves that slot unloaded
    // here.
    void Load() {
        for (const SpellFile& file : kImages) {
            const char* path = file.name;
            // The search does not stop at a match, so the last change naming a slot wins.
            for (int i = 0; i < v_.imageChangeCount; ++i)
                if (v_.imageChanges[i].slot == file.slot) path = v_.imageChanges[i].name;
            if (path) s_.LoadImageAt(file.slot, path);
        }
        for (int i = 0; i < v_.imageChangeCount; ++i) {
            bool inBase = false;
            for (const SpellFile& file : kImages)
                inBase = inBase || file.slot == v_.imageChanges[i].slot;
            if (!inBase && v_.imageChanges[i].name) s_.LoadImageAt(v_.imageChanges[i].slot, v_.imageChanges[i].name);
        }
        LoadSoundFiles(s_, kSounds);
    }

    // The frames are compared for equality, so a variant silences the echo or the late sound by
    // giving a frame that is never played.
    void Sounds(int f) {
        if (f == 1) {
            s_.PlaySound(0);
            s_.PlaySound(2);
            s_.PlaySound(3);
        }
        if (f == 6) s_.PlaySound(1);
        if (f == v_.echoSoundFrame) s_.PlaySound(2);
        if (f == v_.lateSoundFrame) s_.PlaySound(4);
    }

    // The same picture as risingcircle::DrawCircles at (tx_, ty_ - 30), with its brightness
    // counted from frame 16. A change to the look has to be made in both places to keep them
    // alike.
    void Orb(int f) {
        const int64_t g = int64_t{f} - 16;
        const int64_t rise = s_.system->Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        const double turn = Degrees(12 * int64_t{f});
        SpellBlend(plat::kBlendAdd, 600 - 20 * g);
        for (int i = 0; i < 2; ++i)
            DrawRotated(s_, SaturateInt(tx_), SaturateInt(ty_ - 30 - rise), 1.33, 0, 33);
        DrawTransformed(s_, SaturateInt(tx_), SaturateInt(ty_ - 30 - rise), 0.75, 0.25, turn, 32);
        // The flat circles are gone at frame 36, having opened from 1.2 to 1.44 and from 1.6 to
        // 1.96; the orb lasts until frame 46.
        SpellBlend(plat::kBlendAdd, 400 - 20 * g);
        const double k1 = 1.2 + 0.012 * static_cast<double>(g);
        const double k2 = 1.6 + 0.018 * static_cast<double>(g);
        DrawTransformed(s_, SaturateInt(tx_), SaturateInt(ty_ - 80), k1, k1 / 3, turn, 32);
        DrawTransformed(s_, SaturateInt(tx_), SaturateInt(ty_ - 100), k2, k2 / 3, turn, 32);
    }

    // Two passes over the same puffs: all the dark smoke first, then all the light. In a single
    // pass the smoke of a later puff would cover the light of an earlier one.
    void Puffs(int f) {
        using namespace puff;
        if (f >= 16 && f <= 27)
            for (int i = 0; i < 2; ++i) {
                SpellInt* r = s_.SpawnRecord(kPuffsFirst, kPuffsEnd, kPuffWidth);
                // A full range costs just this puff; the live ones are still updated below.
                if (!r) continue;
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + SpellRandSigned(240)) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} - SpellRand(400)) * 100;
                r[kSpeed] = SpellRand(400);
                r[kSpeedDivisor] = 110 + SpellRand(15);
                r[kDirection] = SpellRand(3599);
                r[kRotation] = SpellRand(3599);
                r[kSize] = 100 + SpellRand(2000);
                r[kRotationStep] = 20 + SpellRand(4);
                r[kSizeDivisor] = 112 + SpellRand(18);
            }
        s_.ForEachLive(kPuffsFirst, kPuffsEnd, kPuffWidth, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAlpha, 255);
            // Draw brightness is global state: left at 50 it would darken whatever is drawn next,
            // hence the reset to 255 at the end of each puff.
            plat::SetDrawBright(50, 50, 50);
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 800.0, Tenths(r[kRotation]), 40);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 660.0, Tenths(r[kRotation]), 40);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        });
        // This pass alone ages and moves the puffs. Doing so in the first would part the light
        // from its smoke.
        s_.ForEachLive(kPuffsFirst, kPuffsEnd, kPuffWidth, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            const double angle = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, 33);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 660.0, angle, 42);
            SpellBlend(plat::kBlendAdd, 66);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 800.0, angle, 40);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 1000.0, angle, 41);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            const double direction = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kRotation] += r[kRotationStep];
            // A size of 1000 with a divisor of 120 becomes 833, then 800. The fixed 33 ends small
            // puffs quickly: 100 with a divisor of 112 goes 56, 17, then below 10, and is freed on
            // its third update.
            r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - 33;
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        });
    }

    void Motes(int f) {
        using namespace mote;
        if (f >= 16 && f <= 29)
            for (int i = 0; i < 5; ++i) {
                SpellInt* r = s_.SpawnRecord(kMotesFirst, kMotesEnd);
                if (!r) continue;
                // One mote in five is large: five times the speed and size, over a wider area.
                const bool large = i == 0;
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + SpellRandSigned(large ? 300 : 100)) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} + 40 - SpellRand(large ? 500 : 400)) * 100;
                // Negative is upwards: 0.5 to 4.5 pixels a frame, or 2.5 to 22.5 for a large one.
                r[kSpeed] = (-50 - int64_t{SpellRand(400)}) * (large ? 5 : 1);
                r[kSize] = (10 + int64_t{SpellRand(160)}) * (large ? 5 : 1);
                r[kRotation] = SpellRand(3599);
                r[kSpeedFactor] = 85 - SpellRand(10);
                r[kSizeFactor] = 85;
            }
        s_.ForEachLive(kMotesFirst, kMotesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 1000.0, 0, 50);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 1000.0, 0, 50);
            // Divided by 100 instead of 1000, so this image is scaled ten times as much as the
            // core: a size of 170 gives 1.7 against 0.17.
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kSize] / 100.0, Tenths(r[kRotation]), 51);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kSpeed];
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            // The smallest mote, of size 10, falls below zero on its second update.
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - 5;
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Streaks(int f) {
        // Ends at 39 because SpawnRingStreak's brightness is 0 from frame 40. The ring's centre is
        // passed in whole pixels, 120 above the target point.
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                SpawnRingStreak(s_, kStreaksFirst, kStreaksEnd, s_.TargetX(), int64_t{s_.TargetY()} - 120, f, 30);
        UpdateRingStreaks(s_, kStreaksFirst, kStreaksEnd);
    }

    // Uses the numbers of risingcircle's SpawnBeam and UpdateBeams, but in a copy of its own: a
    // change here does not reach the beams. One flame a frame is spawned before frame 20.
    void Flames(int f) {
        using namespace flame;
        if (f < 20) {
            SpellInt* r = s_.SpawnRecord(kFlamesFirst, kFlamesEnd);
            if (r) {
                r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
                r[PARTICLE_Y] = 118800;
                r[kSpeed] = -2000;
                r[kScaleX] = 120 + SpellRand(360);
                r[kScaleY] = 120 + SpellRand(240);
                r[kAlpha] = 100 + SpellRand(200);
                r[kGrowth] = 115 + SpellRand(15);
                r[kAngle] = -9000;
            }
        }
        s_.ForEachLive(kFlamesFirst, kFlamesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100), r[kScaleX] / 1000.0,
                          r[kScaleY] / 1000.0, Hundredths(r[kAngle]), 2);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kSpeed];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kGrowth], 100);
            // A height of 240 becomes 228, then 224, while the width grows by 15 percent or more.
            // The height going below zero frees the flame, whatever its alpha.
            r[kScaleY] = ScaleDiv(r[kScaleY], 100, 105) - 4;
            r[kAlpha] -= 5;
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    // Held by reference, so the variant has to outlive this object.
    const Variant& v_;
    // The target point in whole pixels, good for the current Run.
    int tx_ = 0, ty_ = 0;
};

} // namespace rising_orb_impl

int Animate(CSpell& spell, int frame, const Variant& v) {
    return RunAnimation<rising_orb_impl::Raise>(spell, frame, 20, v.endFrame, v);
}

} // namespace risingorb
