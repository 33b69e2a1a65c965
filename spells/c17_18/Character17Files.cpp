// Frame-1 files, sound cues and scattered glows of character 17's animations.
#include "spells/RisingSpark.h"
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <span>

namespace character17 {

// These routines serve several animations, which own the record ranges and choose image slots,
// while the pools themselves live in the spell. LoadAndPlay has to run on frame 1, as nothing else
// here loads files, and it loads before it looks at the cues so that a cue on frame 1 finds its
// sound. The spawners only fill records; the caller must walk the same range each frame, with
// UpdateClimbs for streaks and the spell's glow update for glows and sparks.
void LoadAndPlay(CSpell& spell, const FileTable& files, int frame) {
    if (frame == 1)
        LoadSpellFiles(spell, std::span(files.images, static_cast<size_t>(files.imageCount)),
                       std::span(files.sounds, static_cast<size_t>(files.soundCount)), kSpellImages, kSpellSounds);
    for (int i = 0; i < files.cueCount; ++i)
        if (files.cues[i].frame == frame) spell.PlaySound(files.cues[i].slot);
}

// Start points lie up to 24 pixels from the given one on each axis. Positions stay long long, so a
// far-off point is not cut down here.
void ScatterGlows(CSpell& spell, int first, int end, long long x, long long y, const ScatterShape& shape) {
    for (int i = 0; i < 20; ++i)
        SpawnGlow(spell, first, end,
                  {.x = x + SpellRandSigned(2400),
                   .y = y + SpellRandSigned(2400),
                   .speed = 100 + SpellRand(shape.speedMax),
                   .speedDivisor = shape.divisorBase + SpellRand(shape.divisorRange),
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(shape.stepRange),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(shape.scaleMax),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
}

// The range 8000 to 10000 is fixed here, so a caller must keep it for glows and update it.
void RisingSpark(CSpell& spell, long long x, int image) {
    SpawnRisingSparkAt(spell, 8000, 10000, x, image, 2000, -100, kRisingSparkY, kRisingSparkRanges);
}

namespace character17files {

// Climbing streak fields.
constexpr int kClimbVy = 3, kClimbSx = 4, kClimbSy = 5, kClimbAlpha = 6, kClimbGrow = 7;
constexpr double kUpright = Hundredths(-9000);

} // namespace character17files

// Does nothing when the range is full. An angleField must lie below width and outside fields 3 to
// 7, which the streak uses itself.
void SpawnClimb(CSpell& spell, int first, int end, int width, int x, int angleField) {
    using namespace character17files;
    SpellInt* r = spell.SpawnRecord(first, end, width);
    if (!r) return;
    r[PARTICLE_X] = (int64_t{x} + SpellRand(400) - 200) * 100;
    r[PARTICLE_Y] = 118800;
    r[kClimbVy] = -2000;
    r[kClimbSx] = 120 + SpellRand(360);
    r[kClimbSy] = 120 + SpellRand(240);
    r[kClimbAlpha] = 100 + SpellRand(200);
    r[kClimbGrow] = 115 + SpellRand(15);
    if (angleField >= 0) r[angleField] = -9000;
}

// Pass the same width and angleField as to SpawnClimb, or the angle is read from a field that was
// never set.
void UpdateClimbs(CSpell& spell, int first, int end, int width, int image, int angleField) {
    using namespace character17files;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, width, [&](SpellInt* r) {
        BlendAdd(r[kClimbAlpha]);
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               static_cast<double>(r[kClimbSx]) / 1000, static_cast<double>(r[kClimbSy]) / 1000,
                               angleField >= 0 ? Hundredths(static_cast<double>(r[angleField].Get())) : kUpright,
                               spell.Image(image), 1);
        BlendNone();
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kClimbVy].Get();
        // Length grows by 15 to 30 percent a frame while thickness shrinks: 300 becomes about 285,
        // then 281. The fixed 4 takes it below 0, which frees the record.
        r[kClimbSx] = ScaleDiv(r[kClimbSx], r[kClimbGrow], 100);
        r[kClimbSy] = ScaleDiv(r[kClimbSy], 100, 105);
        r[kClimbSy] -= 4;
        if (r[kClimbSy] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        r[kClimbAlpha] -= 5;
    });
}

} // namespace character17
