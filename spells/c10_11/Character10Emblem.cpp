// The emblem drop of spells 206-211: an emblem sinks inside widening light ellipses and a turning magic circle
// while sparks rise around it; the large forms (209-211) centre it on the screen and add a widening ring, four
// copies of the emblem flying out on a flat spiral, and light streams shooting up from below.
#include "spells/RisingSpark.h"
#include "spells/c10_11/Character10.h"
#include "spells/c10_11/Character10_11Draw.h"
#include "spells/c10_11/Character10_11Orbiters.h"
#include "spells/c10_11/Character10_11Streams.h"

namespace character10 {

namespace character10emblem {

// What differs between the emblems (the large forms take the spear's, bead's and mirror's columns).
struct Look {
    // The slot number travels with the path, so the draw calls use fixed slots while a look brings
    // its own pictures. The first look has no file in slot 91, which is why its haloScale and
    // copyHaloDivisor are 0.
    SpellFile images[7]; // slots 1, 10, 11, 12, 32, 90, 91 (path null: none)
    SpellFile large[2];  // the large forms' ring (4) and stream line (70)
    double circleScale;  // first circle draw: (scale, scale / 3)
    bool additiveEmblem; // else alpha
    double emblemScale, emblemGrowth, emblemAngle;
    double haloScale;            // images[91] drawn twice; 0: none
    int sparkX, sparkY0, sparkY; // the sparks' spread around the sinking emblem (small forms)
    // Large forms: the orbiting copies' draws and spark spread.
    double copyDivisor, copyAngle, copyHaloDivisor;
    int copySpread;
};

#define C10_IMG(name) "Content/img1/Spell/" name ".png"
// AnimateEmblem indexes this table with the numeric value of Emblem, so the rows must stay in the
// order of that enum's values.
const Look kLooks[3] = {
    {.images = {{1, C10_IMG("Blur01_OR")},
                {10, C10_IMG("Blur01_OR")},
                {11, C10_IMG("Spark01_YE")},
                {12, C10_IMG("Spark02_WH")},
                {32, C10_IMG("MagicCircle03_OR")},
                {90, C10_IMG("SpearL01_YE")},
                {91, nullptr}},
     .large = {{4, C10_IMG("Ring01_OR")}, {70, C10_IMG("CLine01_OR")}},
     .circleScale = 0.75,
     .additiveEmblem = true,
     .emblemScale = 0.7,
     .emblemGrowth = 0.001,
     .emblemAngle = angles::kQuarterTurn,
     .haloScale = 0,
     .sparkX = 9000,
     .sparkY0 = 56000,
     .sparkY = 24000,
     .copyDivisor = 1000,
     .copyAngle = -angles::kQuarterTurn,
     .copyHaloDivisor = 0,
     .copySpread = 1000},
    {.images = {{1, C10_IMG("Blur01_PU")},
                {10, C10_IMG("Blur01_PU")},
                {11, C10_IMG("Spark01_BL")},
                {12, C10_IMG("Spark02_WH")},
                {32, C10_IMG("MagicCircle03_PU")},
                {90, C10_IMG("Magatama01_DA")},
                {91, C10_IMG("Blur01_PU")}},
     .large = {{4, C10_IMG("Ring01_PU")}, {70, C10_IMG("CLine01_PU")}},
     .circleScale = 1.0,
     .additiveEmblem = false,
     .emblemScale = 1.5,
     .emblemGrowth = 0.0025,
     .emblemAngle = 0,
     .haloScale = 3.0,
     .sparkX = 9000,
     .sparkY0 = 56000,
     .sparkY = 24000,
     .copyDivisor = 660,
     .copyAngle = 0,
     .copyHaloDivisor = 330,
     .copySpread = 2000},
    {.images = {{1, C10_IMG("Blur01_PU")},
                {10, C10_IMG("Blur01_PH")},
                {11, C10_IMG("Spark01_PU")},
                {12, C10_IMG("Spark02_WH")},
                {32, C10_IMG("MagicCircle03_PH")},
                {90, C10_IMG("Mirrir01_PH")},
                {91, C10_IMG("Blur01_PU")}},
     .large = {{4, C10_IMG("Ring01_PH")}, {70, C10_IMG("CLine01_PH")}},
     .circleScale = 1.1,
     .additiveEmblem = false,
     .emblemScale = 0.66,
     .emblemGrowth = 0.0025,
     .emblemAngle = 0,
     .haloScale = 1.5,
     .sparkX = 12000,
     .sparkY0 = 45000,
     .sparkY = 18000,
     .copyDivisor = 1200,
     .copyAngle = 0,
     .copyHaloDivisor = 600,
     .copySpread = 2000},
};
#undef C10_IMG

#define C10_SE(name) "Content/se1/Spell/" name
constexpr SpellFile kSounds[] = {
    {1, C10_SE("00023.ogg")}, {2, C10_SE("00021_2.ogg")}, {3, C10_SE("00021_1.ogg")}, {4, C10_SE("00023_1.ogg")}};
constexpr SpellFile kSmallFirst{0, C10_SE("00022.ogg")};
constexpr SpellFile kLargeFirst{0, C10_SE("buff004.ogg")};
#undef C10_SE

void LoadFiles(CSpell& s, const Look& look, bool large) {
    // Both forms load by slot: the large forms' ring and line fall among the shared images.
    LoadImageFilesBySlot(s, look.images, large ? std::span<const SpellFile>(look.large) : std::span<const SpellFile>());
    const SpellFile& first = large ? kLargeFirst : kSmallFirst;
    s.LoadSoundAt(first.slot, first.name);
    LoadSoundFiles(s, kSounds);
}

void PlaySounds(CSpell& s, int f, bool large) {
    if (f == 1) {
        if (!large) s.PlaySound(0);
        s.PlaySound(2);
        s.PlaySound(3);
    }
    if (f == 6) s.PlaySound(1);
    if (f == 15) s.PlaySound(2);
    if (f == 16 && large) s.PlaySound(0);
    if (f == 30) s.PlaySound(4);
}

void DrawEllipses(CSpell& s, int64_t f, int cx) {
    if (f < 8) return;
    const int ty = s.TargetY();
    // The light builds slowly and then bursts: 225 on frame 17, 600 on frame 18, then down by 20 a
    // frame to 0 on frame 48.
    BlendAdd(f <= 17 ? 25 * (f - 8) : 600 - 20 * (f - 18));
    DrawRotatedXY(s, SaturateInt(cx), SaturateInt(ty), 1.0, 1.0 / 3, 0, 1);
    DrawRotatedXY(s, SaturateInt(cx), SaturateInt(ty), 2.0, 2.0 / 3, 0, 1);
    BlendAdd(f <= 17 ? 24 * (f - 8) : 300 - 12 * (f - 18));
    DrawRotatedXY(s, SaturateInt(cx), SaturateInt(ty), 8.0, 8.0 / 3, 0, 1);
    BlendNone();
}

void DrawCircle(CSpell& s, int64_t f, int cx, const Look& look) {
    if (f < 16) return;
    const double angle = Degrees(c1011draw::Real(f * 12));
    const double t = c1011draw::Real(f - 16);
    BlendAdd(600 - 20 * (f - 16));
    // This circle climbs while it turns: it starts 30 pixels below the target and eases to 210
    // above it (30 - 240) over 30 frames.
    const int rise = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, SaturateInt(f - 16));
    DrawTransformed(s, SaturateInt(cx), SaturateInt(s.TargetY() + 30 - rise), look.circleScale, look.circleScale / 3,
                    angle, 32);
    BlendAdd(400 - 20 * (f - 16));
    const double a = 1.2 + 0.012 * t, b = 1.6 + 0.018 * t;
    DrawTransformed(s, SaturateInt(cx), SaturateInt(s.TargetY()), a, a / 3, angle, 32);
    DrawTransformed(s, SaturateInt(cx), SaturateInt(s.TargetY() - 20), b, b / 3, angle, 32);
    BlendNone();
}

void DrawEmblem(CSpell& s, int64_t f, int cx, const Look& look) {
    // The emblem starts 450 pixels above the target and sinks to 170 above it in 40 frames.
    // SpawnEmblemSparks uses the same curve in hundredths of a pixel, so a change here must be
    // repeated there to keep the sparks with the emblem.
    const int64_t y = int64_t{s.TargetY()} + CGameSystem::Tween(280, 40, TWEEN_EASE_OUT, 2.0, SaturateInt(f)) - 450;
    const int64_t p = f < 30 ? 10 * f : 250 - 10 * (f - 30);
    if (look.additiveEmblem)
        BlendAdd(p);
    else
        BlendAlpha(p);
    const double t = c1011draw::Real(f);
    DrawRotated(s, SaturateInt(cx), SaturateInt(y), look.emblemScale + look.emblemGrowth * t, look.emblemAngle, 90);
    if (look.haloScale > 0) {
        BlendAdd(p);
        for (int i = 0; i < 2; ++i)
            DrawRotated(s, SaturateInt(cx), SaturateInt(y), look.haloScale + 0.005 * t, 0, 91);
    }
    BlendNone();
}

// Positions are in hundredths of a pixel. With y0 at 56000 the sparks first centre on a point 560
// pixels above the target, 110 above the emblem's own centre; with 45000 they centre on the emblem
// itself.
void SpawnEmblemSparks(CSpell& s, int f, int cx, int spreadX, int y0, int spreadY) {
    if (f < 1 || f > 49) return;
    const int descent = CGameSystem::Tween(28000, 40, TWEEN_EASE_OUT, 2.0, f);
    for (int i = 0; i < 4; ++i) {
        const int64_t x = int64_t{cx} * 100 + SpellRandSigned(spreadX);
        const int64_t y = int64_t{s.TargetY()} * 100 + descent - y0 + SpellRandSigned(spreadY);
        // The heading is -90 degrees, straight up on a screen whose y grows downward, give or take
        // 5 degrees. The record range 8000 to 10000 has to match the UpdateGlowParticles call in
        // AnimateEmblem.
        SpawnGlow(s, 8000, 10000,
                  {.x = x,
                   .y = y,
                   .speed = SpellRand(1200) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SpellRandSigned(500) - 9000,
                   .directionStep = SpellRandSigned(120),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(1600) + 100,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = 10});
    }
}

void SpawnRisingSparks(CSpell& s, int f, int cx) {
    if (f < 14 || f > 29) return;
    // The count thins out from 8 on frame 14 to 1 on frame 28; on frame 29 the integer division
    // gives 0, so nothing is born.
    for (int i = (30 - f) / 2; i > 0; --i)
        SpawnRisingSparkAt(s, 8000, 10000, (int64_t{cx} + SpellRandSigned(384)) * 100, 10, 2000, -100, kRisingSparkY,
                           kRisingSparkRanges);
}

void DrawRing(CSpell& s, int64_t f) {
    BlendAdd(f < 40 ? 12 * f : 240 - 20 * (f - 40));
    c1011draw::White();
    // The eased part brings the ring to scale 2 by frame 40, and the steady 0.03 a frame goes on
    // top of it: 2 + 1.2 = 3.2 on frame 40.
    const double scale =
        CGameSystem::TweenReal(2.0, 40, TWEEN_EASE_OUT, 4.0, SaturateInt(f)) + 0.03 * c1011draw::Real(f);
    DrawRotatedXY(s, 960, SaturateInt(int64_t{s.TargetY()} - 80), scale, scale / 3, 0, 4);
    BlendNone();
}

// The record range 0 to 100 is the one AnimateEmblem spawns the copies into, so the two calls have
// to change together.
void UpdateCopies(CSpell& s, int f, const Look& look) {
    orbiters::Update(
        s, 0, 100, f, look.copySpread, true,
        [&](int64_t x, int64_t y, const SpellInt* r) {
            const double scale = c1011draw::Real(r[orbiters::kScale]);
            BlendAdd(r[orbiters::kAlpha]);
            DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), scale / look.copyDivisor, look.copyAngle, 90);
            // The test keeps the first look from dividing by 0 and from drawing slot 91, for which
            // it has no file. In the other looks this divisor is half of copyDivisor, such as 330
            // against 660, so the halo gets twice the copy's scale.
            if (look.copyHaloDivisor > 0)
                DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), scale / look.copyHaloDivisor,
                            -angles::kQuarterTurn, 91);
        },
        [](int64_t, int64_t, const SpellInt*) {});
    BlendNone();
}

// Records 100 to 500 follow directly on the copies' 0 to 100, which keeps the two kinds apart. The
// glows start at 8000, inside the range that AnimateEmblem updates together with the sparks.
constexpr lightstreams::Pass kStreams{.first = 100,
                                      .end = 500,
                                      .lengthDivisor = 200,
                                      .glowFirst = 8000,
                                      .glows = 2,
                                      .glowAlpha = 3000,
                                      .glowAlphaStep = -100,
                                      .freeRight = false};

} // namespace character10emblem

int AnimateEmblem(CSpell& s, int frame, Emblem emblem, bool large) {
    using namespace character10emblem;
    // Both timings are set before the system test, so a caller can read them even when nothing can
    // be drawn.
    s.endFrame = 58;
    s.hitFrame = 20;
    if (!s.system) return s.FrameResult(frame);
    const Look& look = kLooks[static_cast<int>(emblem)];
    const int64_t f = frame;
    s.DrawScreenDim(frame, s.endFrame, 210);
    // Loading has to come before PlaySounds, which uses the slots on this same frame.
    if (frame == 1) LoadFiles(s, look, large);
    PlaySounds(s, frame, large);
    const int cx = large ? 960 : s.TargetX();
    DrawEllipses(s, f, cx);
    DrawCircle(s, f, cx, look);
    DrawEmblem(s, f, cx, look);
    // The large forms take fixed spreads in place of the look's own. The two differ for the third
    // look, whose small form uses 12000, 45000 and 18000.
    if (large)
        SpawnEmblemSparks(s, frame, 960, 9000, 56000, 24000);
    else
        SpawnEmblemSparks(s, frame, s.TargetX(), look.sparkX, look.sparkY0, look.sparkY);
    if (large) {
        DrawRing(s, f);
        // The four copies start 80 pixels above the target, on the centre of DrawRing, with angles
        // of 24, 114, 204 and 294 degrees, a quarter turn apart. They are spawned before
        // UpdateCopies so that they show on frame 1.
        if (frame == 1)
            for (int k = 0; k < 4; ++k)
                orbiters::Spawn(s, 0, 100, 96000, (int64_t{s.TargetY()} - 80) * 100, 2400 + 9000 * k, 500);
        UpdateCopies(s, frame, look);
        if (frame >= 16 && frame <= 21)
            for (int i = 0; i < 8; ++i) {
                const int64_t x = (960 + int64_t{SpellRandSigned(960)}) * 100;
                // The lower bound and the spread both grow with the frame: 12400 plus up to 43200
                // on frame 16, 14400 plus up to 49200 on frame 21.
                const int64_t speed = 400 * f + SpellRand(1200 * f + 24000) + 6000;
                lightstreams::Spawn(s, kStreams.first, kStreams.end, x, 135000, speed, -9000, 70, 10);
            }
        lightstreams::Update(s, kStreams);
    }
    SpawnRisingSparks(s, frame, large ? 960 : s.TargetCenterX());
    // This follows the spawners so that sparks born on this frame, the streams' glows among them,
    // are handled on it as well.
    s.UpdateGlowParticles(8000, 10000, 20, 33);
    if (frame >= 16 && frame <= 25) c1011draw::Flash(s, 0xFFFFFF, 218 - 8 * f, plat::kBlendAdd);
    // The request is written on every frame that gets this far, so it returns to 0 by itself: 16
    // on frame 16, 2 on frame 23, then 0.
    s.system->shakeRequest = frame >= 16 && frame <= 23 ? 2 * (24 - frame) : 0;
    s.HitStop(frame, 16, 19, large ? 50 : 35);
    return s.FrameResult(frame);
}

} // namespace character10
