// Flashes with the beams that sweep through them and the beams' afterimages (spells 924, 925, 926): a flash blooms at
// its point and, on its first frame, starts a beam two speeds behind it along its direction; the beam slows, shrinks
// and leaves fading afterimages. Records of 20 ints in stretches the spell names; positions in 1/100 pixel, angles in
// 1/100 degree. The beam's and the afterimage's fields are those of bossslash::streak and bossslash::afterimage.
#pragma once

class CSpell;
class SpellInt;

namespace character46 {

namespace flash {
constexpr int kDirection = 3; // of its beam
constexpr int kSpeed = 4;     // start speed of its beam
constexpr int kSize = 5;      // scale basis of the flash images and its emitters
constexpr int kImageBase = 18;
constexpr int kExtras = 19; // 1: rings, smoke, bursts and sparks too
} // namespace flash
// The image base of beams and afterimages, copied from their flash.
constexpr int kBeamImageBase = 18;

// How a spell draws its flashes and beams. Image offsets count from the record's image base (a negative one reaches
// the spell's shared slots below it).
struct BeamLook {
    int flashFirst, flashEnd, beamFirst, beamEnd, afterFirst, afterEnd;
    int fogBlend, fogFade; // the beam's fog layer: blend mode, alpha 300 - fogFade x age
    int afterFade;         // afterimage alpha lost per frame
    bool beamGlows;        // sparks shed by young beams (records 8000..9999)
    int beamGlowOffset;    // their image
    bool bigRing;          // an extras flash also draws its big ring (image base + 6)
    int smokeFirst, smokeEnd, smokeOffset;
    int burstFirst, burstEnd, burstOffset, burstLastAge;
    int burstRadiusDiv, burstLengthDiv, burstSpeedDiv, sparkGroups, sparksPerGroup, debrisGroups, debrisPerGroup;
    int sparkFirst, sparkEnd, sparkOffset, smallSparks, largeSparks;
};

// A flash in the first free record of the look's flash stretch; null when it is full. Flashes are never freed.
SpellInt* SpawnFlash(CSpell& spell, const BeamLook& look, int x, int y, int direction, int speed, int size,
                     int imageBase, int extras);
// Draws and advances the flashes (each starting its beam on its first frame, running its emitters when it has
// extras), then the beams (shedding afterimages and sparks), then the afterimages. Ends with blend mode none.
void UpdateFlashBeams(CSpell& spell, const BeamLook& look);

} // namespace character46
