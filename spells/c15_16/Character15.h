// What the classes of character 15's spells share: the marks and charges their rules read and spend, the
// animation of the mark spells 304 to 310, and the draw and the glow several of the animations make.
#pragma once

#include "spells/SpellToolkit.h"
#include "spells/effects/glows/TargetLayers.h"
#include "spells/effects/strikes/SlashStroke.h"

#include <cstdint>
#include <span>

class CSpell;

namespace character15 {

// The seven marks (at most one on a unit), the charge counter and the area state.
constexpr int kMarkFirst = 337;
constexpr int kMarkLast = 343;
constexpr int kMarkCount = kMarkLast - kMarkFirst + 1;
constexpr int kBuffCharges = 344;
constexpr int kBuffArea = 345;
// The element flag each mark lends to spells 301 and 302, by mark - kMarkFirst.
constexpr int kMarkElement[kMarkCount] = {3, 4, 2, 1, 6, 0, 5};
// Ranges of the mark spells while the actor bears the area state.
constexpr int kRangeOpposingSide = 30;
constexpr int kRangeOwnSide = 130;

// ---- Rules
// The element rule of spells 301 (gains charges) and 302 (spends them): with skill 2833 every mark borne in the
// front row or by an enemy adds its element and counts once; the count (plus one without skill 2834) moves the
// actor's charges, with the skill's popup.
enum class ChargeFlow { Gain, Spend };
void ElementRule(CSpell& spell, ChargeFlow flow);
// Spends charges of the actor (through the battle's buff rules).
void SpendCharges(CSpell& spell, int charges);
// While the actor bears the area state, a mark spell reaches a whole side.
void AreaRule(CSpell& spell, int areaRange);

// ---- Spells 301 and 302: cards struck by slashes.
// The numbers of their strokes (302 also draws its cards while they fly in, and its puffs are fainter).
enum class CardSpell { Spell301, Spell302 };
const slashstroke::Numbers& CardNumbers(CardSpell which);
// Images 0-17 of the cards, slashes and sparks, then a spell's own further images, then sounds 0-3 and its own
// further sounds.
void LoadCardFiles(CSpell& spell, std::span<const SpellFile> ownImages, std::span<const SpellFile> ownSounds);

// ---- Spells 304 to 310: one animation, each spell with its own files and mandala growth.
int AnimateMark(CSpell& spell, int frame);

// The shadowed orbs several animations keep in [first, end): shadow slot `imageBase`, core imageBase + 1, halo
// imageBase + 2, shedding glows into 6000..9999 with `glowImage`.
constexpr targetlayers::ShadowOrbs ShadowedOrbs(int first, int end, int imageBase, int glowImage) {
    return {.first = first,
            .end = end,
            .recordInts = SPELL_PARTICLE_INTS,
            .shadow = imageBase,
            .core = imageBase + 1,
            .halo = imageBase + 2,
            .glowFirst = 6000,
            .glowImage = glowImage};
}

// A glow thrown from (x, y) in 1/100 pixel into glows 6000..9999 with image 2, faster and larger the later `frame`.
void SpawnWideningGlow(CSpell& spell, int64_t x, int64_t y, int64_t frame);

// The draw every animation here makes (transparent, shaken); nothing without a game system.
void DrawAt(CSpell& spell, int64_t x, int64_t y, double scale, double radians, int image);

} // namespace character15
