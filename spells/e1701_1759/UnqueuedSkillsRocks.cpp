/*
 * Runs a storm of rocks that fly in from the left and shed glowing sparks. AnimateRocks is the
 * per-frame entry: it sets the timing, loads the media on frame 1, spawns four rocks a frame from
 * 8 to 48, then updates rocks and sparks and adds flash, shake and hit stop. The RockStyle passed
 * in supplies the sounds, images and colour sets, so one routine serves several looks.
 */
#include "spells/e1701_1759/UnqueuedSkillsRocks.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace unqueuedrocks {

// Rock fields; angles in hundredths of a degree.
namespace rock {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kTurn = 6, kSize = 7, kSizeFactor = 8, kAngle = 9;
constexpr int kSpin = 10, kAlpha = 11, kImage = 12, kStretch = 13;
} // namespace rock
constexpr int kSparkFirst = 4000, kSparkEnd = 10000;
constexpr int kFirstRockFrame = 8, kLastRockFrame = 48, kRockLife = 32;

void SpawnRock(CSpell& s, int f, const RockStyle& st) {
    using namespace rock;
    SpellInt* r = s.SpawnRecord(kRockFirst, kRockEnd);
    if (!r) return;
    // Rocks start 480 pixels left of the screen edge, at a random height.
    r[PARTICLE_X] = -48000;
    r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
    // Later rocks are faster: the minimum is 7600 (76 pixels a frame) at frame 8 and 15600 at
    // frame 48.
    r[kSpeed] = int64_t{200} * f + SpellRand(int64_t{800} * f + 24000) + 6000;
    r[kSpeedFactor] = 100 + SpellRand(4);
    r[kDirection] = SpellRandSigned(200);
    r[kTurn] = SpellRandSigned(90);
    // Size comes from speed and grows by the same factor, so the two stay in proportion; speed
    // 7600 gives size 38, drawn at height scale 0.19.
    r[kSize] = r[kSpeed] / 200;
    r[kSizeFactor] = r[kSpeedFactor];
    r[kAngle] = r[kDirection];
    r[kSpin] = 0;
    r[kAlpha] = 255;
    r[kImage] = 70 + SpellRand(2);
    r[kStretch] = 100 + SpellRand(300);
    // Colour sets are ten image indices apart: a roll of 2 picks firstSet + 20.
    r[kColourSet] = st.firstSet + 10 * SpellRand(st.lastSetChoice);
    // This follows the size rule on purpose of order: the rock triples in size but keeps its
    // speed.
    if (SpellRand(5) == 0) r[kSize] = int64_t{r[kSize]} * 3;
}

void UpdateRocks(CSpell& s) {
    using namespace rock;
    s.ForEachLive(kRockFirst, kRockEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kSize]);
        const double sx = StretchedScale(r[kSize], r[kStretch], 200), sy = size / 200.0;
        const double angle = Hundredths(r[kAngle]);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        s.system->DrawRotatedImageXY(x, y, sx, sy, angle, s.Image(r[kImage]), 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        s.system->DrawRotatedImageXY(x, y, sx, sy, angle, s.Image(r[kColourSet]), 1);
        // Each live rock sheds two sparks a frame, within 2 pixels of where it was just drawn and
        // within 8 degrees of its heading, before it moves on. They take its colour set.
        for (int i = 0; i < 2; ++i) {
            const int sparkX = SaturateInt(int64_t{r[PARTICLE_X]} + SpellRandSigned(200));
            const int sparkY = SaturateInt(int64_t{r[PARTICLE_Y]} + SpellRandSigned(200));
            const int speed = 100 + SpellRand(r[kSpeed]), divisor = 125 + SpellRand(10);
            const int direction = SaturateInt(int64_t{r[kDirection]} + SpellRandSigned(800));
            const int turn = SpellRandSigned(100), rotation = SpellRand(35999), spin = 100 + SpellRand(400);
            const int scale = 100 + SpellRand(int64_t{12} * r[kSize]), shrink = 110 + SpellRand(5);
            s.SpawnParticle(kSparkFirst, kSparkEnd, sparkX, sparkY, speed, divisor, direction, turn, rotation, spin,
                            scale, shrink, 255, 0, static_cast<int>(r[kColourSet]));
        }
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kTurn];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        r[kAngle] += r[kSpin];
        if (r[PARTICLE_AGE] >= kRockLife) r[PARTICLE_AGE] = 0;
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

int AnimateRocks(CSpell& s, int f, const RockStyle& st) {
    // The timing is set before the system check, so it also holds when nothing can be drawn.
    s.endFrame = 72;
    s.hitFrame = 36;
    if (!s.system) return s.FrameResult(f);
    s.DrawScreenDim(f, 72, 220);
    if (f == 1) queuedskills::LoadSoundsThenImages(s, st.sounds, st.images);
    if (f >= kFirstRockFrame && f <= kLastRockFrame)
        for (int i = 0; i < 4; ++i)
            SpawnRock(s, f, st);
    UpdateRocks(s);
    s.UpdateGlowParticles(kSparkFirst, kSparkEnd, 25, 50);
    // The flash comes after the rocks and sparks to lie over them, fading from 80 at frame 38 to
    // 10 at frame 45.
    if (f >= 38 && f <= 45) queuedskills::WhiteFlash(s, 80 - 10 * (f - 38));
    // The shake climbs from 8 to 47 with the frame, drops to 20 at frame 48 and runs down to 1 at
    // frame 67. Every other frame writes 0, which clears the request.
    s.system->shakeRequest = f >= kFirstRockFrame && f <= 47 ? f : f >= 48 && f <= 67 ? 68 - f : 0;
    s.HitStop(f, 40, 44, 50);
    return s.FrameResult(f);
}

} // namespace unqueuedrocks
