// The rising lines of spells 271 and 272 (see the header).
#include "spells/c12_14/Character13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character13 {

namespace character13lines {

// These are indices into a record's ints, not quantities. The scales they hold are thousandths, so
// a stored 240 draws at 0.24.
constexpr int kStepY = 3, kScaleX = 4, kScaleY = 5, kAlpha = 6, kScaleXFactor = 7;
// -9000 hundredths make -90 degrees, a quarter turn, so the image's own x scale runs along the
// screen's vertical.
constexpr double kUpright = Hundredths(-9000);

} // namespace character13lines

void SpawnRisingLine(CSpell& spell, int first, int end, int64_t x) {
    using namespace character13lines;
    SpellInt* r = spell.SpawnRecord(first, end);
    // Without a record the line is simply left out and the caller is not told.
    if (!r) return;
    // The caller gives x in whole pixels, while records keep hundredths.
    r[PARTICLE_X] = x * 100;
    r[PARTICLE_Y] = 118800;
    r[kStepY] = -2000;
    r[kScaleX] = 120 + SpellRand(360);
    r[kScaleY] = 120 + SpellRand(240);
    r[kAlpha] = 100 + SpellRand(200);
    r[kScaleXFactor] = 115 + SpellRand(15);
}

// Draws each live line in its present state and only then steps it, so a new line is seen once at
// its spawn values.
void UpdateRisingLines(CSpell& spell, int first, int end, int image) {
    using namespace character13lines;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000, kUpright,
                               spell.Image(image), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kStepY];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        // Division alone would only approach zero; the extra 4 takes the scale below it. A scale
        // of 240 becomes about 224.
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, 105) - int64_t{4};
        // This is the only end of a line: age 0 gives the record up. Alpha is not tested.
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    });
}

} // namespace character13
