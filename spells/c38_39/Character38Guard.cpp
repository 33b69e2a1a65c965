// Character 38's guard timelines (see the header).
#include "spells/c38_39/Character38Guard.h"
#include "spells/c38_39/Character39.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character38 {

namespace guard38 {

// Plays one guard animation on a local frame count, so the same steps serve a single actor or
// several slots that start one after another. The Animate functions choose the centres and call
// Guard for each, then Finish once for the shared glows, flash and hit stop. Lines use the records
// from 0 up to an end given by the caller, and glows use this range. The line helpers are also
// offered to other timelines through the two wrappers below.
constexpr int kGlows = 6000, kGlowsEnd = 10000;
// The list sits in the spell's particle array, so it survives from frame 1, when it is written, to
// the later calls that read it.
constexpr int kSlotList = 199999; // the last ints of the area, counting down
// Converging line fields.
constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kShrink = 7;

// The sizes of the guard phase: 766 at the actor, 767 a smaller copy on each slot.
struct Size {
    double emblem, seal, yinyang, innerRing, outerRing;
};
constexpr Size kLarge = {.emblem = 1.5, .seal = 5, .yinyang = 1.5, .innerRing = 1.1, .outerRing = 2};
constexpr Size kSmall = {.emblem = 1, .seal = 4, .yinyang = 1, .innerRing = 0.7, .outerRing = 1.4};

// The class id changes only the sound. The same blur is loaded as image 1 for the gathering light
// and as image 10 for the glows.
void Load(CSpell& s, int classId) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/CLine01_PH.png"},         {1, "Content/img1/Spell/Blur01_PH.png"},
        {2, "Content/img1/Spell/SRing01_PH.png"},         {3, "Content/img1/Spell/Ball01_PH.png"},
        {4, "Content/img1/Spell/IconDef01_PH.png"},       {5, "Content/img1/Spell/SRing02_PH.png"},
        {6, "Content/img1/Spell/YinyangCircle01_PU.png"}, {7, "Content/img1/Spell/Ring01_PH.png"},
        {10, "Content/img1/Spell/Blur01_PH.png"},         {11, "Content/img1/Spell/Spark01_PU.png"},
        {12, "Content/img1/Spell/Spark02_WH.png"},
    };
    character39::LoadFiles(s, classId == 767 ? "Content/se1/Spell/00767.ogg" : "Content/se1/Spell/00766.ogg", kImages);
}

void SpawnLine(CSpell& s, int first, int linesEnd, int cx, int cy) {
    SpellInt* r = s.SpawnRecord(first, linesEnd);
    if (!r) return;
    const int64_t d = (int64_t{SpellRand(2000)} + 320) * 100;
    r[PARTICLE_X] = int64_t{cx} * 100;
    r[PARTICLE_Y] = int64_t{cy} * 100;
    r[kDistance] = d;
    r[kScaleX] = d * 100 / 160000 * (200 + SpellRand(1200)) / 100;
    r[kScaleY] = d * 100 / 160000;
    r[kAngle] = SpellRand(3599);
    r[kShrink] = 120 + SpellRand(20);
}

// The record keeps the centre and a shrinking distance, so a line closes in without passing the
// centre. It is drawn before it is stepped, and is freed after 20 passes.
void DrawLines(CSpell& s, int first, int linesEnd, int slot, LineWidthShrink width) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, linesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        const int64_t qx = r[PARTICLE_X] + PolarX(r[kDistance], a), qy = r[PARTICLE_Y] + PolarY(r[kDistance], a);
        SpellBlend(plat::kBlendAdd, 200);
        sys.DrawRotatedImageXY(SpellPixels(qx), SpellPixels(qy), static_cast<double>(r[kScaleX]) / 100,
                               static_cast<double>(r[kScaleY]) / 100, a, s.Image(slot), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[kDistance] = ScaleDiv(r[kDistance], 100, r[kShrink]);
        // With a divisor of 140, an x scale of 280 becomes 200 when the line uses its own, but 233
        // with the fixed 120. In the second case the line stays long while it rushes in.
        r[kScaleX] = ScaleDiv(r[kScaleX], 100, width == LineWidthShrink::Fixed120 ? int64_t{120} : int64_t{r[kShrink]});
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, r[kShrink]);
    });
}

// Steps of one guard at (cx, cy) on its local frame d: gathering, guard phase, lines and sparks.
void Guard(CSpell& s, int64_t d, int cx, int cy, const Size& size, int linesEnd) {
    CGameSystem& sys = *s.system;
    auto draw = [&](double scale, int slot) { DrawRotated(s, cx, cy, scale, 0, slot); };
    const double t = static_cast<double>(d);
    // Gathering: one blur closes from scale 10 to 0.5 while another grows from 0 to 1.9, and the
    // ring closes from 13.3 to under 1 as its alpha falls from 300 to 15.
    if (d >= 0 && d <= 19) {
        SpellBlend(plat::kBlendAdd, 12 * d);
        draw(10 - 0.5 * t, 1);
        draw(0.1 * t, 1);
        SpellBlend(plat::kBlendAdd, 300 - 15 * d);
        draw(13.3 - 0.66 * t, 2);
        SpellBlend(plat::kBlendNone, 255);
    }
    if (d >= 20 && d <= 49) {
        SpellBlend(plat::kBlendAdd, 415 - 8 * d);
        draw(2.5, 1);
        SpellBlend(plat::kBlendAdd, 620 - 16 * d);
        draw(size.emblem + 0.02 * (t - 20), 4);
        SpellBlend(plat::kBlendAdd, 1400 - 50 * d);
        draw(size.seal + 0.2 * (t - 20), 5);
    }
    // There is no upper limit on d here; the alpha brings the fade. The rings go from 300 at d =
    // 20 to 0 at 40. Only the image between the Begin and End calls uses the screen blend, so the
    // two must stay paired.
    if (d >= 20) {
        sys.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, 480 - 14 * d);
        draw(size.yinyang, 6);
        sys.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, 600 - 15 * d);
        draw(size.innerRing + 0.012 * (t - 20), 7);
        draw(size.outerRing + 0.012 * (t - 20), 7);
    }
    // Six lines on twelve frames make 72 per guard, which fits the 100 records of 766, and five
    // guards make 360 of the 500 for 767.
    if (d >= 0 && d <= 11)
        for (int i = 0; i < 6; ++i)
            SpawnLine(s, 0, linesEnd, cx, cy);
    DrawLines(s, 0, linesEnd, 0, LineWidthShrink::Fixed120);
    if (d >= 20 && d <= 23)
        for (int i = 0; i < 15; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = (int64_t{cx} + 160 - SpellRand(320)) * 100,
                       .y = (int64_t{cy} + 160 - SpellRand(320)) * 100,
                       .speed = 500 + SpellRand(1500),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(400),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(600),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 10});
    // The sparks get fewer, faster and smaller: ten at d = 20 down to one at 29, 55 in all, while
    // the speed range grows from 10000 to 14500 and the scale range drops from 3600 to 2520.
    if (d >= 20 && d <= 29)
        for (int64_t i = 0; i < 30 - d; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = (int64_t{cx} + 40 - SpellRand(80)) * 100,
                       .y = (int64_t{cy} + 40 - SpellRand(80)) * 100,
                       .speed = 500 + SpellRand(500 * d),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(400),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(6000 - 120 * d),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 10});
}

// Takes the timeline's frame rather than a guard's local one and runs once after the guards. That
// way the glows of every slot advance one step a frame, and 767 flashes once, with the first slot.
void Finish(CSpell& s, int64_t f) {
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 30, 30);
    if (f >= 20 && f <= 27) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, SaturateInt(140 - 5 * f));
    s.HitStop(SaturateInt(f), 23, 26, 50);
}

} // namespace guard38

void SpawnConvergingLine(CSpell& spell, int first, int end, int cx, int cy) {
    guard38::SpawnLine(spell, first, end, cx, cy);
}

void UpdateConvergingLines(CSpell& spell, int first, int end, int slot, LineWidthShrink width) {
    // Checked here because DrawLines uses the system directly; spawning a line does not need it.
    if (spell.system) guard38::DrawLines(spell, first, end, slot, width);
}

// Any class id other than 767 gets the short cut-in and effect 406. The spell is bound before its
// effects are added.
void BuildGuard(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, classId == 767 ? CUTIN_MEDIUM : CUTIN_SHORT);
    spell.AddEffect(classId == 767 ? 407 : 406, 1, 0, 10000);
    spell.AddEffect(405, 2, 0, 10000);
}

int AnimateGuard(CSpell& spell, int frame) {
    spell.endFrame = 40;
    spell.hitFrame = 16;
    spell.DrawScreenDim(frame, 40, 220);
    if (spell.system) {
        if (frame == 1) guard38::Load(spell, 766);
        // Without a battle the slot is -1, which is passed on to the centre lookups.
        const int actor = spell.battle ? spell.battle->actorSlot : -1;
        guard38::Guard(spell, frame, spell.UnitCenterX(actor), spell.UnitCenterY(actor), guard38::kLarge, 100);
        guard38::Finish(spell, frame);
    }
    return spell.FrameResult(frame);
}

int AnimateGuardAll(CSpell& spell, int frame) {
    spell.endFrame = 64;
    spell.hitFrame = 16;
    spell.DrawScreenDim(frame, 64, 220);
    if (spell.system) {
        if (frame == 1) {
            guard38::Load(spell, 767);
            const bool enemy = spell.battle && spell.battle->actorSlot >= 12;
            // An actor in slot 12 or above fills the list with 12 to 16. Otherwise it holds 0 to
            // 3, and the fifth entry is -1 for no unit.
            for (int i = 0; i < 5; ++i)
                spell.particles[guard38::kSlotList - i] = enemy ? 12 + i : i < 4 ? i : -1;
        }
        for (int i = 0; i < 5; ++i) {
            const int64_t slot = spell.particles[guard38::kSlotList - i];
            // Skips the unused entry without shifting the others, as the delay below depends on
            // the place in the list.
            if (slot < 0 || slot > 16) continue;
            const int s = static_cast<int>(slot);
            // Each slot starts five frames after the one before. The fifth begins at frame 20,
            // reaches its guard phase at frame 40, and is at local frame 44 when the timeline ends
            // at 64.
            guard38::Guard(spell, int64_t{frame} - 5 * i, spell.UnitCenterX(s), spell.UnitCenterY(s), guard38::kSmall,
                           500);
        }
        guard38::Finish(spell, frame);
    }
    return spell.FrameResult(frame);
}

} // namespace character38
