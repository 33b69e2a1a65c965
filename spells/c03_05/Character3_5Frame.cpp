// The frame openings and sound cues of the animations of characters 3 to 5.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character3_5 {

// Starts an animation frame and supplies timed light, ring, streak and spark effects for it. The
// drawing code takes size and blend strength from the frame number it is given and resets the
// blend mode when done. Streaks and sparks instead live in particle records of the spell, so they
// need a spawn call and then an update call as frames pass. A cue plays when its frame matches, at
// most six slots of it even if its count is larger.
void PlayCues(CSpell& spell, int frame, std::span<const SoundCue> cues) {
    for (const SoundCue& cue : cues) {
        if (cue.frame != frame) continue;
        for (int i = 0; i < cue.count && i < 6; ++i)
            spell.PlaySound(cue.slots[i]);
    }
}

void OpenFrame(CSpell& spell, int frame, int end, int dimAlpha, std::span<const SpellFile> images,
               std::span<const SpellFile> sounds, std::span<const SoundCue> cues,
               std::span<const SpellFile> moreImages) {
    spell.DrawScreenDim(frame, end, dimAlpha);
    // Loading comes before PlayCues so that a cue on frame 1 finds its sounds loaded. An animation
    // entered at a later frame loads nothing here.
    if (frame == 1) {
        LoadImageFilesBySlot(spell, images, moreImages, kSpellImageStems);
        LoadSoundFiles(spell, sounds, kSpellSounds);
    }
    PlayCues(spell, frame, cues);
}

void GatheringLight(CSpell& spell, int frame, int x, int y, int64_t ringBase, int64_t ringFall, int ringImage) {
    const int64_t f = frame;
    BlendAdd(12 * f);
    // This copy shrinks from 9.5 at frame 1 to 0 at frame 20, while the next one grows from 0.1 to
    // 2.
    DrawRotated(spell, x, y, 10 - 0.5 * frame, 0, 1);
    DrawRotated(spell, x, y, 0.1 * frame, 0, 1);
    BlendAdd(ringBase - ringFall * f);
    DrawRotated(spell, x, y, 13.3 - 0.66 * frame, 0, ringImage);
    BlendNone();
}

void SpawnRisingStreak(CSpell& spell, int frame, int64_t x, int image) {
    const int64_t f = frame;
    // Each draw is its own statement, which fixes the order in which random numbers are used; as
    // call arguments their order would be unspecified. At frame 10 the speed is SpellRand(32000) +
    // 8000.
    const int speed = SaturateInt(SpellRand(800 * f + 24000) + 200 * f + 6000);
    const int factor = SpellRand(4) + 100;
    const int stretch = SpellRand(300) + 100;
    spell.SpawnTrailParticle(5000, 6000, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch, 255, image, 10,
                             5);
}

void UpdateRisingStreaks(CSpell& spell) {
    // Drawn once per call, so one update shares both divisors. The 5000 and 6000 below must match
    // SpawnRisingStreak.
    const int childSpeedDivisor = SpellRand(10) + 125;
    const int childScaleDivisor = SpellRand(5) + 110;
    spell.UpdateTrailParticles(5000, 6000, 8000, 10000, 2, 200, 1, childSpeedDivisor, 12, childScaleDivisor);
}

void BurstCircle(CSpell& spell, int frame, int x, int y) {
    const int64_t f = frame;
    spell.system->BeginScreenBlend();
    // The three layers fade at different rates: their parameters reach 0 at frames 60, 40 and 30.
    SpellBlend(plat::kBlendAdd, 240 - 4 * f);
    DrawRotated(spell, x, y, 2.0, 0, 5);
    spell.system->EndScreenBlend();
    SpellBlend(plat::kBlendAdd, 600 - 15 * f);
    DrawRotated(spell, x, y, 1.0, 0, 5);
    SpellBlend(plat::kBlendAdd, 900 - 30 * f);
    DrawRotated(spell, x, y, 1.25, 0, 7);
    SpellBlend(plat::kBlendNone, 255);
}

void YinyangBurstRings(CSpell& spell, int frame, int x, int y) {
    CGameSystem& sys = *spell.system;
    const int64_t t = frame;
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAlpha, 500 - 10 * t);
    sys.DrawTransformedImage(x, y, 1.5, 0.5, 0, spell.Image(1));
    sys.EndScreenBlend();
    // Frame 20 is the reference point, with sizes 4.5 and 8; at frame 30 they are 6 and 8.4. Every
    // row keeps height at a third of width, so the rings look flat.
    const double near = 4.5 + 0.15 * (frame - 20), far = 8 + 0.04 * (frame - 20);
    const struct {
        int64_t param;
        int image;
        double scaleX, scaleY;
    } rows[] = {{900 - 30 * t, 2, near, near / 3},
                {600 - 15 * t, 2, far, far / 3},
                {1200 - 35 * t, 0, 1.5, 0.5},
                {600 - 12 * t, 3, 3.0, 1.0},
                {200 - 4 * t, 3, 6.0, 2.0}};
    for (const auto& row : rows) {
        SpellBlend(plat::kBlendAdd, row.param);
        sys.DrawRotatedImageXY(x, y, row.scaleX, row.scaleY, 0, spell.Image(row.image), 1);
    }
    SpellBlend(plat::kBlendNone, 255);
}

namespace dollspark {

void Spawn(CSpell& spell, int first, int end, const Spark& p) {
    SpellInt* r = spell.SpawnRecord(first, end);
    // Without a record the spark is dropped.
    if (!r) return;
    r[PARTICLE_X] = p.x;
    r[PARTICLE_Y] = p.y;
    r[kSpeed] = p.speed;
    r[kSpeedDivisor] = p.speedDivisor;
    r[kDirection] = p.direction;
    r[kRotation] = p.rotation;
    r[kScale] = p.scale;
    r[kRotationStep] = p.rotationStep;
    r[kScaleDivisor] = p.scaleDivisor;
    r[kDirectionStep] = p.directionStep;
    r[kAlpha] = p.alpha;
}

void Move(SpellInt* r, double radiansPerUnit) {
    const double heading = static_cast<double>(r[kDirection]) * radiansPerUnit;
    r[PARTICLE_X] += PolarX(r[kSpeed], heading);
    r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
    // Speed changes after the step, so this move used the old speed; a divisor of 125 turns 1000
    // into 800.
    r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
}

void Advance(SpellInt* r, double radiansPerUnit, int shrink, int minScale) {
    r[PARTICLE_AGE] += 1;
    Move(r, radiansPerUnit);
    r[kDirection] += r[kDirectionStep];
    r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - shrink;
    // This must follow the increment above, or the age would end at 1 instead of 0.
    if (r[kScale] < minScale) r[PARTICLE_AGE] = 0;
    r[kRotation] += r[kRotationStep];
}

} // namespace dollspark

} // namespace character3_5
