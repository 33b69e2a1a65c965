// Slashes crossing the target: each centre sends a slash through itself from twice its speed behind, which slows,
// shortens and thins, leaving afterimages and glows; the centre bursts into smoke, sparks and glows as it passes.
#include "spells/c19_20/Character20.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character20 {

namespace character20_slashes {

using namespace slashcross;
constexpr int kSlashFirst = 100, kSlashEnd = 200;
constexpr int kAfterFirst = 200, kAfterEnd = 1000;
constexpr int kGlowImage = 40, kBurstImage = 20, kSmokeImage = 30;

namespace centre {
constexpr int kDirection = 3; // 1/100 degree
constexpr int kSpeed = 4;
constexpr int kSize = 5;
} // namespace centre

namespace slash {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5; // 1/100 degree; also the draw angle
constexpr int kDirectionFactor = 6;
constexpr int kLength = 7;
constexpr int kThickness = 8;
constexpr int kLengthFactor = 9;
constexpr int kThicknessFactor = 10;
constexpr int kLineAlpha = 11;
} // namespace slash

namespace after {
constexpr int kLength = 4;
constexpr int kThickness = 5;
constexpr int kAngle = 9;
constexpr int kAlpha = 10;
} // namespace after

// A glow of image base 40 at full alpha; the caller's braced list draws the random numbers in field order.
void Glow(CSpell& spell, const GlowSpawn& g) {
    SpawnGlow(spell, kGlowFirst, kGlowEnd, g);
}

void DrawXY(CSpell& spell, SpellInt* r, double scaleX, double scaleY, double radians, int image) {
    spell.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scaleX, scaleY, radians,
                                     spell.Image(image), 1);
}

void SpawnSlash(CSpell& spell, const SpellInt* c) {
    SpellInt* r = spell.SpawnRecord(kSlashFirst, kSlashEnd);
    if (!r) return;
    using namespace slash;
    const double back = static_cast<double>(c[centre::kDirection] + 18000) * angles::kHundredthDegree;
    r[PARTICLE_X] = c[PARTICLE_X] + PolarX(2 * c[centre::kSpeed], back);
    r[PARTICLE_Y] = c[PARTICLE_Y] + PolarY(2 * c[centre::kSpeed], back);
    r[kSpeed] = c[centre::kSpeed];
    r[kSpeedFactor] = 80;
    r[kDirection] = c[centre::kDirection];
    r[kDirectionFactor] = 100;
    r[kLength] = c[centre::kSize];
    r[kThickness] = c[centre::kSize] / 2;
    r[kLengthFactor] = 97;
    r[kThicknessFactor] = 90;
    r[kLineAlpha] = 1;
}

void Slash(CSpell& spell, SpellInt* r, const SlashImages& images) {
    using namespace slash;
    const double length = static_cast<double>(r[kLength]), thickness = static_cast<double>(r[kThickness]);
    const double radians = static_cast<double>(r[kDirection]) * angles::kHundredthDegree;
    const int64_t age = r[PARTICLE_AGE];
    SpellBlend(plat::kBlendAdd, 300 - 20 * age);
    DrawXY(spell, r, length / 100 + 1.0, thickness / 500 + 0.2, radians, images.haze);
    SpellBlend(plat::kBlendAdd, 300 - 10 * age);
    DrawXY(spell, r, length / 1000 + 3.3, thickness / 1000 + 3.3, radians, images.glow);
    DrawXY(spell, r, length / 1000 + 0.6, thickness / 1000 + 0.6, radians, images.glow);
    SpellBlend(plat::kBlendAdd, r[kLineAlpha]);
    DrawXY(spell, r, length / 330, thickness / 330, radians, images.line);
    ++r[PARTICLE_AGE];
    r[PARTICLE_X] += PolarX(r[kSpeed], radians);
    r[PARTICLE_Y] += PolarY(r[kSpeed], radians);
    r[kSpeed] = r[kSpeed] * r[kSpeedFactor] / 100;
    --r[kSpeedFactor];
    r[kDirection] = r[kDirection] * r[kDirectionFactor] / 100;
    r[kLength] = r[kLength] * r[kLengthFactor] / 100;
    r[kThickness] = r[kThickness] * r[kThicknessFactor] / 100;
    r[kLengthFactor] -= 3;
    --r[kThicknessFactor];
    r[kLineAlpha] += 35;
    const int64_t now = r[PARTICLE_AGE];
    if (now >= 1 && now <= 20)
        for (int i = 0; i < 2; ++i) {
            SpellInt* a = spell.SpawnRecord(kAfterFirst, kAfterEnd);
            if (!a) break;
            a[PARTICLE_X] = r[PARTICLE_X];
            a[PARTICLE_Y] = r[PARTICLE_Y];
            a[after::kLength] = r[kLength];
            a[after::kThickness] = r[kThickness];
            a[after::kAngle] = r[kDirection];
            a[after::kAlpha] = 300 - 5 * now;
        }
    const int64_t direction = r[kDirection];
    if (now >= 1 && now <= 12)
        for (int64_t i = 0; i < 12 - now; ++i)
            Glow(spell, {r[PARTICLE_X] + SpellRandSigned(2400), r[PARTICLE_Y] + SpellRandSigned(2400),
                         100 + SpellRand(6400), 110 + SpellRand(15), SaturateInt(direction + SpellRandSigned(100)),
                         SpellRandSigned(100), SpellRand(35999), 100 + SpellRand(400), 160 + SpellRand(640),
                         106 + SpellRand(10), 255, 0, kGlowImage});
    if (now >= 1 && now <= 6)
        for (int64_t i = 0; i < 6 - now; ++i)
            Glow(spell, {r[PARTICLE_X] + SpellRandSigned(4800), r[PARTICLE_Y] + SpellRandSigned(4800),
                         100 + SpellRand(25600), 110 + SpellRand(15), SaturateInt(direction + SpellRandSigned(100)),
                         SpellRandSigned(100), SpellRand(35999), 100 + SpellRand(400), 2400 + SpellRand(7200),
                         106 + SpellRand(10), 255, 0, kGlowImage});
}

void Afterimage(CSpell& spell, SpellInt* r, int lineImage) {
    using namespace after;
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    DrawXY(spell, r, static_cast<double>(r[kLength]) / 330 + 0.12, static_cast<double>(r[kThickness]) / 330,
           static_cast<double>(r[kAngle]) * angles::kHundredthDegree, lineImage);
    ++r[PARTICLE_AGE];
    r[kAlpha] -= 20;
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

} // namespace character20_slashes

void SpawnSlashCentre(CSpell& spell, int64_t x, int64_t y, int direction, int size) {
    using namespace character20_slashes;
    SpellInt* r = spell.SpawnRecord(kCentreFirst, kCentreEnd);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[centre::kDirection] = direction;
    r[centre::kSpeed] = 48000;
    r[centre::kSize] = size;
}

void EmitFromCentre(CSpell& spell, SpellInt* r, int smokeSize, int smokeAlphaStep, bool heavy) {
    using namespace character20_slashes;
    const int64_t age = r[PARTICLE_AGE];
    const int x = SaturateInt(r[PARTICLE_X]), y = SaturateInt(r[PARTICLE_Y]);
    if (age == 1) SpawnSlash(spell, r);
    if (age == 4) {
        for (int i = 0; i < 24; ++i)
            spell.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, x, y, smokeSize, 104, 80, 8, 400, smokeAlphaStep,
                                     kSmokeImage, 0);
        spell.SpawnBurst(kBurstFirst, kBurstEnd, x, y, 80, 12, 600, 15, 9, 6, 4, 420, -25, 560, -25, kBurstImage);
    }
    if (heavy && age >= 4 && age <= 6)
        spell.SpawnBurst(kBurstFirst, kBurstEnd, x, y, 240, 72, 3200, 24, 12, 12, 8, 400, -20, 500, -25, kBurstImage);
    if (age >= 4 && age <= 7)
        for (int i = 0; i < 6; ++i)
            Glow(spell, {x + SpellRandSigned(2000), y + SpellRandSigned(2000), 500 + SpellRand(4500),
                         115 + SpellRand(15), SpellRand(35999), SpellRandSigned(100), SpellRand(35999),
                         100 + SpellRand(400), 100 + SpellRand(1500), 110 + SpellRand(8), 255, 0, kGlowImage});
    if (age == 4 || age == 5)
        for (int i = 0; i < 3; ++i)
            Glow(spell, {x + SpellRandSigned(2000), y + SpellRandSigned(2000), 500 + SpellRand(20000),
                         120 + SpellRand(15), SpellRand(35999), SpellRandSigned(100), SpellRand(35999),
                         100 + SpellRand(400), 500 + SpellRand(7500), 112 + SpellRand(10), 255, 0, kGlowImage});
    if (heavy && age >= 4 && age <= 7)
        for (int i = 0; i < 12; ++i)
            Glow(spell, {x + SpellRandSigned(2000), y + SpellRandSigned(2000), 500 + SpellRand(8800),
                         115 + SpellRand(15), SpellRand(35999), SpellRandSigned(100), SpellRand(35999),
                         100 + SpellRand(400), 100 + SpellRand(2400), 110 + SpellRand(8), 255, 0, kGlowImage});
    if (heavy && (age == 4 || age == 5))
        for (int i = 0; i < 12; ++i)
            Glow(spell, {x + SpellRandSigned(2000), y + SpellRandSigned(2000), 500 + SpellRand(32000),
                         120 + SpellRand(15), SpellRand(35999), SpellRandSigned(100), SpellRand(35999),
                         100 + SpellRand(400), 500 + SpellRand(10000), 112 + SpellRand(10), 255, 0, kGlowImage});
}

void UpdateSlashes(CSpell& spell, const SlashImages& images) {
    using namespace character20_slashes;
    spell.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Slash(spell, r, images); });
    spell.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS,
                      [&](SpellInt* r) { Afterimage(spell, r, images.line); });
}

} // namespace character20
