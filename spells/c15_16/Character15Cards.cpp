// What spells 301 and 302 share: the numbers of their card strokes and their files.
#include "spells/c15_16/Character15.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace character15 {

namespace character15cards {

// The number of layers is written out again as approachCount in the Numbers below, 2 for this
// table and 4 for the next, so adding or removing an entry means changing that count too.
constexpr slashstroke::ApproachLayer kApproach301[] = {{plat::kBlendAdd, 1400}, {plat::kBlendAlpha, 1500}};
constexpr slashstroke::ApproachLayer kApproach302[] = {
    {plat::kBlendAdd, 540}, {plat::kBlendAdd, 540}, {plat::kBlendAlpha, 800}, {plat::kBlendAlpha, 600}};

// Records: cards 0-99, slashes 100-199, afterimages 200-999, smoke 5000-5999, bursts 6000-7999, glows 8000-9999.
constexpr slashstroke::Numbers kNumbers301 = {.cards = {0, 100},
                                              .slashes = {100, 200},
                                              .trails = {200, 1000},
                                              .smoke = {5000, 6000},
                                              .bursts = {6000, 8000},
                                              .glows = {8000, 10000},
                                              .smokeImage = 6,
                                              .burstImage = 3,
                                              .glowImage = 0,
                                              .smokeAlpha = 400,
                                              .earlyCard = false,
                                              .approach = kApproach301,
                                              .approachCount = 2};
// Apart from the approach table and its count, this set differs from the one above in two values:
// smokeAlpha is 300 instead of 400, and earlyCard is true. Record ranges and image slots are
// equal, so both spells can draw on the files that LoadCardFiles puts into slots 0 to 6.
// Designated initializers have to keep the order in which Numbers declares its fields.
constexpr slashstroke::Numbers kNumbers302 = {.cards = {0, 100},
                                              .slashes = {100, 200},
                                              .trails = {200, 1000},
                                              .smoke = {5000, 6000},
                                              .bursts = {6000, 8000},
                                              .glows = {8000, 10000},
                                              .smokeImage = 6,
                                              .burstImage = 3,
                                              .glowImage = 0,
                                              .smokeAlpha = 300,
                                              .earlyCard = true,
                                              .approach = kApproach302,
                                              .approachCount = 4};

} // namespace character15cards

// The result refers to a constant with static lifetime, so a caller may keep it from frame to
// frame. Whatever is not Spell301 gets the numbers of 302.
const slashstroke::Numbers& CardNumbers(CardSpell which) {
    return which == CardSpell::Spell301 ? character15cards::kNumbers301 : character15cards::kNumbers302;
}

// Fills the shared slots first, then those of the calling spell. The shared tables take image
// slots 0-4, 6 and 10-17 and sound slots 0-3; these are the numbers to keep in mind when a spell's
// own lists grow.
void LoadCardFiles(CSpell& spell, std::span<const SpellFile> ownImages, std::span<const SpellFile> ownSounds) {
    // The glows draw 0 as halo and 1, 2 as cores; the bursts 3 and 4 (their ring, 5, stays empty); 6 is the smoke.
    const SpellFile images[] = {{0, "Blur01_PH.png"},      {1, "Spark01_PU.png"}, {2, "Spark02_WH.png"},
                                {3, "CLine02_PU.png"},     {4, "CLine02_PH.png"}, {6, "Slash01_PH.png"},
                                {10, "SRing01_PH.png"},    {11, "Blur01_PU.png"}, {12, "Blur01_PH.png"},
                                {13, "CLine01_PH.png"},    {14, "Fog01_PU.png"},  {15, "Blur01_PH.png"},
                                {16, "SRing02Big_PH.png"}, {17, "Card01_PH.png"}};
    // The table holds bare file names, so the folder constant goes along with it. The spell's own
    // images are passed with the same constant and need bare names as well.
    LoadImageFiles(spell, images, kSpellImages);
    LoadImageFiles(spell, ownImages, kSpellImages);
    const SpellFile sounds[] = {{0, "slash002_1.mp3"}, {1, "slash002.mp3"}, {2, "wind010.mp3"}, {3, "ss001_1.ogg"}};
    LoadSoundFiles(spell, sounds, kSpellSounds);
    LoadSoundFiles(spell, ownSounds, kSpellSounds);
}

} // namespace character15
