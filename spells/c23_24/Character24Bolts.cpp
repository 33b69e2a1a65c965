// The rays and falling bolts of character 24's storms and rains (see the header).
#include "spells/c23_24/Character24Bolts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"

namespace character24 {

// Fills and steps the records behind rays and bolts, in slot ranges that the caller chooses. Both
// spawn functions claim a record in [first, end) and return without effect when they get none, so
// a full range only thins the picture. A ray gets nothing but its start values here, while a bolt
// also has its per-frame step. That step takes the width from BoltImageWidth, so image slot 0 must
// be loaded first.
void SpawnSkyRay(CSpell& spell, int first, int end, int64_t x, int64_t y, int frame, bool fan) {
    using namespace boltrecords::ray;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[kX] = x;
    r[kY] = y;
    if (fan) {
        r[kWidthScale] = 400 + 20 * (int64_t{frame} - 16) + SpellRand(2400);
        r[kHeightPercent] = 1 + SpellRand(200);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(8);
        r[kAlpha] = 20;
        r[kPeakAlpha] = 60 + SpellRand(120);
        r[kAlphaStep] = 10 + SpellRand(2);
    } else {
        r[kWidthScale] = 1000 + SpellRand(1000);
        r[kHeightPercent] = 6 + (int64_t{frame} - 16) / 2 + SpellRand(4);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(100);
        r[kAlpha] = 0;
        r[kPeakAlpha] = 200 + SpellRand(200);
        r[kAlphaStep] = 13 + SpellRand(13);
    }
    r[kFading] = 0;
    r[kWidthScaleStep] = SpellRandSigned(20);
}

void SpawnFallingBolt(CSpell& spell, int first, int end, int64_t aimX, int64_t aimY, const BoltShape& shape) {
    using namespace boltrecords::bolt;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[kAimX] = aimX;
    r[kAimY] = aimY;
    r[kRadius] = 48000 + SpellRand(6000);
    r[kDirection] = 9000 + SpellRandSigned(shape.directionSpread);
    r[kDirectionStep] = 0;
    r[kDecayPercent] = shape.decayPercent;
    r[kHalfWidth] = shape.wide ? 400 + SpellRand(4000) : 600;
    const double direction = Hundredths(r[kDirection]);
    // The anchor is derived from the radius and direction drawn above, so both must be set by now:
    // a radius of 50000 puts it 500 pixels from the aim point.
    r[kAnchorX] = r[kAimX] + PolarX(r[kRadius], direction);
    r[kAnchorY] = r[kAimY] + PolarY(r[kRadius], direction);
    r[kDistance] = 240000;
    r[kLength] = 16000;
    r[kLife] = 600;
    r[kLifeStep] = -40;
    r[kPassCountdown] = 300;
    r[kPassFrames] = 0;
}

int BoltImageWidth(const CSpell& spell) {
    int width = 0, height = 0;
    plat::GetImageSize(spell.Image(0), &width, &height);
    return width;
}

boltrecords::Wedge DrawAndAdvanceBolt(CSpell& spell, SpellInt* r, int64_t imageWidth, int trailFirst, int trailEnd) {
    const boltrecords::Wedge w = boltrecords::BoltWedge(r, imageWidth);
    boltrecords::DrawWedge(spell, w, 0);
    boltrecords::AdvanceBolt(r);
    // The wedge was taken before the advance, so the afterimage and the returned wedge match what
    // was drawn; kPassFrames is read after it and reflects this step.
    if (r[boltrecords::bolt::kPassFrames] < 10) boltrecords::SpawnBoltTrail(spell, trailFirst, trailEnd, w);
    return w;
}

} // namespace character24
