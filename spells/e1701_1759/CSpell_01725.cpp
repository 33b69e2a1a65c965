// Enemy skill 1725: a blast sweeps across the whole screen from its left edge at the target's height, streaming smoke
// and glowing sparks to the right behind a spray of sparks at its front, while a curtain of sparks pours in from the
// left edge; the screen shakes, less each frame, and the game holds a moment at the hit.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace spell01725 {

// SpawnSmoke stores ids from this table in kImage, and Smoke() later looks them up: 30 for the
// plain streaks, 30 upward for the bright ones. Renumbering the fog images means changing
// SpawnSmoke too.
constexpr SpellFile kImages[] = {{0, "Line01_RE.png"},         {1, "Line02_WH.png"},   {2, "Ball01_RE.png"},
                                 {3, "Fog01C_PU.png"},         {10, "Blur01_RE.png"},  {11, "Spark01_YE.png"},
                                 {12, "Spark02_WH.png"},       {20, "Vajra01_YE.png"}, {21, "Blur01_OR.png"},
                                 {22, "MagicCircle02_OR.png"}, {30, "Fog03_OR.png"},   {31, "Fog03_RE.png"},
                                 {32, "Fog03_YE.png"}};
constexpr SpellFile kSounds[] = {{0, "01725.ogg"}};
constexpr int kLeftEdge = -19200; // 192 pixels left of the screen, in 1/100 pixel

// Records of 20 ints besides the glows (6000-9999). The blast (never drawn) holds its head in fields 1 and 2 and its
// tip in 5 and 6; smoke streaks turn in hundredths of a degree.
constexpr int kBlastFirst = 1, kBlastEnd = 100;
// The two smoke ranges touch at 1000, which lets Smoke() walk both in one pass from kSmokeAFirst
// to kSmokeBEnd. Records of another kind placed between them would be moved and drawn as smoke.
constexpr int kSmokeAFirst = 100, kSmokeAEnd = 1000, kSmokeBFirst = 1000, kSmokeBEnd = 1500;
// One pool serves the curtain from Animate, the sprays from HeadGlow and the sparks at the tip.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
namespace blast {
// The same field numbers mean other things in a smoke record: 5 is the tip's x here but the
// direction there. A method therefore opens just one of the two namespaces.
constexpr int kHeadSpeed = 3, kHeadDirection = 4, kTipX = 5, kTipY = 6, kTipSpeed = 7, kTipSpeedFactor = 8;
constexpr int kTipDirection = 9, kTipTurn = 10, kLife = 11, kLifeStep = 12;
} // namespace blast
namespace smoke {
// Factors are percentages applied once a frame, so a speed factor of 94 turns 10000 into 9400.
// Scales are in thousandths: 600 draws at 0.6.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kTurn = 6, kScaleX = 7, kScaleXFactor = 8, kScaleY = 9;
constexpr int kScaleYFactor = 10, kAngle = 11, kSpin = 12, kSpinFactor = 13, kAlpha = 14, kAlphaStep = 15;
constexpr int kImage = 16, kDark = 17;
} // namespace smoke

// Everything that lives from one frame to the next sits in the particle records, since the class
// adds no fields. The blast record is an unseen emitter: Blast() moves it and spawns smoke and
// glows from it, then Smoke() and UpdateGlowParticles carry those on.
class CSpell_01725 final : public queuedskills::QueuedSkill {
public:
    CSpell_01725(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {}

    int Animate(int f) override {
        // Both frame numbers are set before the test of system, so they hold even when nothing can
        // be drawn.
        endFrame = 54;
        hitFrame = 10;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 54, 210);
        if (f == 1) queuedskills::LoadSoundsThenImages(*this, kSounds, kImages);
        // The height is read anew on each call, so the curtain follows the target, while the blast
        // keeps the height it was given on frame 1.
        const int ty = TargetCenterY();
        if (f == 1) SpawnBlast(ty);
        Blast();
        Smoke();
        // The curtain thins out: 14 glows on frame 1 (19 / 2 + 5), 5 on frame 19.
        if (f >= 1 && f <= 19)
            for (int i = 0; i < (20 - f) / 2 + 5; ++i) {
                // The sum and the product are worked out in 64 bits and clamped afterwards, so a
                // far-off target can't overflow an int.
                const int y = SaturateInt((int64_t{ty} + SpellRandSigned(540)) * 100);
                // Random values are drawn into locals first because C++ leaves the order of
                // argument evaluation open; calls written inside SpawnParticle's argument list
                // could use up the random sequence in another order.
                const int speed = 4000 + SpellRand(50000), divisor = 110 + SpellRand(15);
                const int direction = SpellRandSigned(500), turn = SpellRandSigned(100);
                const int rotation = SpellRand(35999), spin = 100 + SpellRand(400);
                const int scale = 100 + SpellRand(10000), shrink = 110 + SpellRand(10);
                SpawnParticle(kGlowFirst, kGlowEnd, kLeftEdge, y, speed, divisor, direction, turn, rotation, spin,
                              scale, shrink, 255, 0, 10);
            }
        // Runs after all three sources of glows have spawned theirs for this frame.
        UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        // Falls from 39 on frame 1 to 1 on frame 39; writing 0 afterwards clears the last request.
        system->shakeRequest = f >= 1 && f <= 39 ? 40 - f : 0;
        HitStop(f, 10, 14, 35);
        return FrameResult(f);
    }

private:
    // Head and tip start at one point. The head has speed 0, so its direction has no effect and it
    // stays at the left edge, while the tip runs off along direction 0 at a constant height.
    void SpawnBlast(int ty) {
        using namespace blast;
        SpellInt* r = SpawnRecord(kBlastFirst, kBlastEnd);
        if (!r) return;
        r[PARTICLE_X] = kLeftEdge;
        r[PARTICLE_Y] = int64_t{ty} * 100;
        r[kHeadSpeed] = 0;
        r[kHeadDirection] = 9000;
        r[kTipX] = kLeftEdge;
        r[kTipY] = int64_t{ty} * 100;
        r[kTipSpeed] = 24000 + SpellRand(12000);
        // The tip keeps 90 percent of its speed each frame: 24000, 21600, 19440. Its whole path
        // thus nears ten times the first step, about 2400 pixels for 24000.
        r[kTipSpeedFactor] = 90;
        r[kTipDirection] = 0;
        r[kTipTurn] = 0;
        // Life drops by 20 a frame: 45 steps bring 900 to 0, and the 46th makes it negative and
        // ends the blast.
        r[kLife] = 900;
        r[kLifeStep] = -20;
    }
    // Moves head and tip, takes the heading from one to the other, then spawns along it. The
    // spawns go to other record ranges than the one being walked.
    void Blast() {
        using namespace blast;
        ForEachLive(kBlastFirst, kBlastEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            ++r[PARTICLE_AGE];
            const double head = Hundredths(r[kHeadDirection]);
            r[PARTICLE_X] += PolarX(r[kHeadSpeed], head);
            r[PARTICLE_Y] += PolarY(r[kHeadSpeed], head);
            const double tip = Hundredths(r[kTipDirection]);
            r[kTipX] += PolarX(r[kTipSpeed], tip);
            r[kTipY] += PolarY(r[kTipSpeed], tip);
            r[kTipSpeed] = ScaleDiv(r[kTipSpeed], r[kTipSpeedFactor], 100);
            r[kTipDirection] += r[kTipTurn];
            r[kLife] += r[kLifeStep];
            const int hx = static_cast<int>(r[PARTICLE_X]), hy = static_cast<int>(r[PARTICLE_Y]);
            const int tx = static_cast<int>(r[kTipX]), tyy = static_cast<int>(r[kTipY]);
            // Taken after the move, because head and tip coincide at the start and give no
            // direction until the tip has left.
            const int heading = CGameSystem::AngleHundredths(hx, hy, tx, tyy);
            // One blast makes at most 29 rounds of smoke, 290 plain and 232 bright streaks, which
            // fit the 900 and 500 records set aside.
            if (r[PARTICLE_AGE] < 30) {
                for (int i = 0; i < 10; ++i)
                    SpawnSmoke(kSmokeAFirst, kSmokeAEnd, hx, hy, heading, false);
                for (int i = 0; i < 8; ++i)
                    SpawnSmoke(kSmokeBFirst, kSmokeBEnd, hx, hy, heading, true);
            }
            // These 19 rounds of 30 glows and the curtain's 185 make 755 at most, well inside the
            // pool of 4000.
            if (r[PARTICLE_AGE] >= 1 && r[PARTICLE_AGE] <= 19) {
                for (int i = 0; i < 10; ++i)
                    HeadGlow(hx, hy, heading, 6400, 0);
                // Five more glows start closer to the axis, within 16 pixels instead of 64, but
                // fan out by up to 24 degrees either way.
                for (int i = 0; i < 5; ++i)
                    HeadGlow(hx, hy, heading, 1600, 2400);
                for (int i = 0; i < 15; ++i) {
                    const bool burst = SpellRand(3) == 0;
                    const int x = SaturateInt(int64_t{tx} + SpellRandSigned(5000));
                    const int y = SaturateInt(int64_t{tyy} + SpellRandSigned(5000));
                    const int speed = 800 + SpellRand(8000), divisor = 125 + SpellRand(15);
                    const int direction = SpellRand(35999), turn = SpellRandSigned(100);
                    const int rotation = SpellRand(35999), spin = 100 + SpellRand(400);
                    const int scale = 100 + SpellRand(3000), shrink = 112 + SpellRand(8);
                    const int index = SpawnParticle(kGlowFirst, kGlowEnd, x, y, speed, divisor, direction, turn,
                                                    rotation, spin, scale, shrink, 3000, -100, 10);
                    // A negative index means no glow was made, so there is no record to change.
                    // Otherwise the burst glow becomes three times as fast and twice as large.
                    if (burst && index >= 0) {
                        SpellInt* g = Particle(index);
                        g[glow::kSpeed] = int64_t{g[glow::kSpeed]} * 3;
                        // Replaces the random direction with one between -69 and -21 degrees, so
                        // the burst glows leave as a slanted jet.
                        g[glow::kDirection] = SpellRandSigned(2400) - 4500;
                        g[glow::kScale] = int64_t{g[glow::kScale]} * 2;
                    }
                }
            }
            // Age 0 marks the record as free, so ForEachLive passes over it from then on.
            if (r[kLife] < 0) r[PARTICLE_AGE] = 0;
        });
    }
    // A glow at the blast's head heading along it (turned by up to `spread` either way), spread `ySpread` up and down.
    void HeadGlow(int hx, int hy, int heading, int ySpread, int spread) {
        const int x = SaturateInt(int64_t{hx} + SpellRandSigned(1600));
        const int y = SaturateInt(int64_t{hy} + SpellRandSigned(ySpread));
        const int speed = 3000 + SpellRand(30000), divisor = 110 + SpellRand(15);
        // With no spread the random call is skipped and the glow keeps the exact heading.
        const int direction = spread > 0 ? heading + SpellRandSigned(spread) : heading;
        const int turn = SpellRandSigned(200), rotation = SpellRand(35999), spin = 100 + SpellRand(400);
        const int scale = 10 + SpellRand(5000), shrink = 110 + SpellRand(8);
        SpawnParticle(kGlowFirst, kGlowEnd, x, y, speed, divisor, direction, turn, rotation, spin, scale, shrink, 2000,
                      -100, 10);
    }
    // The flag sets the look and the range sets the records used, so callers must pair them: false
    // with range A, true with range B. If no record is free the streak is dropped.
    void SpawnSmoke(int first, int end, int hx, int hy, int heading, bool bright) {
        using namespace smoke;
        SpellInt* r = SpawnRecord(first, end);
        if (!r) return;
        r[PARTICLE_X] = hx;
        r[PARTICLE_Y] = bright ? int64_t{hy} + SpellRandSigned(10000) : int64_t{hy};
        r[kSpeed] = 6000 + SpellRand(bright ? 18000 : 12000);
        r[kSpeedFactor] = 94;
        r[kDirection] = heading;
        r[kTurn] = SpellRandSigned(bright ? 100 : 200);
        if (bright) {
            r[kScaleX] = 400 + SpellRand(200);
            r[kScaleXFactor] = 100;
            r[kScaleY] = 250 + SpellRand(500);
            r[kScaleYFactor] = 100;
        } else {
            r[kScaleX] = 600 + SpellRand(600);
            r[kScaleXFactor] = 102 + SpellRand(4);
            r[kScaleY] = 500 + SpellRand(1000);
            // One growth factor for both axes keeps the streak's proportions as it swells.
            r[kScaleYFactor] = r[kScaleXFactor];
        }
        r[kAngle] = SpellRand(35999);
        r[kSpin] = SpellRandSigned(bright ? 100 : 800);
        r[kSpinFactor] = 95;
        r[kAlpha] = bright ? 300 + SpellRand(200) : 64 + SpellRand(64);
        // Alpha sets the lifetime: a plain streak of 64 losing 4 a frame reaches 0 after 16 steps
        // and is freed on the 17th.
        r[kAlphaStep] = bright ? -20 - SpellRand(10) : -4 - SpellRand(8);
        r[kImage] = bright ? 30 + SpellRand(2) : 30;
        r[kDark] = bright ? 0 : SpellRand(1);
    }
    // Draws each streak before moving it, so a new one is first seen where it was spawned.
    void Smoke() {
        using namespace smoke;
        ForEachLive(kSmokeAFirst, kSmokeBEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Dark streaks cover what lies behind them in deep red, the others add light. Both
            // branches set blend and brightness because the settings carry over from the streak
            // before.
            if (r[kDark] == 1) {
                SpellBlend(plat::kBlendAlpha, r[kAlpha]);
                plat::SetDrawBright(64, 0, 0);
            } else {
                SpellBlend(plat::kBlendAdd, r[kAlpha]);
                plat::SetDrawBright(255, 255, 255);
            }
            system->DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kScaleX]) / 1000.0,
                static_cast<double>(r[kScaleY]) / 1000.0, Hundredths(r[kAngle]), Image(r[kImage]), 1);
            ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kTurn];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kAngle] += r[kSpin];
            r[kSpin] = ScaleDiv(r[kSpin], r[kSpinFactor], 100);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // Without this reset the red tint and the last blend mode would leak into the glows drawn
        // next.
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
};

} // namespace spell01725

std::unique_ptr<CSpell> MakeSpell_01725(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01725::CSpell_01725>(spellId, param, battle);
}
