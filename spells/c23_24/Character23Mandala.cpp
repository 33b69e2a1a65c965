// Spells 469 and 470: the rising-orb raise with a mandala turning above the target on a screen-blend pass, in cyan
// (469) or violet (470); it ends on frame 52 and plays its echo sound on frame 12.
#include "spells/c23_24/Character23.h"

#include "spells/CSpell.h"
#include "spells/effects/rising/RisingOrbRaise.h"

#include <iterator>

namespace character23 {

namespace mandala23 {

// Each entry names an image slot and the full path to put there. This table and the next list the
// same fifteen slots, so the two forms differ in colour and not in which images are replaced. The
// mandala itself is slot 20.
constexpr SpellFile kCyan[] = {
    {1, "Content/img1/Spell/Blur01_PH.png"},         {2, "Content/img1/Spell/Blur01_PH.png"},
    {10, "Content/img1/Spell/Blur01_PH.png"},        {11, "Content/img1/Spell/Spark01_PU.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},       {20, "Content/img1/Spell/Mandara_24Omberly_01_CY.png"},
    {21, "Content/img1/Spell/Blur01_PH.png"},        {30, "Content/img1/Spell/CLine01_PH.png"},
    {32, "Content/img1/Spell/MagicCircle03_PH.png"}, {33, "Content/img1/Spell/Ball02_CY.png"},
    {40, "Content/img1/Spell/Blur01_PH.png"},        {41, "Content/img1/Spell/Ball02_CY.png"},
    {42, "Content/img1/Spell/Blur01_PH.png"},        {50, "Content/img1/Spell/Blur01_PH.png"},
    {51, "Content/img1/Spell/CLight01_CY.png"},
};
// A slot added or dropped here should be matched in the cyan table, or the two spells stop being
// plain recolours of each other.
constexpr SpellFile kViolet[] = {
    {1, "Content/img1/Spell/Blur01_BL.png"},         {2, "Content/img1/Spell/Blur01_PU.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},        {11, "Content/img1/Spell/Spark01_PU.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},       {20, "Content/img1/Spell/Mandara_24Omberly_01_OR.png"},
    {21, "Content/img1/Spell/Blur01_PU.png"},        {30, "Content/img1/Spell/CLine01_PU.png"},
    {32, "Content/img1/Spell/MagicCircle03_PU.png"}, {33, "Content/img1/Spell/Ball02_PU.png"},
    {40, "Content/img1/Spell/Blur01_PU.png"},        {41, "Content/img1/Spell/Ball02_PU.png"},
    {42, "Content/img1/Spell/Blur01_BL.png"},        {50, "Content/img1/Spell/Blur01_PU.png"},
    {51, "Content/img1/Spell/CLight01_PU.png"},
};

// Holds the timing and options common to both spells, so a change here affects 469 and 470 alike.
// It stores the pointer without copying the files; the table must therefore outlive the variant,
// as the namespace-scope arrays do.
constexpr risingorb::Variant Blessing(const SpellFile* files, int count) {
    return {.imageChanges = files,
            .imageChangeCount = count,
            .circleAbove = true,
            .lateSoundFrame = 24,
            .shakePerFrame = 6,
            .hitStopLast = 0,
            .sinkingMandala = false,
            .endFrame = 52,
            .echoSoundFrame = 12,
            .screenBlendCircle = true};
}
// The count comes from the array itself, so adding an entry needs no second edit.
constexpr risingorb::Variant kCyanBlessing = Blessing(kCyan, static_cast<int>(std::size(kCyan)));
constexpr risingorb::Variant kVioletBlessing = Blessing(kViolet, static_cast<int>(std::size(kViolet)));

} // namespace mandala23

// Picks between two constants; everything that depends on the frame happens in risingorb::Animate.
int AnimateMandala(CSpell& spell, int frame, bool violet) {
    return risingorb::Animate(spell, frame, violet ? mandala23::kVioletBlessing : mandala23::kCyanBlessing);
}

} // namespace character23
