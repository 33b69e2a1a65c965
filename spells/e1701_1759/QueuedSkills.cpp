// Glow records of the families: 8000-9999. Splat and shard records: 1000-1099, 20 ints.
#include "spells/e1701_1759/QueuedSkills.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <string>

namespace queuedskills {

// Holds the code that the small skill classes share: loading, cues, flashes, battle changes at
// impact, and two complete animations. AnimateGlowBurst and AnimateShards set the timing, load
// files at frame 1, spawn records, then update them, with everything that differs between skills
// coming from a style. State between frames lives in the spell's particle records, so the
// functions themselves keep none. The impact rules work on the battle alone and look units up
// through SlotUnit, which may return null.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kShardFirst = 1000, kShardEnd = 1100;
// UpdateSplats draws this slot for all splats and shards, so a skill that uses them must load a
// picture into slot 30.
constexpr int kSplatImage = 30;
constexpr int kBuffRewardBonus = 130;
constexpr int kBuffMarked = 164;

// A splat's fields after its position; angles in tenths of a degree.
namespace splat {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kAngle = 6, kScale = 7, kAngleStep = 8, kGrowth = 9;
constexpr int kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12;
} // namespace splat

void Construct(CSpell& spell, CBattle* battle, int spellId, int param) {
    spell.Bind(battle, spellId, param, CUTIN_NONE);
}

void LowerDefenceAndMind(CSpell& spell) {
    spell.AddEffect(41, -36, 0, 72);
    spell.AddEffect(43, -36, 0, 72);
}

// Images load first here and sounds first in LoadSoundsThenImages, and the parameters are swapped
// to match. Both spans have the same type, so arguments in the wrong order would still compile.
void LoadFiles(CSpell& spell, std::span<const SpellFile> images, std::span<const SpellFile> sounds) {
    LoadImageFiles(spell, images, kSpellImages);
    LoadSoundFiles(spell, sounds, kSpellSounds);
}

void LoadSoundsThenImages(CSpell& spell, std::span<const SpellFile> sounds, std::span<const SpellFile> images) {
    LoadSoundFiles(spell, sounds, kSpellSounds);
    LoadImageFiles(spell, images, kSpellImages);
}

// Compares for equality, so a cue sounds on its exact frame, and several cues may share one. For
// cues at frame 1 the files must be loaded before this call.
void PlayCues(CSpell& spell, std::span<const Cue> cues, int f) {
    for (const Cue& cue : cues)
        if (cue.frame == f) spell.PlaySound(cue.slot);
}

// p is 64-bit so that callers can compute it from the frame without overflow. It is narrowed to
// int here but not limited to 0-255.
void WhiteFlash(CSpell& spell, int64_t p) {
    FillScreen(*spell.system, 0xFFFFFF, plat::kBlendAdd, SaturateInt(p));
}

void BlackFade(CSpell& spell, int64_t p) {
    FillScreen(*spell.system, 0x000000, plat::kBlendAlpha, SaturateInt(p));
}

// Climbs by 16 a frame from 0 at frame 1 to 288 at 19, peaks at 300 on frame 20, and falls back to
// 12 by frame 38. Other frames draw nothing. Skills using it set hitFrame to 20 to land on the
// peak.
void SwellingFlash(CSpell& spell, int f, bool black) {
    int64_t p = 0;
    if (f >= 1 && f <= 19)
        p = int64_t{16} * (f - 1);
    else if (f >= 20 && f <= 39)
        p = 300 - int64_t{16} * (f - 20);
    else
        return;
    if (black)
        BlackFade(spell, p);
    else
        WhiteFlash(spell, p);
}

// ---- Impact rules

CUnit* SlotUnit(CBattle& battle, int slot) {
    // An index out of range and an empty slot both give null. The battle keeps ownership, so the
    // pointer is good only until that slot is reset.
    return slot >= 0 && slot < UNIT_SLOT_COUNT ? battle.units[slot].get() : nullptr;
}

void SummonHelper(CBattle& battle) {
    battle.SummonEnemy(102, 1);
}

void SendTargetAway(CBattle& battle) {
    const int t = battle.targetSlot;
    CUnit* target = SlotUnit(battle, t);
    // With no target there is no bonus either, since the buff is added at the very end.
    if (!target) return;
    battle.koFlags[t] = 1;
    // Experience, money and drops are all cleared, so that a target flagged as knocked out pays
    // nothing.
    target->expReward = 0;
    target->moneyReward = 0;
    for (UnitDrop& drop : target->drops)
        drop = UnitDrop{0, 0};
    battle.AddBuff(battle.actorSlot, kBuffRewardBonus, 100, 0, 1);
}

void ReplaceActor(CBattle& battle, int enemyId) {
    const int a = battle.actorSlot;
    CUnit* actor = SlotUnit(battle, a);
    if (!actor) return;
    // Read before the reset below, which destroys the actor. If the unit's own slot number is out
    // of range, the slot it was found in is used instead.
    const int s = actor->slot >= 0 && actor->slot < UNIT_SLOT_COUNT ? actor->slot : a;
    battle.units[a].reset();
    battle.SpawnEnemy(s, enemyId, 1);
}

void TakeSecondForm(CBattle& battle) {
    CUnit* actor = SlotUnit(battle, battle.actorSlot);
    if (!actor) return;
    // Only these two kinds have second pictures. For other kinds stem stays null and the pictures
    // are left alone, but the bonus is still added.
    const char* stem = actor->unitId == 110   ? "Content/img1/Enemy/00110_2"
                       : actor->unitId == 204 ? "Content/img1/Enemy/00204_2"
                                              : nullptr;
    if (stem) {
        const struct {
            int* field;
            const char* suffix;
        } images[] = {{&actor->sprite, ".png"}, {&actor->trapez, "T.png"}, {&actor->standS, "S.png"}};
        for (const auto& image : images) {
            // A handle of 0 means no picture is loaded. The old one is released before its field
            // is overwritten, since the handle would otherwise be lost. For kind 110 the second
            // pass loads 00110_2T.png.
            if (*image.field != 0) plat::DeleteImage(*image.field);
            *image.field = plat::LoadImage(std::string(stem) + image.suffix);
        }
    }
    battle.AddBuff(battle.actorSlot, kBuffRewardBonus, 600, 0, 1);
}

void MarkActor(CBattle& battle) {
    battle.AddBuff(battle.actorSlot, kBuffMarked, 100, 100, 1);
}

// Leaves hp untouched and sets pending damage equal to it, replacing any value already there: a
// user with 350 HP gets 350 pending.
void KnockOutSelf(CBattle& battle) {
    const int a = battle.actorSlot;
    CUnit* actor = SlotUnit(battle, a);
    if (!actor) return;
    battle.AddBuff(a, kBuffRewardBonus, 100, 0, 1);
    battle.targetFlags[a] = 1;
    battle.pendingDamage[a] = actor->hp;
}

// ---- Splats and shards

void SpawnSplat(CSpell& spell, int first, int end, const SplatStyle& style) {
    using namespace splat;
    // Null when the range is full, in which case the splat is simply skipped.
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = int64_t{spell.TargetCenterX()} * 100 + SpellRandSigned(style.spread);
    r[PARTICLE_Y] = int64_t{spell.TargetCenterY()} * 100 + SpellRandSigned(style.spread) + style.yOffset;
    // A zero speedRand skips the random draw, which gives splats that stay exactly where they
    // appear.
    r[kSpeed] = style.speedRand > 0 ? style.speed + SpellRand(style.speedRand) : style.speed;
    r[kSpeedDivisor] = 115 + SpellRand(15);
    r[kDirection] = SpellRandSigned(3599);
    r[kAngle] = SpellRandSigned(3599);
    r[kScale] = style.scale + SpellRand(style.scaleRand);
    r[kAngleStep] = style.angleStepRand > 0 ? SpellRandSigned(style.angleStepRand) : 0;
    // The growth percentage drops by 2 each update until it reaches 100, so a splat swells by 10,
    // 8, 6, 4 and 2 percent, about a third in all, and then holds its size.
    r[kGrowth] = 110;
    r[kDirectionStep] = 0;
    // Starting above 255 delays the visible fade: 300 falling by 24 a frame is below full after
    // two updates, while 600 takes fifteen.
    r[kAlpha] = 300 + SpellRand(300);
    r[kAlphaStep] = -24 - SpellRand(6);
}

// Each record is drawn before it moves, so a splat first shows at its spawn point.
void UpdateSplats(CSpell& spell, int first, int end) {
    using namespace splat;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                             static_cast<double>(r[kScale]) / 800.0, Tenths(r[kAngle]), spell.Image(kSplatImage), 1, 0,
                             1);
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        r[kScale] = ScaleDiv(r[kScale], r[kGrowth], 100);
        if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        r[kAngle] += r[kAngleStep];
        if (r[kGrowth] > 100) r[kGrowth] -= 2;
        r[kAlpha] += r[kAlphaStep];
        // Stops the fade just below zero without freeing the record. Faded splats therefore still
        // count against the range, and a style must not spawn more than it holds.
        if (r[kAlpha] < 0) r[kAlphaStep] = 0;
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// ---- The glow burst

// A glow of the families' range: alpha 255 that does not fade, image 0.
struct FamilyGlow {
    // 64-bit, because a centre times 100 plus a random offset is computed before SpawnFamilyGlow
    // narrows it.
    int64_t x, y;
    int speed, speedDivisor, direction, directionStep, rotation, rotationStep, scale, scaleDivisor;
};
void SpawnFamilyGlow(CSpell& spell, const FamilyGlow& g) {
    spell.SpawnParticle(kGlowFirst, kGlowEnd, SaturateInt(g.x), SaturateInt(g.y), g.speed, g.speedDivisor, g.direction,
                        g.directionStep, g.rotation, g.rotationStep, g.scale, g.scaleDivisor, 255, 0, 0);
}

// Draws a small bright copy and a large faint one, each a glow with the glyph over it. The small
// pair fades out at frame 20 and the large pair at frame 25. kTurn is 20 degrees in radians.
void DrawGlyph(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    const int x = spell.TargetCenterX(), y = spell.TargetCenterY();
    constexpr double kTurn = 0.3490658;
    SpellBlend(plat::kBlendAdd, 300 - int64_t{15} * f);
    sys.DrawRotatedImageXY(x, y, 2.4, 2.4, 0, spell.Image(4), 1);
    sys.DrawRotatedImageXY(x, y, 2.4, 1.8, kTurn, spell.Image(3), 1);
    SpellBlend(plat::kBlendAdd, 150 - int64_t{6} * f);
    sys.DrawRotatedImageXY(x, y, 6.0, 6.0, 0, spell.Image(4), 1);
    sys.DrawRotatedImageXY(x, y, 6.0, 4.5, kTurn, spell.Image(3), 1);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Plays the style's images and sound slot 0, with hit and end frames fixed for the family. The
// glyph is drawn before the glows so that it lies beneath them.
int AnimateGlowBurst(CSpell& spell, int f, const GlowBurstStyle& st) {
    spell.endFrame = 32;
    spell.hitFrame = 12;
    if (!spell.system) return spell.FrameResult(f);
    spell.DrawScreenDim(f, 32, 200);
    if (f == 1) {
        LoadFiles(spell, st.images, st.sounds);
        spell.PlaySound(0);
    }
    if (st.glyph) DrawGlyph(spell, f);
    if (f >= 1 && f < 20) {
        const int64_t cx = int64_t{spell.TargetCenterX()} * 100, cy = int64_t{spell.TargetCenterY()} * 100;
        // One large glow a frame; st.largeY shifts these alone, in hundredths of a pixel, so 8000
        // puts them 80 pixels lower than the small ones.
        SpawnFamilyGlow(spell, {.x = cx + SpellRandSigned(12000),
                                .y = cy + SpellRandSigned(12000) + st.largeY,
                                .speed = 100 + SpellRand(st.largeSpeedRand),
                                .speedDivisor = 125 + SpellRand(10),
                                .direction = SpellRand(35999),
                                .directionStep = SpellRandSigned(120),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = st.largeScale + SpellRand(st.largeScaleRand),
                                .scaleDivisor = 110 + SpellRand(5)});
        for (int i = 0; i < st.smallCount; ++i)
            SpawnFamilyGlow(spell, {.x = cx + SpellRandSigned(12000),
                                    .y = cy + SpellRandSigned(12000),
                                    .speed = 100 + SpellRand(st.smallSpeedRand),
                                    .speedDivisor = 125 + SpellRand(10),
                                    .direction = SpellRand(35999),
                                    .directionStep = SpellRandSigned(120),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = 40 + SpellRand(640),
                                    .scaleDivisor = 110 + SpellRand(5)});
    }
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
    return spell.FrameResult(f);
}

// ---- The shard family

int AnimateShards(CSpell& spell, int f, const ShardStyle& st) {
    spell.endFrame = st.endFrame;
    // Fixed rather than taken from the style, because SwellingFlash peaks on frame 20.
    spell.hitFrame = 20;
    if (!spell.system) return spell.FrameResult(f);
    spell.DrawScreenDim(f, st.endFrame, st.dimAlpha);
    // Must come before PlayCues, as styles have cues on frame 1.
    if (f == 1) LoadFiles(spell, st.images, st.sounds);
    PlayCues(spell, st.cues, f);
    if (f >= st.firstShardFrame && f < 24)
        for (int i = 0; i < 2; ++i)
            SpawnSplat(spell, kShardFirst, kShardEnd, st.shard);
    if (f <= 200) UpdateSplats(spell, kShardFirst, kShardEnd);
    if (f >= 4 && f < 24) {
        const int64_t cx = int64_t{spell.TargetCenterX()} * 100, cy = int64_t{spell.TargetCenterY()} * 100;
        // The cloud widens with the frame: up to 80 pixels from the centre at frame 4 and 460 at
        // frame 23. The top speed grows in the same way.
        const int64_t spread = int64_t{2000} * f;
        for (int i = 0; i < 8; ++i)
            SpawnFamilyGlow(spell, {.x = cx + SpellRandSigned(spread),
                                    .y = cy + SpellRandSigned(spread),
                                    .speed = 400 + SpellRand(int64_t{1000} * f),
                                    .speedDivisor = 125 + SpellRand(10),
                                    .direction = SpellRand(35999),
                                    .directionStep = SpellRandSigned(120),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = 100 + SpellRand(5000),
                                    .scaleDivisor = 110 + SpellRand(5)});
    }
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
    SwellingFlash(spell, f, false);
    return spell.FrameResult(f);
}

} // namespace queuedskills
