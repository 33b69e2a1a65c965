// Character 7's comets (spells 141 to 143): a great glowing comet flies in from beyond the left edge at the target's
// height, speeding up and curving upward, shedding sparks and feathers; from frame 20 it drops spinning wave rings.
// Spell 141 throws random spark bursts; spells 142 and 143 leave slash marks behind, each firing a fading cut line
// with afterimages and sparks (143's marks are larger, with a shrinking ring, slash smoke, bursts and more sparks).
//
// Records of 20 ints (pools for 141 and 142; spell 143 moves the framework pools, see kPools):
//   0-99       the comet (a flier; never freed)     100-199    slash marks (never freed)
//   200-299    cut lines (never freed)              300-999    afterimages
//   1000-1199  wave rings                           3500-4499  slash smoke
//   4500-4999  feathers                             5000-6999  bursts               7000-9999  sparkles
#include "spells/c06_07/Character7.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/rings/RingWaves.h"
#include "spells/effects/strikes/BossSlash.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/CGameSystem.h"

namespace character7 {

namespace character7comet {

// Plays the comet spells one frame at a time: AnimateComet passes the frame to Animation::Run,
// which opens the spell on frame 1 and then updates the record pools in turn. What lasts between
// frames is kept in the spell's records. The comet spawns marks, rings, sparks and feathers; a
// mark at age 1 spawns a cut line, and cut lines leave afterimages. Run updates each kind of
// record before the kinds it spawns, so a new child is already handled in the frame of its birth.
constexpr int kCometFirst = 0, kCometEnd = 100;
constexpr int kMarkFirst = 100, kMarkEnd = 200;
constexpr int kCutFirst = 200, kCutEnd = 300;
constexpr int kAfterFirst = 300, kAfterEnd = 1000;
constexpr int kRingFirst = 1000, kRingEnd = 1200;
// Mark draws slots 20, 21 and 22 by adding to this base, and SpawnCutLine hands the same base to
// the cut line. Spell 141 loads none of these slots and spawns no marks.
constexpr int kMarkImageBase = 20;
constexpr int kMarkSmokeImage = 6;

// A slash mark: where a cut line starts from, glowing and fading in place.
namespace mark {
constexpr int kAngle = 3;     // 1/100 degree
constexpr int kReach = 4;     // 1/100 pixel
constexpr int kSize = 5;      // 1/1000
constexpr int kImageBase = 6; // images base .. base + 5
constexpr int kLarge = 7;     // 1: ring, smoke, bursts and extra sparks
} // namespace mark

// A First is inside its range and an End is just past it, so smoke ending at 4500 and feathers
// starting at 4500 do not overlap.
struct Pools {
    int smokeFirst, smokeEnd, featherFirst, featherEnd, burstFirst, burstEnd, sparkFirst, sparkEnd;
};
// Indexed by the numeric value of CometSpell, so the rows must keep the order of its enumerators.
// Every row starts above kRingEnd, clear of the ranges that all three spells share. The lower
// start of the last row leaves 5000 sparkle records instead of 3000.
constexpr Pools kPools[] = {
    {.smokeFirst = 3500,
     .smokeEnd = 4500,
     .featherFirst = 4500,
     .featherEnd = 5000,
     .burstFirst = 5000,
     .burstEnd = 7000,
     .sparkFirst = 7000,
     .sparkEnd = 10000}, // 141
    {.smokeFirst = 3500,
     .smokeEnd = 4500,
     .featherFirst = 4500,
     .featherEnd = 5000,
     .burstFirst = 5000,
     .burstEnd = 7000,
     .sparkFirst = 7000,
     .sparkEnd = 10000}, // 142
    {.smokeFirst = 1500,
     .smokeEnd = 2500,
     .featherFirst = 2500,
     .featherEnd = 3000,
     .burstFirst = 3000,
     .burstEnd = 5000,
     .sparkFirst = 5000,
     .sparkEnd = 10000}, // 143
};

constexpr SpellFile kImages141[] = {
    {0, "Blur01_CY"},  {1, "Spark01_YE"},    {2, "Spark02_WH"},  {10, "Ball02_OR"},
    {11, "Blur01_OR"}, {30, "CLine02_BL"},   {31, "CLine02_YE"}, {32, "Blur01_BL"},
    {40, "Blur01_BL"}, {41, "Feather01_YE"}, {50, "Wave02_CY"},  {51, "Wave01B_CY"},
};
constexpr SpellFile kSounds141[] = {{0, "wind004.mp3"}, {1, "ss001_2.ogg"}, {2, "bash004.mp3"}, {4, "wind004_1.mp3"}};
// Spell 143 loads this table too, so a slot changed here changes both slash spells.
constexpr SpellFile kImages142[] = {
    {0, "Blur01_CY"},  {1, "Spark01_YE"},    {2, "Spark02_WH"},     {6, "Slash01_PH"},  {10, "Ball02_OR"},
    {11, "Blur01_OR"}, {20, "SRing01_PH"},   {21, "Blur01_BL"},     {22, "Blur01_PH"},  {23, "CLine01_PH"},
    {24, "Fog01_BL"},  {25, "Blur01_PH"},    {26, "SRing02Big_PH"}, {30, "CLine02_BL"}, {31, "CLine02_YE"},
    {40, "Blur01_BL"}, {41, "Feather01_YE"}, {50, "Wave02_CY"},     {51, "Wave01B_CY"},
};
constexpr SpellFile kSounds142[] = {
    {0, "wind004.mp3"}, {1, "hit001_1.mp3"}, {2, "bash006.mp3"}, {3, "impact005.mp3"}, {4, "wind004_1.mp3"}};
// Slots 5 and 6 are filled only here, hence the large_ tests around PlaySound(5) and PlaySound(6).
constexpr SpellFile kSounds143[] = {{0, "wind004.mp3"},   {1, "hit001_1.mp3"}, {2, "bash006.mp3"}, {3, "impact005.mp3"},
                                    {4, "wind004_1.mp3"}, {5, "wind010.mp3"},  {6, "00026_1.ogg"}};

// The cut lines and their afterimages move, fade and spark as the slash strokes of the card spells do.
slashstroke::Numbers CutLineNumbers(const Pools& p) {
    // The braces clear every field first, so fields not assigned below do not hold leftover
    // values.
    slashstroke::Numbers n{};
    n.slashes = {kCutFirst, kCutEnd};
    n.trails = {kAfterFirst, kAfterEnd};
    // Sparks of the cut lines go into the common sparkle pool, where Run's last
    // UpdateGlowParticles call handles them with the rest.
    n.glows = {p.sparkFirst, p.sparkEnd};
    n.glowImage = 0;
    return n;
}

// Holds references, two flags and the pool ranges but no progress: the frame number and the
// records supply that, so an object need not outlive one Run call.
class Animation {
public:
    // Spell 141 sets neither flag, 142 sets slash_ alone and 143 sets both. large_ therefore
    // implies slash_, and the frame tables below count on it.
    Animation(CSpell& spell, CometSpell which)
        : s_(spell), sys_(*spell.system), slash_(which != CometSpell::Spell141), large_(which == CometSpell::Spell143),
          pools_(kPools[static_cast<int>(which)]) {}

    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, 220);
        // Must come before the updates: it loads the images they draw and spawns the comet, which
        // is then drawn and moved in this same frame.
        if (f == 1) Open();
        if (f == 20 && slash_) {
            s_.PlaySound(2);
            s_.PlaySound(3);
            if (large_) s_.PlaySound(6);
        } else if (f == 20) {
            s_.PlaySound(2);
        }
        // Plays five times, on frames 20, 24, 28, 32 and 36.
        if (f >= 20 && f <= 36 && f % 4 == 0) s_.PlaySound(1);
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Comet(f, r); });
        // Runs after the comet has shed and before the feathers are moved, so a new feather sparks
        // at once and each spark starts from where its feather still is.
        FeatherSparkles(s_, pools_.featherFirst, pools_.featherEnd, pools_.sparkFirst, pools_.sparkEnd);
        if (slash_) {
            // Marks go first because one of age 1 spawns its cut line here, in time for
            // UpdateSlashes below.
            s_.ForEachLive(kMarkFirst, kMarkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Mark(r); });
            const slashstroke::Numbers cuts = CutLineNumbers(pools_);
            slashstroke::UpdateSlashes(s_, cuts);
            slashstroke::UpdateTrails(s_, cuts);
        }
        ringwave::Update(s_, kRingFirst, kRingEnd, 51, 50);
        for (int i = EdgeSparkles(f); i > 0; --i)
            EdgeSparkle(s_, pools_.sparkFirst, pools_.sparkEnd);
        if (slash_) s_.UpdateSmokeParticles(pools_.smokeFirst, pools_.smokeEnd);
        s_.UpdateGlowParticles(pools_.featherFirst, pools_.featherEnd, 100, 100);
        s_.UpdateBurstParticles(pools_.burstFirst, pools_.burstEnd);
        const int halo = slash_ ? 33 : 50;
        s_.UpdateGlowParticles(pools_.sparkFirst, pools_.sparkEnd, halo, halo);
        // The white flash weakens by 10 a frame, from 80 on frame 18 to 10 on frame 25.
        if (f >= 18 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 18));
        sys_.shakeRequest = Shake(f);
        if (slash_)
            s_.HitStop(f, 24, 27, 67);
        else
            s_.HitStop(f, 23, 26, 50);
    }

private:
    // Files are loaded before the first PlaySound, since the sounds come from the slots just
    // filled. If no record can be had, the spell goes on without a comet.
    void Open() {
        if (slash_ && large_)
            LoadSpellFiles(s_, kImages142, kSounds143);
        else if (slash_)
            LoadSpellFiles(s_, kImages142, kSounds142);
        else
            LoadSpellFiles(s_, kImages141, kSounds141);
        if (large_) s_.PlaySound(5);
        s_.PlaySound(4);
        s_.PlaySound(0);
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        if (!r) return;
        r[PARTICLE_X] = -64000;
        // Positions are in hundredths of a pixel, so this is 160 pixels above the target's centre:
        // a centre of 400 gives 24000. Widening to 64 bits first keeps the product from
        // overflowing.
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} - 160) * 100;
        SetFlight(r, 360, 120, 3000, 1000, 500);
        // The turn has to be set after SetFlight, which resets it to 0 with a factor of 100. It
        // then grows by a tenth per move: -40, -44, -48.
        r[flier::kTurn] = -40;
        r[flier::kTurnFactor] = 110;
    }

    // The first test also serves spell 143, so its own ramp takes over at frame 20, from 0
    // sparkles there to 19 on frame 39. Spell 142 falls through to the last line for frames 22 to
    // 29.
    int EdgeSparkles(int f) const {
        if (slash_ && f >= 2 && f <= 19) return 1;
        if (large_) return f >= 20 && f <= 39 ? f - 20 : 0;
        return f >= 22 && f <= 29 ? 2 : 0;
    }

    // Integer division builds up from 0 on frame 1 to 9 on frame 19. Spell 141 then jumps to 30
    // and falls by 1 a frame. The slash spells hold 60 or 72 for ten frames, then fall from 40 by
    // 2 a frame, reaching 2 on frame 49.
    int Shake(int f) const {
        if (f >= 1 && f <= 19) return f / 2;
        if (!slash_) return f >= 20 && f <= 49 ? 50 - f : 0;
        if (f >= 20 && f <= 29) return large_ ? 72 : 60;
        return f >= 30 && f <= 49 ? (50 - f) * 2 : 0;
    }

    void Comet(int f, SpellInt* r) {
        using namespace flier;
        const double size = static_cast<double>(r[kScale]), heading = Hundredths(r[kDirection]);
        // Spell 141 adds the glow twice for a brighter halo. At the starting size of 1000 the halo
        // is drawn at scale 10 and the core below at scale 2.
        for (int i = slash_ ? 1 : 2; i > 0; --i) {
            SpellBlend(plat::kBlendAdd, 128);
            plat::SetDrawBright(255, 255, 255);
            DrawRotatedAt(s_, r, size / 100, heading, 11);
        }
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        DrawRotatedAt(s_, r, size / 500, heading, 10);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        const bool late = r[PARTICLE_AGE] >= 20;
        // Age decides when marks begin and the even frame spaces them, one every second frame. As
        // marks keep their records, the 100 in the pool last for 200 frames of this.
        if (slash_ && late && f % 2 == 0) SpawnMark(r);
        if (late)
            for (int i = large_ ? 5 : 1; i > 0; --i)
                ringwave::SpawnAround(s_, kRingFirst, kRingEnd, r[PARTICLE_X], r[PARTICLE_Y], 12000, 6000,
                                      ringwave::Shape::Tall, 400, 100);
        if (!slash_ && R(1) == 0) RandomBurst(r);
        // Shedding comes before MoveFlier, so sparks and feathers take the position, speed and
        // heading the comet was just drawn with.
        ShedSparks(s_, r, slash_ ? 20 : 12, pools_.sparkFirst, pools_.sparkEnd, slash_ ? kShedSlash : kShedPlain);
        ShedFeathers(s_, r, large_ ? 6 : (slash_ ? 3 : 1), pools_.featherFirst, pools_.featherEnd,
                     slash_ ? kShedSlash : kShedPlain);
        ++r[PARTICLE_AGE];
        MoveFlier(r, 1);
    }

    // The burst and its 20 sparks share one random centre, which is why it is worked out once and
    // stored.
    void RandomBurst(const SpellInt* r) {
        const int bx = SaturateInt(r[PARTICLE_X] + RS(8000));
        const int by = SaturateInt(r[PARTICLE_Y] + RS(8000));
        s_.SpawnBurst(pools_.burstFirst, pools_.burstEnd, bx, by, 120, 16, 1000, 15, 9, 6, 4, 300, -30, 500, -30, 30);
        for (int i = 0; i < 20; ++i)
            SpawnGlow(s_, pools_.sparkFirst, pools_.sparkEnd,
                      {.x = int64_t{bx} + RS(2400),
                       .y = int64_t{by} + RS(2400),
                       .speed = R(3200) + 100,
                       .speedDivisor = R(15) + 115,
                       .direction = R(35999),
                       .directionStep = RS(100),
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = R(3200) + 100,
                       .scaleDivisor = R(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 0});
    }

    // Only the size and the kLarge flag tell a mark of spell 143 from one of 142; Mark reads both
    // from the record. With no record to be had, this mark is skipped.
    void SpawnMark(const SpellInt* comet) {
        using namespace mark;
        SpellInt* r = s_.SpawnRecord(kMarkFirst, kMarkEnd);
        if (!r) return;
        r[PARTICLE_X] = comet[PARTICLE_X] + RS(12000);
        r[PARTICLE_Y] = comet[PARTICLE_Y] + RS(6000);
        r[kAngle] = RS(7500);
        r[kReach] = 36000;
        r[kSize] = large_ ? 1200 : 500;
        r[kImageBase] = kMarkImageBase;
        r[kLarge] = large_ ? 1 : 0;
    }

    // Sparks thrown all around a large mark: `count` of them with the given speed, slowing and size ranges.
    void MarkSparks(const SpellInt* r, int count, int64_t speedRange, int slowBase, int64_t scaleRange, int scaleBase) {
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, pools_.sparkFirst, pools_.sparkEnd,
                      {.x = r[PARTICLE_X] + RS(2000),
                       .y = r[PARTICLE_Y] + RS(2000),
                       .speed = R(speedRange) + 500,
                       .speedDivisor = R(15) + slowBase,
                       .direction = R(35999),
                       .directionStep = RS(100),
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = R(scaleRange) + scaleBase,
                       .scaleDivisor = R(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 0});
    }

    // Glows up to age 5, then switches to a larger image that fades. The age is raised last, so
    // the tests for ages 1 and 4 see each age exactly once.
    void Mark(SpellInt* r) {
        using namespace mark;
        const int64_t age = r[PARTICLE_AGE], size = r[kSize], base = r[kImageBase];
        const bool large = r[kLarge] == 1;
        const double sz = static_cast<double>(size);
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            DrawRotatedAt(s_, r, sz / 5000, 0, SaturateInt(base + 1));
            DrawRotatedAt(s_, r, sz / 10000, 0, SaturateInt(base + 1));
            SpellBlend(plat::kBlendAdd, 30 * age);
            // The ring shrinks while it brightens: scale 4.8 at age 1, 1.2 at age 4 and 0 at age
            // 5.
            if (large) DrawRotatedAt(s_, r, 6.0 - 1.2 * static_cast<double>(age), 0, SaturateInt(base));
        } else {
            // Starts at 300, comes down to 255 at age 9 and reaches 0 at age 26.
            SpellBlend(plat::kBlendAdd, 300 - 15 * (age - 6));
            DrawRotatedAt(s_, r, sz / 1600, 0, SaturateInt(base + 2));
            DrawRotatedAt(s_, r, sz / 4000, 0, SaturateInt(base + 1));
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (age == 1) SpawnCutLine(r);
        if (large && age == 4)
            for (int i = 0; i < 30; ++i)
                s_.SpawnSmokeParticle(pools_.smokeFirst, pools_.smokeEnd, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(),
                                      SaturateInt(size / 60 + 30), 108, 85, 5, 400, -28, kMarkSmokeImage, 0);
        // The burst names an image slot nothing loads, so it draws nothing; it is kept for its timing.
        if (large && age >= 4 && age <= 6)
            s_.SpawnBurst(pools_.burstFirst, pools_.burstEnd, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(),
                          SaturateInt(size / 40), SaturateInt(size / 200), SaturateInt(size / 4), 15, 9, 6, 4, 420, -25,
                          560, -25, 3);
        // Six ages of 16 + 12 sparks ask for 168 per mark. With size 1200 the first group draws
        // its speed from R(1200) + 500, the second from R(4800) + 500, so the second is faster and
        // larger.
        if (large && age >= 4 && age <= 9) {
            MarkSparks(r, 16, size, 115, size / 3, 100);
            MarkSparks(r, 12, size * 4, 120, size * 2, 500);
        }
        ++r[PARTICLE_AGE];
    }

    // A cut line starts twice the mark's reach behind it and flies through it along the mark's angle.
    void SpawnCutLine(const SpellInt* m) {
        using namespace slashstroke::slash;
        SpellInt* r = bossslash::SpawnStreakAt(s_, kCutFirst, kCutEnd, m[PARTICLE_X], m[PARTICLE_Y], m[mark::kAngle],
                                               m[mark::kReach], m[mark::kSize]);
        if (!r) return;
        // The unqualified kImageBase is the cut line's field and mark::kImageBase the mark's. The
        // two records have separate layouts, so the qualifiers must stay.
        r[kImageBase] = m[mark::kImageBase];
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool slash_, large_;
    Pools pools_;
};

} // namespace character7comet

// Spells 142 and 143 share the numbers passed here, so a change to either number affects both.
int AnimateComet(CSpell& spell, int frame, CometSpell which) {
    const bool slash = which != CometSpell::Spell141;
    return RunAnimation<character7comet::Animation>(spell, frame, slash ? 22 : 20, slash ? 60 : 56, which);
}

} // namespace character7
