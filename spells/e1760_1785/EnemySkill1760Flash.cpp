/*
 * Draws one frame of a glow effect from a table of numbers, and holds the tables. Animate sets the
 * timing and, with a game system linked, hands the frame to Run, which dims the screen, plays the
 * due cues, spawns glows through Emit, updates them and lays the flash or shake on top. Live glows
 * stay in the spell's particle records between frames; the rest follows from the frame number.
 * Images and sounds are loaded on frame 1 alone, so that frame must be run before later ones.
 */
#include "spells/e1760_1785/EnemySkill1760Flash.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <string>

namespace enemyskill1760flash {

namespace enemyskill1760flash_detail {

// Spawning and updating must use the same record range, or new glows would not be moved or drawn.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// One emitter call, its random draws in argument order.
void Emit(CSpell& s, Pattern pattern, int64_t f, int b) {
    // Positions are in hundredths of a pixel, widened to 64 bits before the multiplication so that
    // it cannot overflow.
    const int64_t cx = int64_t{s.TargetCenterX()} * 100;
    const int64_t cy = int64_t{s.TargetCenterY()} * 100;
    GlowSpawn g{};
    switch (pattern) {
    case Pattern::Rising:
        // Starts about 20 to 180 pixels below the centre and sets off straight up, as y grows
        // downward and -9000 is -90 degrees. The braces fix the order of the draws, which call
        // arguments would not.
        g = {.x = cx + SpellRandSigned(24000),
             .y = cy + 10000 + SpellRandSigned(8000),
             .speed = SpellRand(20000) + 1000,
             .speedDivisor = SpellRand(10) + 125,
             .direction = -9000,
             .directionStep = SpellRandSigned(120),
             .rotation = SpellRand(35999),
             .rotationStep = SpellRand(400) + 100,
             .scale = SpellRand(1940) + 60,
             .scaleDivisor = SpellRand(5) + 110,
             .alpha = 255,
             .alphaStep = 0,
             .image = b};
        break;
    case Pattern::BurstLarge:
    case Pattern::BurstSmall: {
        const bool large = pattern == Pattern::BurstLarge;
        // Large glows are slow and big (speed 100 to 2500, scale 200 to 2200), small ones quicker
        // and finer (100 to 4100, 40 to 680); the other draws are the same.
        g = {.x = cx + SpellRandSigned(12000),
             .y = cy + SpellRandSigned(12000),
             .speed = SpellRand(large ? 2400 : 4000) + 100,
             .speedDivisor = SpellRand(10) + 125,
             .direction = SpellRand(35999),
             .directionStep = SpellRandSigned(120),
             .rotation = SpellRand(35999),
             .rotationStep = SpellRand(400) + 100,
             .scale = large ? SpellRand(2000) + 200 : SpellRand(640) + 40,
             .scaleDivisor = SpellRand(5) + 110,
             .alpha = 255,
             .alphaStep = 0,
             .image = b};
        break;
    }
    case Pattern::Widening:
        // Spread and speed grow with the frame: on frame 4 a glow starts within 20 pixels of the
        // centre on each axis, on frame 143 within 715.
        g = {.x = cx + SpellRandSigned(500 * f),
             .y = cy + SpellRandSigned(500 * f),
             .speed = SpellRand(250 * f) + 400,
             .speedDivisor = SpellRand(10) + 125,
             .direction = SpellRand(35999),
             .directionStep = SpellRandSigned(120),
             .rotation = SpellRand(35999),
             .rotationStep = SpellRand(400) + 100,
             .scale = SpellRand(5000) + 100,
             .scaleDivisor = SpellRand(5) + 110,
             .alpha = 255,
             .alphaStep = 0,
             .image = b};
        break;
    case Pattern::Sweep:
        // Does not use the target: glows start within 800 pixels of the screen origin on each axis
        // and head right and down at 16 to 32 degrees.
        g = {.x = SpellRandSigned(80000),
             .y = SpellRandSigned(80000),
             .speed = SpellRand(50000) + 5000,
             .speedDivisor = SpellRand(15) + 110,
             .direction = 2400 + SpellRandSigned(800),
             .directionStep = SpellRandSigned(100),
             .rotation = SpellRand(35999),
             .rotationStep = SpellRand(400) + 100,
             .scale = SpellRand(6600) + 100,
             .scaleDivisor = SpellRand(8) + 112,
             .alpha = 255,
             .alphaStep = 0,
             .image = b};
        break;
    }
    SpawnGlow(s, kGlowFirst, kGlowEnd, g);
}

// The white box's strength on a frame: rising to the impact, then falling; -1 outside both ramps.
int64_t FlashAlpha(Overlay overlay, int64_t f) {
    if (overlay == Overlay::FlashFast) {
        if (f >= 1 && f <= 19) return 16 * (f - 1);
        // Frame 20 gives 300 and frame 38 gives 12, but frame 39 gives -4, which Run skips like
        // the -1.
        if (f >= 20 && f <= 39) return 300 - 16 * (f - 20);
    } else if (overlay == Overlay::FlashSlow) {
        if (f >= 1 && f <= 119) return 3 * (f - 1);
        // The rise ends at 354 on frame 119; the fall starts from 300 and is down to 5 on frame
        // 179.
        if (f >= 120 && f <= 179) return 300 - 5 * (f - 120);
    }
    return -1;
}

// The shake's strength: 0 on frame 10 up to 18 on frame 19, 20 through frame 39, then 20 down to 2
// on frame 49.
int64_t Shake(int64_t f) {
    if (f >= 10 && f <= 19) return 2 * f - 20;
    if (f >= 20 && f <= 39) return 20;
    if (f >= 40 && f <= 49) return 100 - 2 * f;
    return 0;
}

void Run(CSpell& s, int frame, const Member& m) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(frame, m.end, m.dim);
    if (frame == 1) {
        for (int i = 0; i < 3; ++i)
            s.LoadImageAt(m.image + i, (std::string("Content/img1/Spell/") + m.images[i]).c_str());
        for (const Cue& cue : m.cues)
            s.LoadSoundAt(cue.slot, (std::string("Content/se1/Spell/") + cue.name).c_str());
    }
    // Comes after the loading, since a cue for frame 1 needs its sound on that same frame.
    for (const Cue& cue : m.cues)
        if (cue.frame == frame) s.PlaySound(cue.slot);
    // The window bounds only the spawning; the update below runs on later frames too, so the last
    // glows can finish their flight.
    if (frame >= m.spawnFirst && frame <= m.spawnLast)
        for (const Emitter& e : m.emitters)
            for (int n = 0; n < e.count; ++n)
                Emit(s, e.pattern, frame, m.image);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, m.haloAlpha, m.haloScale);
    if (m.overlay == Overlay::Shake) {
        // Written on each frame, 0 included, so the request drops back to 0 after frame 49.
        sys.shakeRequest = static_cast<int>(Shake(frame));
    } else if (const int64_t a = FlashAlpha(m.overlay, frame); a >= 0) {
        FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(a));
    }
}

constexpr Cue kCues1764[] = {{.slot = 0, .name = "sumonn002_1.mp3", .frame = 1}};
constexpr Cue kCues1768[] = {{.slot = 0, .name = "summon002_1.mp3", .frame = 1},
                             {.slot = 1, .name = "blast001_1.mp3", .frame = 1}};
constexpr Cue kCues1769[] = {{.slot = 0, .name = "charge002_1.mp3", .frame = 1}};
constexpr Cue kCues1770[] = {{.slot = 0, .name = "charge002_1.mp3", .frame = 1},
                             {.slot = 1, .name = "light009.ogg", .frame = 1},
                             {.slot = 2, .name = "light006_3.mp3", .frame = 1}};
constexpr Cue kCues1776[] = {{.slot = 0, .name = "diffusion002.mp3", .frame = 1}};
constexpr Cue kCues1780[] = {{.slot = 0, .name = "zp_ene_005.mp3", .frame = 1},
                             {.slot = 1, .name = "wind003.mp3", .frame = 76}};

// The rising members differ only in their colours and sounds.
constexpr Member Rising(const char* halo, const char* core, std::span<const Cue> cues) {
    // The hit on frame 20 is where FlashAlpha turns from rise to fall; those frames are fixed
    // there, so both must change together.
    return {.hit = 20,
            .end = 40,
            .dim = 200,
            .image = 0,
            .images = {halo, core, "Spark02_WH.png"},
            .spawnFirst = 1,
            .spawnLast = 39,
            .emitters = {{.pattern = Pattern::Rising, .count = 2}, {.pattern = Pattern::Rising, .count = 0}},
            .haloAlpha = 50,
            .haloScale = 50,
            .overlay = Overlay::FlashFast,
            .cues = cues};
}
constexpr Member Burst(std::span<const Cue> cues) {
    return {.hit = 12,
            .end = 32,
            .dim = 200,
            .image = 0,
            .images = {"Blur01_PU.png", "Spark01_BL.png", "Spark02_WH.png"},
            .spawnFirst = 1,
            .spawnLast = 19,
            .emitters = {{.pattern = Pattern::BurstLarge, .count = 1}, {.pattern = Pattern::BurstSmall, .count = 4}},
            .haloAlpha = 33,
            .haloScale = 50,
            .overlay = Overlay::None,
            .cues = cues};
}

} // namespace enemyskill1760flash_detail

using namespace enemyskill1760flash_detail;

int Animate(CSpell& spell, int frame, const Member& member) {
    // Set before the system check, so the timing holds even when nothing is drawn.
    spell.hitFrame = member.hit;
    spell.endFrame = member.end;
    if (spell.system) Run(spell, frame, member);
    return spell.FrameResult(frame);
}

const Member kSummon1764 = Rising("Blur01_PU.png", "Spark01_PU.png", kCues1764);
const Member kSummon1768 = Rising("Blur01_PU.png", "Spark01_PU.png", kCues1768);
const Member kTransform1769 = Rising("Blur01_PU.png", "Spark01_PU.png", kCues1769);
const Member kTransform1770 = Rising("Blur01_OR.png", "Spark01_YE.png", kCues1770);
const Member kMerge1771 = Rising("Blur01_GR.png", "Spark01_OL.png", kCues1770);
const Member kBurst1776 = Burst(kCues1776);
// The hit again meets the turn of the flash, frame 120 of the slow ramp, and 6 calls a frame over
// frames 4 to 143 make 840.
const Member kSprite1780 = {
    .hit = 120,
    .end = 200,
    .dim = 200,
    .image = 0,
    .images = {"Blur01_PU.png", "Spark01_PI.png", "Spark02_PU.png"},
    .spawnFirst = 4,
    .spawnLast = 143,
    .emitters = {{.pattern = Pattern::Widening, .count = 6}, {.pattern = Pattern::Widening, .count = 0}},
    .haloAlpha = 50,
    .haloScale = 50,
    .overlay = Overlay::FlashSlow,
    .cues = kCues1780};
const Member kTreasure1783 = Burst({});
const Member kLastGasp1784 = Burst({});
const Member kLastGasp1785 = Burst({});
// Uses image slots 10 to 12 and makes 40 calls a frame for 30 frames, 1200 in all; the shake is
// back to 0 by frame 50, before the end at 64.
const Member kSweep1966 = {
    .hit = 24,
    .end = 64,
    .dim = 210,
    .image = 10,
    .images = {"Blur01_BL.png", "Spark01_CY.png", "Spark02_WH.png"},
    .spawnFirst = 10,
    .spawnLast = 39,
    .emitters = {{.pattern = Pattern::Sweep, .count = 40}, {.pattern = Pattern::Sweep, .count = 0}},
    .haloAlpha = 80,
    .haloScale = 80,
    .overlay = Overlay::Shake,
    .cues = {}};

} // namespace enemyskill1760flash
