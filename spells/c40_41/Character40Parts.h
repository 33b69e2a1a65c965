// Pieces that more than one of character 40's animation families draw.
#pragma once

#include <cstdint>

class CSpell;

namespace character40 {

// A flock of drifting butterflies kept as glow records: each flies on, speeding up, its vertical motion cut to a
// third, growing and fading, and sheds three glow sparks a frame while it is right of the screen's left edge.
struct DriftFlock {
    int first, end;           // the butterflies' records
    int sparkFirst, sparkEnd; // where their sparks go
    int sparkImage;           // the sparks' halo image slot
    int shadow;               // image slot of an alpha-blended shadow at scale / 600 first; -1 none
    int body, blur;           // additive at scale / 800 and scale / 1000
    int speedRange;           // the start speed is 100 + random 0..speedRange
};
// One butterfly spawned near (960, 540), within `spread` hundredths of a pixel; image field 20 (never read).
void SpawnDrifter(CSpell& spell, const DriftFlock& flock, int spread);
// Draws and advances every live butterfly, from the last record down.
void UpdateDrifters(CSpell& spell, const DriftFlock& flock);

// A light trail rising straight up from 270 pixels below the screen's bottom edge into records 5000-5999, `t`
// frames after the hit, spread spreadPerFrame x t + spreadBase pixels either side of the middle.
void SpawnRisingTrail(CSpell& spell, int64_t t, int spreadPerFrame, int spreadBase);
// Draws and advances the rising trails; their sparks go into 6000-9999.
void UpdateRisingTrails(CSpell& spell);

} // namespace character40
