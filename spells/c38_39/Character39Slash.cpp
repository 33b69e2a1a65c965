// The flying slash (see the header).
#include "spells/c38_39/Character39Slash.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character39 {

namespace slash39 {

// Slash fields.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionFactor = 6, kLength = 7, kWidth = 8,
              kLengthFactor = 9, kWidthFactor = 10, kCore = 11, kDivisor = 12;
// Afterimage fields.
constexpr int kAfterScaleX = 4, kAfterScaleY = 5, kAfterAngle = 9, kAfterAlpha = 10;

// The glows shed along the slash: a narrow spray (C) and a wide one (D), both along the slash's direction.
struct Shed {
    // Spread is the offset to either side in hundredths of a pixel; each range is a random amount
    // added to a base, which for the scale is scaleBase.
    int spread, speedRange, scaleRange, scaleBase;
};
constexpr Shed kNarrow = {.spread = 2400, .speedRange = 6400, .scaleRange = 640, .scaleBase = 160};
constexpr Shed kWide = {.spread = 4800, .speedRange = 25600, .scaleRange = 7200, .scaleBase = 2400};

// A count of zero or less emits nothing. The random calls run in the order the fields are written,
// since a braced list is evaluated left to right. The direction strays by up to one degree from
// the slash's own.
void Emit(CSpell& s, const SlashLook& look, const Shed& e, const SpellInt* r, int64_t count) {
    for (int64_t i = 0; i < count; ++i)
        SpawnGlow(s, look.glowFirst, look.glowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(e.spread),
                   .y = r[PARTICLE_Y] + SpellRandSigned(e.spread),
                   .speed = 100 + SpellRand(e.speedRange),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = SaturateInt(r[kDirection] + int64_t{SpellRandSigned(100)}),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = e.scaleBase + SpellRand(e.scaleRange),
                   .scaleDivisor = 106 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = look.glowImage});
}

// Draws the slash from its stored state, then advances it, then sheds afterimages and glows from
// the new position.
void Draw(CSpell& s, const SlashLook& look, SpellInt* r) {
    CGameSystem& sys = *s.system;
    const int64_t a = r[PARTICLE_AGE];
    const double l = static_cast<double>(r[kLength]), w = static_cast<double>(r[kWidth]);
    const double angle = Hundredths(r[kDirection]);
    const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
    // Kept at 1 or more, because the alphas may be divided by it.
    const int64_t d = r[kDivisor] >= 1 ? static_cast<int64_t>(r[kDivisor]) : 1;
    // With a divisor per record the alpha is divided first and doubled after, in integers: 255
    // with divisor 4 gives 63 * 2 = 126, and divisor 1 doubles it.
    auto layer = [&](int64_t alpha) { return look.recordDivisor ? alpha / d * 2 : alpha; };
    SpellBlend(plat::kBlendAdd, layer(look.blurAlpha - look.blurFade * a));
    // The constants added to both scales keep the blur visible when length and width have shrunk
    // away.
    sys.DrawRotatedImageXY(px, py, l / 100 + 1.0, w / look.blurHeightDivisor + 0.2, angle, s.Image(look.blurSlot), 1);
    SpellBlend(plat::kBlendAdd, layer(look.haloAlpha - look.haloFade * a));
    sys.DrawRotatedImageXY(px, py, l / 1000 + 3.3, w / 1000 + 3.3, angle, s.Image(look.haloSlot), 1);
    sys.DrawRotatedImageXY(px, py, l / 1000 + 0.6, w / 1000 + 0.6, angle, s.Image(look.haloSlot), 1);
    SpellBlend(plat::kBlendAdd, r[kCore] / (look.recordDivisor ? d : look.coreDivisor));
    sys.DrawRotatedImageXY(px, py, l / 1000, w / 1000, angle, s.Image(look.coreSlot), 1);
    r[PARTICLE_AGE] += 1;
    r[PARTICLE_X] += PolarX(r[kSpeed], angle);
    r[PARTICLE_Y] += PolarY(r[kSpeed], angle);
    // The factor itself drops by 1 each frame, so the braking gets stronger: a speed of 10000
    // becomes 8000, then 6320. The move above has already used the old speed.
    r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
    r[kSpeedFactor] -= 1;
    // SpawnSlash sets this factor to 100 and nothing here changes it, so the slash flies straight.
    r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionFactor], 100);
    r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
    r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
    // Length shrinks slowly at first (97 %, 94 %, 91 %) and width from the start (90 %, 89 %), so
    // the slash turns thin before it turns short.
    r[kLengthFactor] -= 3;
    r[kWidthFactor] -= 1;
    r[kCore] += 35;
    const int64_t n = r[PARTICLE_AGE];
    // Both afterimages get identical values, so under additive blending the pair shines twice as
    // bright. The later they are shed, the lower their starting alpha.
    if (n <= 20)
        for (int i = 0; i < 2; ++i)
            if (SpellInt* g = s.SpawnRecord(look.afterFirst, look.afterEnd)) {
                g[PARTICLE_X] = r[PARTICLE_X];
                g[PARTICLE_Y] = r[PARTICLE_Y];
                g[kAfterScaleX] = r[kLength];
                g[kAfterScaleY] = r[kWidth];
                g[kAfterAngle] = r[kDirection];
                g[kAfterAlpha] = 300 - look.afterAlphaStep * n;
            }
    // The counts fall with age: at 2 there are 10 narrow and 4 wide glows, and the wide spray ends
    // at 6, the narrow at 12.
    if (n <= 12) Emit(s, look, kNarrow, r, 12 - n);
    if (n <= 6) Emit(s, look, kWide, r, 6 - n);
}

} // namespace slash39

// Starts two steps of the initial speed behind the given point, so the slash flies through it.
// With speed 5000 it begins 100 pixels back, covers 50, 40 and then 31 pixels, and passes the
// point on its third move. If the range is full no slash appears.
void SpawnSlash(CSpell& spell, const SlashLook& look, int64_t x, int64_t y, int64_t direction, int64_t speed,
                int64_t length, int64_t width, int divisor) {
    using namespace slash39;
    SpellInt* r = spell.SpawnRecord(look.first, look.end);
    if (!r) return;
    const double back = Hundredths(direction + 18000);
    r[PARTICLE_X] = x + PolarX(MulSaturate64(speed, 2), back);
    r[PARTICLE_Y] = y + PolarY(MulSaturate64(speed, 2), back);
    r[kSpeed] = speed;
    r[kSpeedFactor] = 80;
    r[kDirection] = direction;
    r[kDirectionFactor] = 100;
    r[kLength] = length;
    r[kWidth] = width;
    r[kLengthFactor] = 97;
    r[kWidthFactor] = 90;
    r[kCore] = 1;
    // Stored as given; Draw limits it, and uses it only when the look asks for a divisor per
    // record.
    r[kDivisor] = divisor;
}

// The slashes go first, so afterimages they shed are drawn in the same frame and over them.
void UpdateSlashes(CSpell& spell, const SlashLook& look) {
    using namespace slash39;
    spell.ForEachLive(look.first, look.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Draw(spell, look, r); });
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(look.afterFirst, look.afterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAfterAlpha]);
        sys.DrawRotatedImageXY(
            SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kAfterScaleX]) / 1000 + 0.12,
            static_cast<double>(r[kAfterScaleY]) / 1000, Hundredths(r[kAfterAngle]), spell.Image(look.coreSlot), 1);
        r[PARTICLE_AGE] += 1;
        r[kAfterAlpha] -= look.afterFade;
        // The record is released once the alpha is negative, so afterFade has to be positive for
        // an afterimage to end.
        if (r[kAfterAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

} // namespace character39
