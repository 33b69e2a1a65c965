// The common frame of character 2's animations and their short records.
#include "spells/c01_02/Character2.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character2 {

// Opens a frame of a character 2 animation and supplies the streaks and sparks that animations
// such as the column add to it. BeginFrame loads the files before its sound loop, because a slot
// is played only if its handle is non-zero. The spawners merely fill records kept in the spell, so
// the caller goes on to run DrawStreaks, or UpdateGlowParticles for the sparks, over the same
// range.
void BeginFrame(CSpell& spell, int frame, std::span<const SpellFile> images, std::span<const SpellFile> sounds) {
    spell.DrawScreenDim(frame, spell.endFrame, 220);
    if (frame != 1) return;
    LoadSpellFiles(spell, images, sounds, kSpellImages, kSpellSounds);
    for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
        if (spell.sounds[slot] != 0) spell.PlaySound(slot);
}

SpellInt* SpawnShort(CSpell& spell, int first, int end, int* index) {
    return spell.SpawnRecord(first, end, kShortRecordInts, index);
}

SpellInt* SpawnStreak(CSpell& spell, int64_t x) {
    using namespace streak;
    SpellInt* r = SpawnShort(spell, 100, 200);
    if (!r) return nullptr;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = 118800;
    // 20 pixels up per frame, from a start at y = 1188.
    r[kSpeed] = -2000;
    r[kScaleX] = SpellRand(360) + 120;
    r[kScaleY] = SpellRand(240) + 120;
    r[kAlpha] = SpellRand(200) + 100;
    r[kGrowth] = SpellRand(15) + 115;
    return r;
}

void DrawStreaks(CSpell& spell, int image, bool angleField) {
    using namespace streak;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(100, 200, kShortRecordInts, [&](SpellInt* r) {
        // A quarter turn back points the image's x axis up, so scale x is the streak's length and
        // scale y its thickness.
        const double angle = angleField ? Hundredths(r[kAngle]) : -angles::kQuarterTurn;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImageXY(SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                               static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000, angle,
                               spell.Image(image), 1);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kSpeed];
        r[kScaleX] = r[kScaleX] * r[kGrowth] / 100;
        // The - 4 lets a streak end: division alone would settle at 0 and never pass below it. The
        // thickest, 360, goes to 338, then 317, and is freed after 33 frames, whatever its alpha
        // is by then.
        r[kScaleY] = r[kScaleY] * 100 / 105 - 4;
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    });
}

// The image is drawn after the spark's other numbers.
int Halo(SparkHalo halo) {
    // Rolls 0, 1 and 2 give images 40, 43 and 46; Image10 uses up no roll.
    return halo == SparkHalo::ThreeSets ? SpellRand(2) * 3 + 40 : 10;
}

void RisingSpark(CSpell& spell, int64_t x, SparkHalo halo) {
    GlowSpawn g = RisingSparkAt(x, 2000, -100, kRisingSparkY, kRisingSparkRanges);
    g.image = Halo(halo);
    SpawnGlow(spell, 8000, 10000, g);
}

void OrbitSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t scaleRange, int alpha,
                SparkHalo halo) {
    // The braced fields are evaluated in the order written, so moving one changes which random
    // number it gets.
    SpawnGlow(spell, first, end,
              {.x = x,
               .y = y,
               .speed = 100,
               .speedDivisor = SpellRand(10) + 115,
               .direction = SpellRand(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = SpellRand(scaleRange) + 100,
               .scaleDivisor = SpellRand(10) + 115,
               .alpha = alpha,
               .alphaStep = 0,
               .image = Halo(halo)});
}

} // namespace character2
