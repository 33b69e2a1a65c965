// Slashes crossing the target: each centre sends a slash through itself from twice its speed behind, which slows,
// shortens and thins, leaving afterimages and glows (the slash stroke's slashes); the centre bursts into smoke,
// sparks and glows as it passes.
#include "spells/c19_20/Character20.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character20 {

namespace character20_slashes {

using namespace slashcross;
// Slots in the spell's image table. Nothing here loads them, so a spell that uses these slashes
// must have filled them first. The stroke's numbers and the centre's own emitters share them,
// which keeps both kinds of smoke, sparks and glows alike.
constexpr int kGlowImage = 40, kBurstImage = 20, kSmokeImage = 30;

namespace centre {
constexpr int kDirection = 3; // 1/100 degree
// Passed on as the slash's launch speed; nothing here moves the centre itself by it.
constexpr int kSpeed = 4;
constexpr int kSize = 5;
} // namespace centre

// The slash stroke's records: slashes 100-199 and their afterimages 200-999, shedding glows of image base 40; the
// core line and the afterimages are drawn at a 330th of the width and height.
constexpr slashstroke::Numbers kStroke = {.cards = {0, 0},
                                          .slashes = {100, 200},
                                          .trails = {200, 1000},
                                          .smoke = {kSmokeFirst, kSmokeEnd},
                                          .bursts = {kBurstFirst, kBurstEnd},
                                          .glows = {kGlowFirst, kGlowEnd},
                                          .smokeImage = kSmokeImage,
                                          .burstImage = kBurstImage,
                                          .glowImage = kGlowImage,
                                          .smokeAlpha = 400,
                                          .earlyCard = false,
                                          .approach = nullptr,
                                          .approachCount = 0};
constexpr int kLineDivisor = 330;

// A glow of image base 40 at full alpha; the caller's braced list draws the random numbers in field order.
void Glow(CSpell& spell, const GlowSpawn& g) {
    // The index that SpawnGlow returns is dropped, since these glows are not altered after they
    // are spawned.
    SpawnGlow(spell, kGlowFirst, kGlowEnd, g);
}

} // namespace character20_slashes

// Only records the centre: the slash itself is launched later by EmitFromCentre, when the record's
// age is 1. Position is in 1/100 pixel and direction in 1/100 degree. When the centre range is
// full the call does nothing, and that slash never appears.
void SpawnSlashCentre(CSpell& spell, int64_t x, int64_t y, int direction, int size) {
    using namespace character20_slashes;
    SpellInt* r = spell.SpawnRecord(kCentreFirst, kCentreEnd);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[centre::kDirection] = direction;
    // 480 pixels per frame. The slash starts twice that far behind, 960 pixels from the centre.
    r[centre::kSpeed] = 48000;
    r[centre::kSize] = size;
}

// Gives off whatever belongs to the centre's present age. It neither advances the age nor ends the
// record, so the caller must do both and call this once per age: a second call at the same age
// would emit everything again, and a skipped age 1 would leave the bursts without a slash. The
// flag heavy adds to the plain effect and replaces none of it.
void EmitFromCentre(CSpell& spell, SpellInt* r, int smokeSize, int smokeAlphaStep, bool heavy) {
    using namespace character20_slashes;
    const int64_t age = r[PARTICLE_AGE];
    // The particle helpers and the random offsets below work in int, so the record's wider
    // coordinates are narrowed once here.
    const int x = SaturateInt(r[PARTICLE_X]), y = SaturateInt(r[PARTICLE_Y]);
    // A slash that starts two frames of launch speed behind and slows down needs more than two
    // frames to arrive, so the bursts wait for age 4.
    if (age == 1)
        slashstroke::LaunchSlash(spell, kStroke,
                                 {.x = r[PARTICLE_X],
                                  .y = r[PARTICLE_Y],
                                  .direction = r[centre::kDirection].Get(),
                                  .speed = r[centre::kSpeed].Get(),
                                  .width = r[centre::kSize].Get(),
                                  .imageBase = 0,
                                  .lineDivisor = kLineDivisor});
    if (age == 4) {
        // All 24 puffs start at the exact centre; the glows further down are scattered up to 20
        // pixels around it.
        for (int i = 0; i < 24; ++i)
            spell.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, x, y, smokeSize, 104, 80, 8, 400, smokeAlphaStep,
                                     kSmokeImage, 0);
        spell.SpawnBurst(kBurstFirst, kBurstEnd, x, y, 80, 12, 600, 15, 9, 6, 4, 420, -25, 560, -25, kBurstImage);
    }
    // Comes on top of the burst above, so a heavy centre sends two bursts at age 4 and one each at
    // ages 5 and 6.
    if (heavy && age >= 4 && age <= 6)
        spell.SpawnBurst(kBurstFirst, kBurstEnd, x, y, 240, 72, 3200, 24, 12, 12, 8, 400, -20, 500, -25, kBurstImage);
    // Small glows, 6 at each of four ages, 24 in all. SpellRand includes its upper bound, so the
    // scale runs from 100 to 1600.
    if (age >= 4 && age <= 7)
        for (int i = 0; i < 6; ++i)
            Glow(spell, {.x = x + SpellRandSigned(2000),
                         .y = y + SpellRandSigned(2000),
                         .speed = 500 + SpellRand(4500),
                         .speedDivisor = 115 + SpellRand(15),
                         .direction = SpellRand(35999),
                         .directionStep = SpellRandSigned(100),
                         .rotation = SpellRand(35999),
                         .rotationStep = 100 + SpellRand(400),
                         .scale = 100 + SpellRand(1500),
                         .scaleDivisor = 110 + SpellRand(8),
                         .alpha = 255,
                         .alphaStep = 0,
                         .image = kGlowImage});
    // Fewer but larger and faster glows for the moment of impact: 6 in all, with scales from 500
    // to 8000.
    if (age == 4 || age == 5)
        for (int i = 0; i < 3; ++i)
            Glow(spell, {.x = x + SpellRandSigned(2000),
                         .y = y + SpellRandSigned(2000),
                         .speed = 500 + SpellRand(20000),
                         .speedDivisor = 120 + SpellRand(15),
                         .direction = SpellRand(35999),
                         .directionStep = SpellRandSigned(100),
                         .rotation = SpellRand(35999),
                         .rotationStep = 100 + SpellRand(400),
                         .scale = 500 + SpellRand(7500),
                         .scaleDivisor = 112 + SpellRand(10),
                         .alpha = 255,
                         .alphaStep = 0,
                         .image = kGlowImage});
    // Heavy centres add 48 small glows here and 24 large ones below. Together with the 30 above
    // that makes 102 per centre, 33 of them at age 4 and 33 at age 5, which matters for the glow
    // range when several centres pass at once.
    if (heavy && age >= 4 && age <= 7)
        for (int i = 0; i < 12; ++i)
            Glow(spell, {.x = x + SpellRandSigned(2000),
                         .y = y + SpellRandSigned(2000),
                         .speed = 500 + SpellRand(8800),
                         .speedDivisor = 115 + SpellRand(15),
                         .direction = SpellRand(35999),
                         .directionStep = SpellRandSigned(100),
                         .rotation = SpellRand(35999),
                         .rotationStep = 100 + SpellRand(400),
                         .scale = 100 + SpellRand(2400),
                         .scaleDivisor = 110 + SpellRand(8),
                         .alpha = 255,
                         .alphaStep = 0,
                         .image = kGlowImage});
    if (heavy && (age == 4 || age == 5))
        for (int i = 0; i < 12; ++i)
            Glow(spell, {.x = x + SpellRandSigned(2000),
                         .y = y + SpellRandSigned(2000),
                         .speed = 500 + SpellRand(32000),
                         .speedDivisor = 120 + SpellRand(15),
                         .direction = SpellRand(35999),
                         .directionStep = SpellRandSigned(100),
                         .rotation = SpellRand(35999),
                         .rotationStep = 100 + SpellRand(400),
                         .scale = 500 + SpellRand(10000),
                         .scaleDivisor = 112 + SpellRand(10),
                         .alpha = 255,
                         .alphaStep = 0,
                         .image = kGlowImage});
}

// Works on the records that EmitFromCentre launched, so both must use the same kStroke ranges. The
// image base of 0 given at launch is just a placeholder until this runs. Both loops come before
// the stroke's updates, so that those already find this frame's images in the records.
void UpdateSlashes(CSpell& spell, int imageBase) {
    using namespace character20_slashes;
    // Every slash and afterimage takes the images of this frame (spell 407 turns them red).
    spell.ForEachLive(kStroke.slashes.first, kStroke.slashes.end, SPELL_PARTICLE_INTS,
                      [&](SpellInt* r) { r[slashstroke::slash::kImageBase] = imageBase; });
    spell.ForEachLive(kStroke.trails.first, kStroke.trails.end, SPELL_PARTICLE_INTS,
                      [&](SpellInt* r) { r[slashstroke::afterimage::kImageBase] = imageBase; });
    slashstroke::UpdateSlashes(spell, kStroke);
    slashstroke::UpdateTrails(spell, kStroke);
}

} // namespace character20
