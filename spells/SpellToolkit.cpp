// The toolkit's small helpers of the spells: random draws, blends, image draws, glows spawned over the screen, the
// screen's flash and shake.
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

// The bound is clamped before it narrows to int, so 5,000,000,000 becomes INT_MAX instead of
// wrapping to an unrelated number.
int SpellRand(int64_t n) {
    return plat::Rand(SaturateInt(n));
}

int SpellRandSigned(int64_t n) {
    return CGameSystem::RandomSigned(SaturateInt(n));
}

void SpellBlend(int mode, int64_t param) {
    plat::SetDrawBlendMode(mode, SaturateInt(param));
}

void DrawRotated(CSpell& spell, int x, int y, double scale, double radians, int64_t slot) {
    spell.system->DrawRotatedImage(x, y, scale, radians, spell.Image(slot), 1, 0, 1);
}

void DrawRotatedXY(CSpell& spell, int x, int y, double scaleX, double scaleY, double radians, int64_t slot) {
    spell.system->DrawRotatedImageXY(x, y, scaleX, scaleY, radians, spell.Image(slot), 1);
}

void DrawTransformed(CSpell& spell, int x, int y, double scaleX, double scaleY, double radians, int64_t slot) {
    spell.system->DrawTransformedImage(x, y, scaleX, scaleY, radians, spell.Image(slot));
}

// The record is read without a null test, so a spawn result must be checked before it is passed
// here.
void DrawRotatedAt(CSpell& spell, const SpellInt* r, double scale, double radians, int64_t slot) {
    DrawRotated(spell, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, radians, slot);
}

void DrawRotatedXYAt(CSpell& spell, const SpellInt* r, double scaleX, double scaleY, double radians, int64_t slot) {
    DrawRotatedXY(spell, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scaleX, scaleY, radians, slot);
}

void BlendAdd(int64_t param) {
    SpellBlend(plat::kBlendAdd, param);
}

void BlendAlpha(int64_t param) {
    SpellBlend(plat::kBlendAlpha, param);
}

void BlendNone() {
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Only the position is 64-bit in GlowSpawn and needs clamping; the other numbers are already ints.
int SpawnGlow(CSpell& spell, int first, int end, const GlowSpawn& g) {
    return spell.SpawnParticle(first, end, SaturateInt(g.x), SaturateInt(g.y), g.speed, g.speedDivisor, g.direction,
                               g.directionStep, g.rotation, g.rotationStep, g.scale, g.scaleDivisor, g.alpha,
                               g.alphaStep, g.image);
}

SpellInt* StretchSpawnedTrail(CSpell& spell, int index, int base, int range) {
    // Returning before the draw leaves the random sequence untouched when no trail was made.
    if (index < 0) return nullptr;
    SpellInt* r = spell.Particle(index);
    // The sum is 64-bit and the store clamps it, so a large base can't overflow. Base 100 with
    // range 50 gives a stretch of 100 to 150.
    r[trail::kStretch] = int64_t{base} + SpellRand(range);
    return r;
}

int SpawnRisingSpark(CSpell& spell, int first, int end, int image) {
    // The x is drawn as a whole pixel and scaled to hundredths. It is drawn before the call, so it
    // uses up a random number even when the range is full.
    return SpawnRisingSparkAt(spell, first, end, int64_t{SpellRand(plat::kScreenWidth)} * 100, image, 2000, -100,
                              kRisingSparkY, kRisingSparkRanges);
}

int SpawnScreenGlow(CSpell& spell, int first, int end, int image, int64_t centreY) {
    // The ten draws run in the order written, before a record is searched for, so reordering the
    // fields changes the random sequence and a full range still consumes them. With centreY 54000
    // the heights span 0 to 108000. The smallest scale, 10, with divisor 104 becomes 9 - 2 = 7
    // after one step, under the glow's limit of 10, so some glows end long before their alpha
    // does.
    return SpawnGlow(spell, first, end,
                     {.x = 96000 + SpellRandSigned(96000),
                      .y = centreY + SpellRandSigned(54000),
                      .speed = 500 + SpellRand(2500),
                      .speedDivisor = 110 + SpellRand(10),
                      .direction = SpellRandSigned(35999),
                      .directionStep = SpellRandSigned(100),
                      .rotation = SpellRand(35999),
                      .rotationStep = 100 + SpellRand(400),
                      .scale = 10 + SpellRand(500),
                      .scaleDivisor = 104 + SpellRand(8),
                      .alpha = 3000,
                      .alphaStep = -100,
                      .image = image});
}

int SpawnScreenGlitter(CSpell& spell, int first, int end, int image, int alpha, int alphaStep) {
    // With alphaStep 0 the shrinking scale still ends the glow: 100 with divisor 104 becomes 96 -
    // 2 = 94 in one step, and it keeps falling until it is under 10.
    return SpawnGlow(spell, first, end,
                     {.x = int64_t{SpellRand(1920)} * 100,
                      .y = int64_t{SpellRand(1080)} * 100,
                      .speed = SpellRand(800) + 100,
                      .speedDivisor = SpellRand(3) + 105,
                      .direction = SpellRand(35999),
                      .directionStep = SpellRandSigned(200),
                      .rotation = SpellRand(35999),
                      .rotationStep = SpellRand(400) + 100,
                      .scale = SpellRand(2000) + 100,
                      .scaleDivisor = SpellRand(4) + 104,
                      .alpha = alpha,
                      .alphaStep = alphaStep,
                      .image = image});
}

int SpellPixels(int64_t hundredths) {
    // Dividing before clamping keeps positions beyond the int range correct when their pixel fits.
    // Division truncates toward zero, so -199 gives -1 and everything from -99 to 99 gives pixel
    // 0.
    return SaturateInt(hundredths / 100);
}

void AddRandomElement(CSpell& spell) {
    bool anyClear = false;
    for (int flag : spell.elementFlags)
        anyClear = anyClear || flag == 0;
    // With every flag set there is nothing to draw: a redraw would never end.
    if (!anyClear) return;
    // SpellRand includes its bound, so the count less one is the last valid index. Redrawing
    // favours no clear flag over another, but the number of random draws varies with the flags
    // already set.
    int k = SpellRand(SPELL_ELEMENT_COUNT - 1);
    while (spell.elementFlags[k] != 0)
        k = SpellRand(SPELL_ELEMENT_COUNT - 1);
    spell.elementFlags[k] = 1;
}

void SwingCardWidth(SpellInt& width, SpellInt& phase, int step) {
    if (phase == 0) {
        width -= step;
        // Exactly -1000 doesn't turn yet; the next step does. A step from 0 to 2000 keeps a width
        // that starts within the limits inside them.
        if (width < -1000) {
            phase = 1;
            // The overshoot is folded back: -980 with step 50 reaches -1030 and becomes -2000 +
            // 1030 = -970, now widening.
            width = -2000 - int64_t{width};
        }
    } else {
        width += step;
        if (width > 1000) {
            phase = 0;
            // The mirror case: 980 with step 50 reaches 1030 and becomes 2000 - 1030 = 970.
            width = 2000 - int64_t{width};
        }
    }
}

void FillScreen(CGameSystem& system, uint32_t colour, int blendMode, int blendParam) {
    system.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, colour, blendMode, blendParam);
}

void FlashWhite(CSpell& spell, int64_t param) {
    FillScreen(*spell.system, 0xFFFFFF, plat::kBlendAdd, SaturateInt(param));
}

void SetShake(CSpell& spell, int64_t amount) {
    // The amount is stored, not added, so a later call replaces an earlier request.
    spell.system->shakeRequest = SaturateInt(amount);
}
