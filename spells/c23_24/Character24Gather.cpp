// Spells 491 to 493: a glow, a turning mandala and a sigil above the target; motes spiralling in toward a point 140
// pixels above it while they shed sparks toward that point; drifting fog; light lines converging on the point.
#include "spells/c23_24/Character24.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/fog/TargetMist.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character24 {

namespace gather24 {

constexpr int kHit = 12;
constexpr int kEnd = 44;

// The images of one spell of the family in load order; the sounds are the same for all three.
struct Files {
    // The key that FilesOf looks up; AnimateGather receives it from its caller.
    int stack;
    SpellFile images[9];
};

// The three entries fill the same nine slots, because the drawing code names slots and not
// pictures: slot 0 is the mandala, 1 and 2 make up a mote, 20 is the sigil. A new entry has to
// fill them all, or a layer has no image to draw.
constexpr Files kFiles[] = {
    {.stack = kBuffMoon,
     .images = {{0, "Mandara_24Omberly_01_OR.png"},
                {1, "Blur01_PI.png"},
                {2, "Ball01_RE.png"},
                {3, "Fog01_RE.png"},
                {4, "CLine01_PI.png"},
                {10, "Blur01_PI.png"},
                {11, "Spark01_RE.png"},
                {12, "Spark02_WH.png"},
                {20, "Moon01_OR.png"}}},
    {.stack = kBuffStar,
     .images = {{0, "Mandara_24Omberly_01_CY.png"},
                {1, "Blur01_BL.png"},
                {2, "Ball01_CY.png"},
                {3, "Fog01_BL.png"},
                {4, "CLine01_CY.png"},
                {10, "Blur01_CY.png"},
                {11, "Spark01_OL.png"},
                {12, "Spark02_WH.png"},
                {20, "Earth01_BL.png"}}},
    {.stack = kBuffSun,
     .images = {{0, "Mandara_24Omberly_01_OR.png"},
                {1, "Blur01_PU.png"},
                {2, "Ball01_PU.png"},
                {3, "Fog01_PU.png"},
                {4, "CLine01_PU.png"},
                {10, "Blur01_BL.png"},
                {11, "Spark01_PU.png"},
                {12, "Spark02_WH.png"},
                {20, "Earth01_BL.png"}}},
};
constexpr SpellFile kSounds[] = {{0, "buff006.mp3"}, {1, "fire001.ogg"}};

// The mote record (20 ints, records 200-299).
namespace mote {
// The end is exclusive. The motes stop right where the records of kLines begin, so a wider range
// here means moving that one as well.
constexpr int kFirst = 200, kEnd = 300;
constexpr int kRadius = 3; // 1/100 pixel
constexpr int kAngle = 4;  // tenths of a degree
constexpr int kScale = 5;  // 1/1000
constexpr int kSpin = 6;   // tenths of a degree
// Tenths of a degree added to kSpin each frame.
constexpr int kSpinStep = 7;
constexpr int kRadiusFactor = 8; // percent kept each frame
// Percent kept each frame, before a further 10 is taken off.
constexpr int kScaleFactor = 9;
} // namespace mote

// Sparks shed by the motes live here, well away from the mote and line records, since all of them
// share the spell's one record array.
constexpr int kGlowFirst = 8000;
constexpr int kGlowEnd = 10000;

const converginglines::LineSet kLines = {
    .first = 300,
    .end = 500,
    .recordInts = SPELL_PARTICLE_INTS,
    .lengthRange = 1200,
    .shrinkBase = 120,
    .shrinkRange = 20,
    .lengthDivisor = 120,
    .image = 4,
    .imageRange = 0,
};

// A stack without an entry falls back to the first one, so the result is valid for any value. The
// reference points into a static table and does not expire.
const Files& FilesOf(int stack) {
    for (const Files& f : kFiles)
        if (f.stack == stack) return f;
    return kFiles[0];
}

// Runs on frame 1 ahead of any drawing; the sounds can start at once because they have just been
// loaded.
void Load(CSpell& spell, const Files& f) {
    LoadSpellFiles(spell, f.images, kSounds, kSpellImages);
    spell.PlaySound(0);
    spell.PlaySound(1);
}

// The glow, the mandala turning in a screen blend, the glow and the sigil above the target.
void DrawLayers(CSpell& spell, int frame, int tx, int ty) {
    // Dereferenced without a check: AnimateGather has already returned if there is no system.
    CGameSystem& sys = *spell.system;
    targetlayers::Glow(spell, targetlayers::Ramp(frame, 12, 180, 6), tx, ty - 100, 6.0, 1);
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, targetlayers::Ramp(frame, 30, 400, 10));
    // The mandala grows slowly, from 1.21 on frame 1 to 1.64 on frame 44.
    const double s = 1.2 + 0.01 * frame;
    // The tween works in degrees and runs for 40 frames with an ease out; 1200 degrees are three
    // and a third turns.
    const double turn = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, frame));
    // Drawn twice with the same transform to strengthen the light. A third of the height makes the
    // disc look as if it lay flat on the ground.
    for (int i = 0; i < 2; ++i)
        sys.DrawTransformedImage(tx, ty + 60, s, s / 3, turn, spell.Image(0));
    sys.EndScreenBlend();
    targetlayers::Glow(spell, targetlayers::Ramp(frame, 25, 315, 6), tx, ty - 140, 4.0, 1);
    targetlayers::Glow(spell, targetlayers::Ramp(frame, 25, 355, 10), tx, ty - 140, 0.4 + 0.004 * frame, 20);
}

void SpawnMote(CSpell& spell, int tx, int ty) {
    // The centre is widened to 64 bits before the 140 pixels are taken off, so an extreme target
    // position cannot overflow.
    gatheringorbs::SpawnOrb(spell, mote::kFirst, mote::kEnd, int64_t{tx}, int64_t{ty} - 140, 24000);
}

void UpdateMotes(CSpell& spell) {
    // The particle position is the fixed centre, in 1/100 pixel; the mote itself sits at kRadius
    // and kAngle from it. This update leaves the angle alone and brings the mote in by shrinking
    // the radius.
    spell.ForEachLive(mote::kFirst, mote::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[mote::kAngle]);
        const int px = SaturateInt(r[PARTICLE_X] + PolarX(r[mote::kRadius], a));
        const int py = SaturateInt(r[PARTICLE_Y] + PolarY(r[mote::kRadius], a));
        const double scale = static_cast<double>(r[mote::kScale]);
        SpellBlend(plat::kBlendAdd, 128);
        // The soft halo is drawn first and unrotated at half alpha, with the spinning core over it
        // at full alpha.
        DrawRotated(spell, px / 100, py / 100, scale / 2500, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(spell, px / 100, py / 100, scale / 1000, Tenths(r[mote::kSpin]), 2);
        r[PARTICLE_AGE] += 1;
        r[mote::kRadius] = ScaleDiv(r[mote::kRadius], r[mote::kRadiusFactor], 100);
        // A scale of 1000 with a factor of 90 becomes 900 - 10 = 890. The fixed 10 is what takes
        // the scale below zero in the end; a percentage alone would not get there.
        r[mote::kScale] = ScaleDiv(r[mote::kScale], r[mote::kScaleFactor], 100) - int64_t{10};
        // Age 0 marks a record as free.
        if (r[mote::kScale] < 0) r[PARTICLE_AGE] = 0;
        r[mote::kSpin] += r[mote::kSpinStep];
        // Leaves out motes freed just above, whose scale is negative and would give the random
        // range below a negative bound, and motes older than 19 frames.
        if (r[PARTICLE_AGE] < 1 || r[PARTICLE_AGE] > 19) return;
        // Measured from the position just drawn, before the radius shrank, which is also where the
        // spark starts.
        const int toCentre =
            CGameSystem::AngleHundredths(px, py, SaturateInt(r[PARTICLE_X]), SaturateInt(r[PARTICLE_Y]));
        // The heading is the angle to the centre plus up to 12 degrees, to one side, so sparks
        // curl round the point a little. Their size is bounded by the mote's current scale, so a
        // shrinking mote sheds smaller sparks.
        SpawnGlow(spell, kGlowFirst, kGlowEnd,
                  {.x = int64_t{px} + SpellRandSigned(800),
                   .y = int64_t{py} + SpellRandSigned(800),
                   .speed = SpellRand(800),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = SaturateInt(int64_t{toCentre} + SpellRand(1200)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = SaturateInt(10 + int64_t{SpellRand(10 * r[mote::kScale])}),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    });
    // The loop leaves additive blending on, so it is reset here for whatever is drawn next.
    SpellBlend(plat::kBlendNone, 255);
}

// 8 a frame until frame 23, then falling to 1 by frame 31, 0 from 32.
int Shake(int frame) {
    // Frame 24 gives 32 - 24 = 8 as well, so the fall starts without a jump.
    if (frame <= 23) return 8;
    return frame <= 31 ? 32 - frame : 0;
}

} // namespace gather24

int AnimateGather(CSpell& spell, int frame, int stack) {
    using namespace gather24;
    // Both frames are set before the early return, so the spell has its timing even without a
    // system.
    spell.endFrame = kEnd;
    spell.hitFrame = kHit;
    if (!spell.system) return spell.FrameResult(frame);
    spell.DrawScreenDim(frame, kEnd, 210);
    // Has to come before DrawLayers, which uses the images on this same frame.
    if (frame == 1) Load(spell, FilesOf(stack));
    const int tx = spell.TargetX();
    const int ty = spell.TargetY();
    DrawLayers(spell, frame, tx, ty);
    // One mote a frame, 23 in all; spawning before UpdateMotes lets a new mote be drawn on the
    // frame it appears.
    if (frame >= 1 && frame <= 23) SpawnMote(spell, tx, ty);
    UpdateMotes(spell);
    if (frame >= 1 && frame <= 23) targetlayers::SpawnDrift(spell, targetmist::kMist, tx, ty - 140, 3);
    targetlayers::UpdateDrift(spell, targetmist::kMist);
    if (frame >= 1 && frame <= 19) converginglines::Spawn(spell, kLines, tx, ty - 140, 6);
    converginglines::Update(spell, kLines);
    // Runs after UpdateMotes, so sparks shed on this frame are part of this pass.
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
    // Written on every frame, so the 0 from frame 32 on also clears the earlier request.
    spell.system->shakeRequest = Shake(frame);
    return spell.FrameResult(frame);
}

} // namespace character24
