/*
 * Animates two card-cut skills frame by frame, with one Timeline class driven by a Member table.
 * Each Run loads files on frame 1, plays the cues that are due, spawns what is due, then advances
 * and draws the effects. Cuts lead the rest: as a cut ages it draws its flash, places its card and
 * releases a streak, smoke, bursts and glows. SpendCharge stands apart and changes battle state,
 * not pictures.
 */
#include "spells/e1760_1785/EnemySkill1760Cards.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/strikes/BossSlash.h"
#include "spells/effects/strikes/SideWind.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <string>

namespace enemyskill1760cards {

namespace enemyskill1760cards_detail {

constexpr int kCutFirst = 0, kCutEnd = 100;
constexpr bossslash::Ranges kSlashRanges = {.streakFirst = 100, .streakEnd = 200, .afterFirst = 200, .afterEnd = 1000};
constexpr bossslash::Images kSlashImages = {.band = 14, .haze = 15, .core = 13, .afterimage = 13, .glow = 0};
constexpr int kLineFirst = 1000, kLineEnd = 1100;
constexpr int kSmokeFirst = 5000, kSmokeEnd = 6000;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kStreakAge = 8;

// A line of light tangent to a circle about its centre, thinning out.
namespace line {
// Field offsets inside one record. Distance and angle place the line around the centre, and the
// two factors are percentages applied to width and length on each frame.
constexpr int kDistance = 3, kAngle = 4, kWidth = 6, kWidthFactor = 7, kLength = 8, kLengthFactor = 9;
}

constexpr SpellFile kImages[] = {{0, "Blur01_PH"},      {1, "Spark01_PU"},  {2, "Spark02_WH"},  {3, "CLine02_PU"},
                                 {4, "CLine02_PH"},     {6, "Slash01_PH"},  {10, "SRing01_PH"}, {11, "Blur01_PU"},
                                 {12, "Blur01_PH"},     {13, "CLine01_PH"}, {14, "Fog01_PU"},   {15, "Blur01_PH"},
                                 {16, "SRing02Big_PH"}, {17, "Card01_PH"}};
// Slots 20, 30 and 31 are read by MagicCircle and FlashLines, which run just for the storm, so the
// other member does not load them.
constexpr SpellFile kStormImages[] = {{20, "MagicCircle02_PH"}, {30, "Ball01_WH"}, {31, "Blur01_PU"}};
constexpr SpellFile kSounds[] = {{0, "slash002_1.mp3"}, {1, "slash002.mp3"}, {2, "wind010.mp3"}, {3, "ss001_1.ogg"}};
constexpr SpellFile kStormSounds[] = {{4, "ss001_1.ogg"}};

// Holds references and no state of its own; whatever must last from one frame to the next sits in
// the spell's integer records.
class Timeline {
public:
    Timeline(CSpell& spell, const Member& member) : s_(spell), sys_(*spell.system), m_(member) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, m_.end, 220);
        // Loading comes before the cue loop because both cue tables start with slot 2 on frame 1.
        if (f == 1) Load();
        for (const Cue& cue : m_.cues)
            if (cue.frame == f) s_.PlaySound(cue.slot);
        if (m_.storm) MagicCircle(frame);
        // A cut is spawned before Slashes so that it is handled on its own first frame, and
        // Slashes runs before UpdateStreaks so that a streak released at age 8 is picked up at
        // once.
        if (IsCutFrame(f)) SpawnCut(f);
        Slashes();
        bossslash::UpdateStreaks(s_, kSlashRanges, kSlashImages);
        if (m_.storm) FlashLines(f);
        // Draw order decides what covers what: the three-cut wind goes under the smoke and cards,
        // while the storm's wind is blown after the cards and lies over them.
        if (!m_.storm) sidewind::Blow(s_, f);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        Cards();
        if (m_.storm) sidewind::Blow(s_, f);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        Shake(f);
        s_.HitStop(frame, m_.hitStopFirst, m_.hitStopLast, 50);
    }

private:
    void Load() {
        // Every image, the storm's included, before the sounds.
        LoadImageFiles(s_, kImages, kSpellImageStems);
        if (m_.storm) LoadImageFiles(s_, kStormImages, kSpellImageStems);
        LoadSoundFiles(s_, kSounds, kSpellSounds);
        if (m_.storm) LoadSoundFiles(s_, kStormSounds, kSpellSounds);
    }

    bool IsCutFrame(int64_t f) const {
        if (m_.storm) return f >= 4 && f <= 36 && f % 4 == 0;
        return f == 6 || f == 10 || f == 24;
    }
    void SpawnCut(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kCutFirst, kCutEnd);
        if (!r) return;
        using namespace bossslash::cut;
        if (m_.storm) {
            // Positions are in hundredths of a pixel, so 96000 and 54000 are the point 960, 540.
            // Angles are in hundredths of a degree.
            r[PARTICLE_X] = 96000 + SpellRandSigned(50000);
            r[PARTICLE_Y] = 54000 + SpellRandSigned(36000);
            r[kAngle] = SpellRandSigned(35999);
            r[kLength] = 12000;
            r[kSize] = 1600;
            return;
        }
        // The third cut lands right on the target at double size.
        const bool last = f == 24;
        r[kAngle] = 4500 + SpellRandSigned(1500);
        r[kLength] = 36000;
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100, cy = int64_t{s_.TargetCenterY()} * 100;
        r[PARTICLE_X] = last ? cx : cx + SpellRandSigned(24000);
        r[PARTICLE_Y] = last ? cy : cy + SpellRandSigned(12000);
        r[kSize] = last ? 3200 : 1600;
    }

    // Where the card stands `steps` x `reach` along the cut's angle (turned by `turn`) from its centre, in pixels.
    static std::pair<int64_t, int64_t> CardPoint(const SpellInt* r, int64_t reach, int64_t steps, int turn) {
        using namespace bossslash::cut;
        const double a = Hundredths(r[kAngle] + turn);
        const int64_t length = reach * steps;
        // The length is in hundredths of a pixel too, hence the division. With a stored length of
        // 36000, a card at age 1 stands 18000 x 9, or 1620 pixels, before the centre, and at age 9
        // just 180.
        return {SpellPixels(r[PARTICLE_X]) + int64_t{PolarX(length, a)} / 100,
                SpellPixels(r[PARTICLE_Y]) + int64_t{PolarY(length, a)} / 100};
    }

    void Slashes() {
        using namespace bossslash::cut;
        s_.ForEachLive(kCutFirst, kCutEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE], size = r[kSize], length = r[kLength];
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
            const int cx = SpellPixels(x), cy = SpellPixels(y);
            const double sz = static_cast<double>(size);
            if (a >= 1 && a <= 9) {
                SpellBlend(plat::kBlendAdd, 50 * a);
                DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), sz / 5000, 0, 11);
                DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), sz / 10000, 0, 11);
                SpellBlend(plat::kBlendAdd, 30 * a);
                DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 6.0 - 1.2 * static_cast<double>(a), 0, 10);
                if (m_.storm) {
                    SpellBlend(plat::kBlendAlpha, 255);
                    // Drawn at the age before the increment; Cards draws the same card again later
                    // in the frame, one step nearer the centre.
                    const auto [px, py] = CardPoint(r, length / 2, 10 - a, 18000);
                    DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 1000, Degrees(24 * a), 17);
                    DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 1000, Degrees(24 * a), 17);
                }
            }
            if (a >= 10) {
                SpellBlend(plat::kBlendAdd, 300 - 15 * (a - 10));
                DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), sz / 1600, 0, 12);
                DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), sz / 4000, 0, 11);
                DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), sz / 1000, 0, 16);
                // A turn of 0 puts the card on the far side of the centre, so it seems to pass
                // through. It now moves a quarter of the length per frame, 90 pixels for 36000,
                // instead of half.
                const auto [px, py] = CardPoint(r, length / 4, a - 10, 0);
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 1000, Degrees(12 * a), 17);
            }
            // Tested with equality, so each cut releases its streak and its 30 smoke particles
            // once, as its age passes 8.
            if (a == kStreakAge) {
                bossslash::SpawnStreak(s_, r, kSlashRanges.streakFirst, kSlashRanges.streakEnd);
                for (int i = 0; i < 30; ++i)
                    s_.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, SaturateInt(x), SaturateInt(y),
                                          SaturateInt(size / 60 + 30), 108, 85, 5, m_.storm ? 300 : 400, -28, 6, 0);
            }
            if (a >= 8 && a <= 10)
                s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(x), SaturateInt(y), SaturateInt(size / 40),
                              SaturateInt(size / 200), SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, 3);
            // Six frames of 28 glows come to 168 per cut. The second batch has four times the
            // random speed and six times the random scale of the first, which makes a wide spray
            // around a tight core.
            if (a >= 8 && a <= 13) {
                for (int i = 0; i < 16; ++i)
                    CutGlow(x, y, size, 115, size / 3, 100);
                for (int i = 0; i < 12; ++i)
                    CutGlow(x, y, 4 * size, 120, 2 * size, 500);
            }
            // The age is the cut's clock and moves on here, before Cards reads the same record.
            // Nothing in this class sets it back to 0, so a cut keeps its slot; nine cuts at most
            // fit easily in 100.
            ++r[PARTICLE_AGE];
        });
    }
    void CutGlow(int64_t x, int64_t y, int64_t speedRand, int speedDivisorBase, int64_t scaleRand, int scaleBase) {
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x + SpellRandSigned(2000),
                   .y = y + SpellRandSigned(2000),
                   .speed = SpellRand(speedRand) + 500,
                   .speedDivisor = SpellRand(15) + speedDivisorBase,
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SaturateInt(int64_t{SpellRand(scaleRand)} + scaleBase),
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
    }

    void Cards() {
        using namespace bossslash::cut;
        s_.ForEachLive(kCutFirst, kCutEnd, SPELL_PARTICLE_INTS, [&](const SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE];
            // Slashes has already advanced the age, so a cut it drew at 9 arrives here as 10 and
            // is skipped. From the next frame the outgoing branch of Slashes draws the card
            // instead.
            if (a >= 10) return;
            const double sz = static_cast<double>(r[kSize]), turn = Degrees(24 * a);
            const auto [px, py] = CardPoint(r, r[kLength] / 2, 10 - a, 18000);
            SpellBlend(plat::kBlendAdd, 255);
            if (m_.storm) {
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 540, turn, 17);
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 540, turn, 17);
                SpellBlend(plat::kBlendAlpha, 255);
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 800, turn, 17);
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 600, turn, 17);
            } else {
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 1400, turn, 17);
                SpellBlend(plat::kBlendAlpha, 255);
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 1500, turn, 17);
            }
        });
        // The blend set for the cards would otherwise carry over into whatever is drawn next.
        SpellBlend(plat::kBlendNone, 255);
    }

    void MagicCircle(int frame) {
        const int64_t f = frame;
        BlendAdd(400 - 6 * f);
        const double s = CGameSystem::TweenReal(5.0, 40, TWEEN_EASE_OUT, 3.0, frame);
        // A height of a third of the width makes the circle look laid flat, and 12 degrees a frame
        // gives a full turn every 30 frames.
        DrawTransformed(s_, 960, 540, s, s / 3, Degrees(12 * f), 20);
        BlendNone();
    }

    void FlashLines(int64_t f) {
        using namespace line;
        // One line on each even frame from 4 to 38 makes eighteen, placed 400 to 800 pixels from
        // the screen centre.
        if (f >= 4 && f <= 38 && f % 2 == 0)
            if (SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd)) {
                r[PARTICLE_X] = 96000;
                r[PARTICLE_Y] = 54000;
                r[kDistance] = SpellRand(40000) + 40000;
                r[kAngle] = SpellRand(35999);
                r[kWidth] = SpellRand(1200) + 800;
                r[kWidthFactor] = 72;
                r[kLength] = 24000;
                r[kLengthFactor] = 100;
            }
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], a);
            const double width = static_cast<double>(r[kWidth]), length = static_cast<double>(r[kLength]) / 1000;
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), width / 500, length, a, s_.Image(31), 1);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), width / 1000, length, a, s_.Image(30), 1);
            ++r[PARTICLE_AGE];
            // The 2 taken off speeds up the end of the thinning: a width of 1000 becomes 718, then
            // about 514. A length factor of 100 leaves the length as it was.
            r[kWidth] = int64_t{ScaleDiv(r[kWidth], r[kWidthFactor], 100)} - 2;
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            // Zeroing the age frees the record, yet the glows below still spawn this one last
            // time. A width of at least 10 before the step is still about 5 after it, so their
            // random ranges stay positive.
            if (r[kWidth] < 10) r[PARTICLE_AGE] = 0;
            const int64_t w = r[kWidth];
            // The direction is the line's angle plus 90 degrees and the speed is signed, so glows
            // leave both ways along it. Their spread, speed and scale shrink with the width.
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = px + SpellRandSigned(12 * w),
                           .y = py + SpellRandSigned(12 * w),
                           .speed = SpellRandSigned(100 * w),
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SaturateInt(r[kAngle] + 9000),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(5 * w + 100) + 100,
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Shake(int64_t f) {
        if (m_.storm) {
            if (f >= 4 && f <= 43) sys_.shakeRequest = 48;
            // After holding 48 through frame 43, the shake drops to 32 on frame 44 and runs down
            // to 2 on frame 59.
            if (f >= 44 && f <= 59) sys_.shakeRequest = static_cast<int>(2 * (60 - f));
            return;
        }
        if (f >= 12 && f <= 17) sys_.shakeRequest = 20;
        if (f >= 18 && f <= 27) sys_.shakeRequest = static_cast<int>(2 * (28 - f));
        // The second jolt starts at 40 on frame 32, the hit frame, and falls to 2 on frame 51.
        // Outside these windows the request is left untouched.
        if (f >= 32 && f <= 51) sys_.shakeRequest = static_cast<int>(2 * (52 - f));
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Member& m_;
};

constexpr Cue kCues1777[] = {{.slot = 2, .frame = 1},  {.slot = 3, .frame = 6},  {.slot = 0, .frame = 12},
                             {.slot = 3, .frame = 12}, {.slot = 0, .frame = 18}, {.slot = 3, .frame = 24},
                             {.slot = 1, .frame = 32}};
constexpr Cue kCues1778[] = {{.slot = 2, .frame = 1},  {.slot = 3, .frame = 3},  {.slot = 0, .frame = 6},
                             {.slot = 3, .frame = 9},  {.slot = 0, .frame = 12}, {.slot = 3, .frame = 15},
                             {.slot = 0, .frame = 18}, {.slot = 3, .frame = 21}, {.slot = 0, .frame = 24},
                             {.slot = 3, .frame = 27}, {.slot = 0, .frame = 30}, {.slot = 3, .frame = 33},
                             {.slot = 0, .frame = 36}, {.slot = 3, .frame = 39}, {.slot = 1, .frame = 40},
                             {.slot = 4, .frame = 40}, {.slot = 0, .frame = 42}};

} // namespace enemyskill1760cards_detail

using namespace enemyskill1760cards_detail;

int Animate(CSpell& spell, int frame, const Member& member) {
    return RunAnimation<Timeline>(spell, frame, member.hit, member.end, member);
}

void SpendCharge(CSpell& spell) {
    // With no acting unit nothing is spent. Adding the value's own negative cancels it, so a
    // charge of 3 gets -3, and the saturating multiply keeps the negation in range.
    if (const CUnit* actor = spell.ActorUnit())
        spell.battle->AddBuff(spell.battle->actorSlot, 168, MulSaturate64(actor->buffs[168].value, -1), 0, 0);
}

// The span refers to a constexpr array with static lifetime, so it stays valid. Frame 32 is the
// hit, the slot 1 cue and the start of the second shake in Shake, so a change to one needs the
// others changed too.
const Member kThreeCuts1777 = {
    .hit = 32, .end = 60, .hitStopFirst = 35, .hitStopLast = 38, .cues = kCues1777, .storm = false};
const Member kStorm1778 = {
    .hit = 40, .end = 80, .hitStopFirst = 40, .hitStopLast = 45, .cues = kCues1778, .storm = true};

} // namespace enemyskill1760cards
