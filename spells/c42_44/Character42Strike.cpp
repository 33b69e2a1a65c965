// The strike-and-blade block: at a strike point a flash and rings, a blade launched two speeds behind it that sweeps
// through it leaving afterimages, and at ages 4..9 a burst and sparks (and for the counter a smoke puff).
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/LineStrike.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42strike {

constexpr int kDirection = 3;
constexpr int kSpeed = 4;
constexpr int kSize = 5;
constexpr int kImageBase = 18;
constexpr int kCore = 19; // 1: rings, burst and sparks

void DrawStrike(CSpell& s, const SpellInt* r) {
    const int64_t age = r[PARTICLE_AGE], base = r[kImageBase];
    const double size = static_cast<double>(r[kSize]);
    const bool core = r[kCore] == 1;
    if (age < 6) {
        SpellBlend(plat::kBlendAdd, 50 * age);
        DrawRotatedAt(s, r, size / 5000, 0, base + 1);
        DrawRotatedAt(s, r, size / 10000, 0, base + 1);
        SpellBlend(plat::kBlendAdd, 30 * age);
        if (core) DrawRotatedAt(s, r, 6 - 1.2 * static_cast<double>(age), 0, base);
    } else {
        SpellBlend(plat::kBlendAdd, 390 - 15 * age);
        DrawRotatedAt(s, r, size / 1600, 0, base + 2);
        DrawRotatedAt(s, r, size / 4000, 0, base + 1);
        if (core) DrawRotatedAt(s, r, size / 1000, 0, base + 6);
    }
    SpellBlend(plat::kBlendNone, 255);
}

void Emit(CSpell& s, const StrikeBlock& b, const SpellInt* r) {
    const int64_t age = r[PARTICLE_AGE], x = r[PARTICLE_X], y = r[PARTICLE_Y], size = r[kSize];
    if (b.smoke && age == 4)
        for (int i = 0; i < 30; ++i)
            s.SpawnSmokeParticle(3000, 4000, SaturateInt(x), SaturateInt(y), SaturateInt(size / 60 + 30), 108, 85, 5,
                                 400, -28, 6, 0);
    if (age >= 4 && age <= 6)
        s.SpawnBurst(b.burstFirst, b.burstEnd, SaturateInt(x), SaturateInt(y), SaturateInt(size / 40),
                     SaturateInt(size / 200), SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, 3);
    if (age < 4 || age > 9) return;
    glowlooks::SpawnBlastMotes(s, b.glowFirst, b.glowEnd, x, y, size, b.glowImage, 16, 12);
}

} // namespace character42strike

void SpawnStrike(CSpell& s, const StrikeBlock& b, int64_t x, int64_t y) {
    using namespace character42strike;
    SpellInt* r = s.SpawnRecord(b.first, b.end);
    if (!r) return;
    // Each of the point, the blade's direction and speed and the size takes a zero-width random term: the draws are
    // made all the same, in field order.
    r[PARTICLE_X] = x + SpellRandSigned(0);
    r[PARTICLE_Y] = y + SpellRandSigned(0);
    r[kDirection] = b.direction + SpellRand(0);
    r[kSpeed] = b.speed + SpellRand(0);
    r[kSize] = b.size + SpellRand(0);
    r[kImageBase] = b.imageBase;
    r[kCore] = 1;
}

void UpdateStrikes(CSpell& s, const StrikeBlock& b) {
    using namespace character42strike;
    slashstroke::Numbers strokes = linestrike::StrokeNumbers(b.glowFirst, b.glowImage);
    strokes.glows.end = b.glowEnd;
    s.ForEachLive(b.first, b.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) DrawStrike(s, r);
        if (r[PARTICLE_AGE] == 1)
            slashstroke::LaunchSlash(s, strokes,
                                     {.x = r[PARTICLE_X],
                                      .y = r[PARTICLE_Y],
                                      .direction = r[kDirection].Get(),
                                      .speed = r[kSpeed].Get(),
                                      .width = r[kSize].Get(),
                                      .imageBase = r[kImageBase].Get(),
                                      .lineDivisor = 1000});
        if (r[kCore] == 1) Emit(s, b, r);
        ++r[PARTICLE_AGE]; // never freed: its layers fade out
    });
    slashstroke::UpdateSlashes(s, strokes);
    slashstroke::UpdateTrails(s, strokes);
}

} // namespace character42
