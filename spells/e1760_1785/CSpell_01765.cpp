// The self-destruction of enemy 7006: it gives up all its HP; red light and streaks gather on the target under
// spinning swirls while a blazing shell arcs in from the upper right and explodes there in fire, sparks and smoke.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Sparks.h"
#include "spells/e1760_1785/EnemySkill1760Streaks.h"
#include "spells/e1760_1785/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <string>

namespace spell01765 {

// Runs the attack as one timeline in which the shell's fall sets off the blast. Run spawns
// streaks, swirls and, at frame 8, the shell; Shell moves it, leaves trail sparks around it and,
// from the frame it drops below the target, spawns smoke and explosion sparks and then draws the
// glow. Smoke and Sparks run after Shell, so they show what it has just spawned. The kinds share
// the spell's records but keep to separate index ranges, because the same field index means
// different things in each layout. The HP cost is apart from all this: OnCast queues it.
constexpr int kStreakFirst = 0, kStreakEnd = 100;
constexpr int kSwirlFirst = 100, kSwirlEnd = 500;
constexpr int kShellFirst = 500, kShellEnd = 600;
constexpr int kSmokeFirst = 7500, kSmokeEnd = 8000;
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;

// A swirl spinning ever slower on the centre (angle in hundredths of a degree) and fading out.
namespace swirl {
constexpr int kAngle = 3, kTurn = 4, kTurnFactor = 5, kSizeX = 8, kSizeXFactor = 9, kSizeY = 10, kSizeYFactor = 11,
              kAlpha = 12, kAlphaStep = 13, kImage = 19;
}
// The shell: rises, falls under a pull and, once past the target's height, counts the frames of its explosion.
namespace shell {
// Positions and speeds are in hundredths of a pixel, factors in percent. kCounter stays 0 in
// flight and counts from 1 once the shell has dropped past the target.
constexpr int kX = 1, kSpeedX = 2, kSpeedXFactor = 3, kY = 4, kSpeedY = 5, kSpeedYFactor = 6, kSize = 7,
              kSizeFactor = 8, kAlpha = 11, kAlphaStep = 12, kCounter = 13;
}
// Smoke: drifting up along its direction (tenths of a degree), slowing, turning and shrinking.
namespace smoke {
constexpr int kX = 1, kY = 2, kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7,
              kRotationStep = 8, kSizeDivisor = 9;
}

// These names carry no extension and are loaded with kSpellImageStems; the table of spell 1762 has
// extensions and goes with kSpellImages.
constexpr SpellFile kImages[] = {{0, "CLine01_OR"},  {1, "Blur01_RE"},     {2, "Fog01_YE"},   {3, "Blur01_RE"},
                                 {4, "Ball02_OR"},   {5, "SRing02Big_OR"}, {10, "Blur01_OR"}, {11, "Spark01_RE"},
                                 {12, "Spark02_WH"}, {20, "Blur01_YE"},    {21, "Ball02_RE"}, {30, "Wave02_OR"},
                                 {31, "Wave01B_RE"}};
constexpr const char* kSounds[] = {"wind004_2.mp3", "fire001_1.ogg", "fire004.ogg", "bomb001_2.mp3"};

// One kind of explosion spark: how many a frame and the ranges of its numbers.
struct SparkKind {
    // kExplosion names these fields in its initializers, so their order here must be kept: C++
    // wants designators in declaration order.
    int count;
    int spreadX;        // x: target x + RandomSigned(spreadX); -1: Rand(2112) anywhere across the screen
    int yRand, yOffset; // y: target y + Rand(yRand) + yOffset; -1: the screen's bottom edge (1188 px)
    int speedRand, speedBase;
    int direction; // 0: Rand(100) - 1000, slightly left of straight up; else this
    int sizeRand, sizeBase, rotationRand, rotationBase, sizeDivisorRand, sizeDivisorBase;
};
// One set of sparks is spawned per frame while the shell's counter runs from 1 to 12: 5 + 2 + 12 +
// 12 = 31 a frame, 372 in all, well within the 2000 spark records.
constexpr SparkKind kExplosion[] = {
    {.count = 5,
     .spreadX = -1,
     .yRand = -1,
     .yOffset = 0,
     .speedRand = 30000,
     .speedBase = 3000,
     .direction = 0,
     .sizeRand = 10000,
     .sizeBase = 100,
     .rotationRand = 100,
     .rotationBase = 20,
     .sizeDivisorRand = 10,
     .sizeDivisorBase = 110},
    {.count = 2,
     .spreadX = 80,
     .yRand = 80,
     .yOffset = -40,
     .speedRand = 24000,
     .speedBase = 18000,
     .direction = 0,
     .sizeRand = 7200,
     .sizeBase = 3600,
     .rotationRand = 100,
     .rotationBase = 20,
     .sizeDivisorRand = 10,
     .sizeDivisorBase = 110},
    {.count = 12,
     .spreadX = 240,
     .yRand = 80,
     .yOffset = -40,
     .speedRand = 8000,
     .speedBase = 4000,
     .direction = 0,
     .sizeRand = 3600,
     .sizeBase = 10,
     .rotationRand = 100,
     .rotationBase = 20,
     .sizeDivisorRand = 10,
     .sizeDivisorBase = 110},
    {.count = 12,
     .spreadX = 500,
     .yRand = 240,
     .yOffset = -240,
     .speedRand = 1600,
     .speedBase = 100,
     .direction = -900,
     .sizeRand = 1200,
     .sizeBase = 10,
     .rotationRand = 40,
     .rotationBase = 10,
     .sizeDivisorRand = 5,
     .sizeDivisorBase = 105},
};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) Load();
        if (f == 1) s_.PlaySound(0);
        // Blast sounds, flash, shake and HitStop go by the frame number and not by the shell's
        // counter, so a change to the shell's path or speed must be matched here.
        if (f == 32)
            for (int slot = 1; slot <= 3; ++slot)
                s_.PlaySound(slot);
        if (f <= 39) GatheringLight(f);
        if (f >= 0 && f <= 29)
            for (int64_t i = 0; i < f / 6 + 2; ++i)
                enemyskill1760streaks::Spawn(s_, kStreakFirst, kStreakEnd, s_.TargetCenterX(), s_.TargetCenterY(),
                                             f + 110, 10);
        enemyskill1760streaks::Update(s_, kStreakFirst, kStreakEnd, 0);
        if (f >= 0 && f <= 15) SpawnSwirl(f);
        Swirls();
        if (f == 8) SpawnShell();
        Shell();
        Smoke();
        Sparks();
        if (f >= 32 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(400 - 10 * f));
        // Written each frame, so the shake ends by itself: 40 at frame 32, 2 at frame 51, then 0.
        sys_.shakeRequest = f >= 32 && f <= 51 ? static_cast<int>(104 - 2 * f) : 0;
        s_.HitStop(frame, 32, 37, 35);
    }

private:
    void Load() {
        LoadImageFiles(s_, kImages, kSpellImageStems);
        for (int i = 0; i < 4; ++i)
            s_.LoadSoundAt(i, (std::string("Content/se1/Spell/") + kSounds[i]).c_str());
    }

    void GatheringLight(int64_t f) {
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        // This glow has a positive alpha only from frame 26 (10 * 26 - 250 = 10), while the two
        // below build up from the start.
        BlendAdd(10 * f - 250);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 5, 0, 1);
        BlendAdd(6 * f);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 2.5, 0, 1);
        BlendAdd(4 * f);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 6, 0, 1);
    }

    void SpawnSwirl(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kSwirlFirst, kSwirlEnd);
        if (!r) return;
        using namespace swirl;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
        r[kAngle] = SpellRand(35999);
        r[kTurn] = SpellRandSigned(2000) + 6000;
        // Percent of the turn kept each frame, about 85 to 90: a turn of 6000 (60 degrees) at 90
        // becomes 5400, then 4860.
        r[kTurnFactor] = 90 - SpellRand(5);
        r[kSizeX] = f * 20 + SpellRand(f * 20 + 100) + 10;
        // One random number serves both axes, so width and height grow or shrink together and the
        // swirl keeps its 3 to 1 proportion.
        const int h = SpellRandSigned(5);
        r[kSizeXFactor] = h + 100;
        r[kSizeY] = r[kSizeX] / 3;
        r[kSizeYFactor] = h + 100;
        r[kAlpha] = SpellRand(150) + 300;
        r[kAlphaStep] = SpellRand(16) + 16;
        r[kImage] = 30;
    }
    void Swirls() {
        using namespace swirl;
        s_.ForEachLive(kSwirlFirst, kSwirlEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double a = Hundredths(r[kAngle]);
            const auto size = [&](int field, double divisor) { return static_cast<double>(r[field]) / divisor; };
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The second image lies under the first and is 1000 / 960, about 4 percent, larger in
            // scale.
            sys_.DrawTransformedImage(x, y, size(kSizeX, 960), size(kSizeY, 960), a, s_.Image(r[kImage] + 1));
            sys_.DrawTransformedImage(x, y, size(kSizeX, 1000), size(kSizeY, 1000), a, s_.Image(r[kImage]));
            ++r[PARTICLE_AGE];
            r[kAngle] += r[kTurn];
            r[kTurn] = ScaleDiv(r[kTurn], r[kTurnFactor], 100);
            r[kSizeX] = ScaleDiv(r[kSizeX], r[kSizeXFactor], 100);
            r[kSizeY] = ScaleDiv(r[kSizeY], r[kSizeYFactor], 100);
            r[kAlpha] -= r[kAlphaStep];
            // Age 0 frees the record. With alpha from 300 to 450 and steps of 16 to 32, a swirl
            // lasts about 10 to 29 frames.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnShell() {
        SpellInt* r = s_.SpawnRecord(kShellFirst, kShellEnd);
        if (!r) return;
        using namespace shell;
        // Starts 300 px right of the target and 400 px above it, and drifts left 12.5 px a frame:
        // 23 steps take it 287.5 px, almost over the target when it comes down.
        r[kX] = (int64_t{s_.TargetX()} + 300) * 100;
        r[kSpeedX] = -1250;
        r[kSpeedXFactor] = 100;
        r[kY] = (int64_t{s_.TargetY()} - 400) * 100;
        // Upward at 48 px a frame, with the 600 in Shell pulling it down by 6 px more each frame.
        // After 22 steps it is 330 px below its start, short of the 400; after 23 it is 414 px
        // below and crosses, at frame 30.
        r[kSpeedY] = -4800;
        r[kSpeedYFactor] = 100;
        r[kSize] = 6000;
        r[kSizeFactor] = 92;
        r[kAlpha] = 0;
        // Trail sparks copy this alpha, so they come in faintly: 50, 100, 150 and so on.
        r[kAlphaStep] = 50;
        r[kCounter] = 0;
    }
    // Draws the glow for frame c of the blast, fixed on the target and not on the shell, which
    // goes on falling. Each layer fades at its own rate: the ring reaches zero at c = 12, the low
    // glows drop below zero only after c = 33.
    void Explosion(int64_t c) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        SpellBlend(plat::kBlendAdd, 400 - 20 * c);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 2, 1, 0, 2);
        SpellBlend(plat::kBlendAdd, 500 - 20 * c);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(int64_t{ty} - 60), 4, 4, 0, 4);
        SpellBlend(plat::kBlendAdd, 480 - 40 * c);
        const double ring = 4 + 1.5 * static_cast<double>(c);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), ring, ring / 3, 0, 5);
        SpellBlend(plat::kBlendAdd, 400 - 12 * c);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 1, 0.5, 0, 3);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 2, 1, 0, 3);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 4, 2, 0, 3);
        SpellBlend(plat::kBlendNone, 255);
    }
    // Draws, moves and then spawns. The shell has no image of its own; in flight just its trail
    // sparks show where it is. The record is not freed here, so after the crossing the counter
    // goes on rising and the glow ends by its falling alpha.
    void Shell() {
        using namespace shell;
        s_.ForEachLive(kShellFirst, kShellEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[kCounter] >= 1) Explosion(r[kCounter]);
            ++r[PARTICLE_AGE];
            if (r[kCounter] >= 1) ++r[kCounter];
            r[kX] += r[kSpeedX];
            r[kSpeedX] = ScaleDiv(r[kSpeedX], r[kSpeedXFactor], 100);
            r[kY] += r[kSpeedY];
            r[kSpeedY] = int64_t{ScaleDiv(r[kSpeedY], r[kSpeedYFactor], 100)} + 600;
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kAlpha] += r[kAlphaStep];
            // The test for 0 makes the crossing count once; otherwise the counter would be set
            // back to 1 each frame as the shell falls on. Sparks start in this same frame, the
            // glow in the next.
            if (r[kCounter] == 0 && r[kY] > int64_t{s_.TargetY()} * 100) r[kCounter] = 1;
            const int64_t c = r[kCounter];
            if (c == 0)
                for (int i = 0; i < 5; ++i)
                    TrailSpark(r);
            if (c >= 1 && c <= 12)
                for (const SparkKind& kind : kExplosion)
                    for (int i = 0; i < kind.count; ++i)
                        ExplosionSpark(kind);
            if (c >= 1 && c <= 10)
                for (int i = 0; i < 2; ++i)
                    SpawnSmoke();
        });
    }
    void TrailSpark(const SpellInt* shellRecord) {
        SpellInt* p = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!p) return;
        using namespace enemyskill1760sparks;
        // Read with shell:: since both layouts have a kSize, and a plain kSize here means the
        // spark's.
        const int64_t size = shellRecord[shell::kSize];
        // The trail narrows as the shell shrinks: on the first frame the size is 6000 * 92 / 100 =
        // 5520 and the scatter 17760, about 178 px either way.
        p[kX] = shellRecord[shell::kX] + SpellRandSigned(3 * size + 1200);
        p[kY] = shellRecord[shell::kY] + SpellRandSigned(3 * size + 1200);
        p[kSpeed] = SpellRand(1000) + 100;
        p[kSpeedDivisor] = SpellRand(15) + 115;
        p[kDirection] = SpellRand(3599);
        p[kRotation] = SpellRand(3599);
        p[kSize] = SpellRand(size + 100);
        p[kRotationStep] = SpellRand(100) + 20;
        p[kSizeDivisor] = SpellRand(8) + 112;
        p[kDirectionStep] = 20 - SpellRand(40);
        p[kAlpha] = shellRecord[shell::kAlpha];
    }
    void ExplosionSpark(const SparkKind& k) {
        SpellInt* p = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!p) return;
        using namespace enemyskill1760sparks;
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        p[kX] = (k.spreadX < 0 ? int64_t{SpellRand(2112)} : tx + SpellRandSigned(k.spreadX)) * 100;
        p[kY] = k.yRand < 0 ? int64_t{118800} : (ty + SpellRand(k.yRand) + k.yOffset) * 100;
        p[kSpeed] = SpellRand(k.speedRand) + k.speedBase;
        p[kSpeedDivisor] = SpellRand(15) + 110;
        // Tenths of a degree: 0 stands for a random angle from about -1000 to -900, so no kind can
        // ask for exactly 0.
        p[kDirection] = k.direction == 0 ? SpellRand(100) - 1000 : k.direction;
        p[kRotation] = SpellRand(3599);
        p[kSize] = SpellRand(k.sizeRand) + k.sizeBase;
        p[kRotationStep] = SpellRand(k.rotationRand) + k.rotationBase;
        p[kSizeDivisor] = SpellRand(k.sizeDivisorRand) + k.sizeDivisorBase;
        p[kDirectionStep] = 24 - SpellRand(48);
        p[kAlpha] = 255;
    }
    void SpawnSmoke() {
        SpellInt* p = s_.SpawnRecord(kSmokeFirst, kSmokeEnd);
        if (!p) return;
        using namespace smoke;
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        p[kX] = (tx + SpellRandSigned(600)) * 100;
        p[kY] = (ty + SpellRand(440) - 440) * 100;
        p[kSpeed] = SpellRand(800) + 400;
        p[kSpeedDivisor] = SpellRand(15) + 110;
        // From about -120 to -60 degrees, so the puffs spread evenly around straight up.
        p[kDirection] = -SpellRand(600) - 600;
        p[kRotation] = SpellRand(3599);
        p[kSize] = SpellRand(4000) + 100;
        p[kRotationStep] = SpellRand(4) + 20;
        p[kSizeDivisor] = SpellRand(20) + 120;
    }
    void Smoke() {
        using namespace smoke;
        s_.ForEachLive(kSmokeFirst, kSmokeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            const int x = SpellPixels(p[kX]), y = SpellPixels(p[kY]);
            const double scale = static_cast<double>(p[kSize]) / 1000, rotation = Tenths(p[kRotation]);
            SpellBlend(plat::kBlendAdd, 100);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale, rotation, 20);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale, rotation, 21);
            SpellBlend(plat::kBlendNone, 255);
            ++p[PARTICLE_AGE];
            const double d = Tenths(p[kDirection]);
            p[kX] += PolarX(p[kSpeed], d);
            p[kY] += PolarY(p[kSpeed], d);
            p[kSpeed] = ScaleDiv(p[kSpeed], 100, p[kSpeedDivisor]);
            p[kRotation] += p[kRotationStep];
            // The extra 20 ends small puffs early: with divisor 125, 1000 becomes 780, while 30
            // becomes 4 and the puff is freed.
            p[kSize] = int64_t{ScaleDiv(p[kSize], 100, p[kSizeDivisor])} - 20;
            if (p[kSize] < 10) p[PARTICLE_AGE] = 0;
        });
    }
    void Sparks() {
        using namespace enemyskill1760sparks;
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            const int x = SpellPixels(p[kX]), y = SpellPixels(p[kY]);
            // The blur under each spark gets half the alpha of the two images above it and is not
            // turned.
            SpellBlend(plat::kBlendAdd, p[kAlpha] / 2);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), static_cast<double>(p[kSize]) / 2000, 0, 10);
            SpellBlend(plat::kBlendAdd, p[kAlpha]);
            const double scale = static_cast<double>(p[kSize]) / 1000;
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale, Rotation(p), 11);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale, Rotation(p), 12);
            Advance(p, 2, 5);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01765 final : public CSpell {
public:
    CSpell_01765(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 30, 60); }
    // The whole HP it has now: the impact applies it to the actor, hit or not.
    void OnCast() override {
        // Read at the cast, so later HP changes do not alter the queued amount; without an actor
        // unit nothing is queued.
        if (const CUnit* actor = ActorUnit()) battle->pendingDamage[battle->actorSlot] = actor->hp;
    }
    void OnImpact() override {}
};

} // namespace spell01765

std::unique_ptr<CSpell> MakeSpell_01765(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01765::CSpell_01765>(spellId, param, battle);
}
