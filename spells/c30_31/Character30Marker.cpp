// The marker animation of spells 601, 604 and 612: a flat circle and glows at the target's ground point, an orb
// sinking onto its centre shedding sparks and glows, light pillars, rising glows and a white flash at the impact.
#include "spells/c30_31/Character30.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character30 {

namespace character30marker {

// Plays an 80-frame marking animation in three variants, with the impact at frame 44.
// AnimateMarker passes the kind through RunAnimation to Marker::Run, which loads the kind's
// images, draws the circle and character image, and at frame 8 spawns the orb. UpdateOrbs calls
// back into Shed, which fills the spark and glow pools. Those pools are updated later in the same
// Run, so new particles show at once; the glow update comes last because several spawners feed it.
constexpr int kHitFrame = 44, kEndFrame = 80;
constexpr int kOrbFirst = 10, kOrbEnd = 100;
constexpr int kPillarFirst = 5000, kPillarEnd = 5100, kSparkFirst = 5100, kSparkEnd = 6000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kOrbGlowImage = 10;

// The three tables give the same slot numbers to the same roles, so the drawing code need not ask
// for the kind to find the orb, circle, glow or character image.
constexpr SpellFile kImages601[] = {
    {0, "Content/img1/Spell/Ball02_PH.png"},        {1, "Content/img1/Spell/Blur01_OR.png"},
    {2, "Content/img1/Spell/MagicCircle03_OR.png"}, {3, "Content/img1/Spell/Blur01_OR.png"},
    {10, "Content/img1/Spell/Blur01_OR.png"},       {11, "Content/img1/Spell/Spark01_RE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},      {20, "Content/img1/Spell/Mandara_30Dulva_01_YE.png"},
};
constexpr SpellFile kImages604[] = {
    {0, "Content/img1/Spell/Ball02_PH.png"},        {1, "Content/img1/Spell/Blur01_OL.png"},
    {2, "Content/img1/Spell/MagicCircle03_CY.png"}, {3, "Content/img1/Spell/Blur01_GR.png"},
    {10, "Content/img1/Spell/Blur01_GR.png"},       {11, "Content/img1/Spell/Spark01_OL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},      {20, "Content/img1/Spell/Mandara_30Dulva_02_SP1.png"},
};
// Slots 4, 13, 14, 15 and 30 exist only for this kind. Slot 30 holds the image that 604 keeps in
// slot 20, so both character images can be on screen together.
constexpr SpellFile kImages612[] = {
    {0, "Content/img1/Spell/Ball02_PH.png"},
    {1, "Content/img1/Spell/Blur01_OR.png"},
    {2, "Content/img1/Spell/MagicCircle03_OR.png"},
    {3, "Content/img1/Spell/Blur01_OR.png"},
    {4, "Content/img1/Spell/MagicCircle03_GR.png"},
    {10, "Content/img1/Spell/Blur01_OR.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
    {13, "Content/img1/Spell/Blur01_GR.png"},
    {14, "Content/img1/Spell/Spark01_OL.png"},
    {15, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Mandara_30Dulva_01_YE.png"},
    {30, "Content/img1/Spell/Mandara_30Dulva_02_SP1.png"},
};

class Marker {
public:
    Marker(CSpell& s, MarkerKind kind) : s_(s), sys_(*s.system), kind_(kind) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        Load(f);
        CharacterImage(f);
        if (kind_ == MarkerKind::Convert612 && f >= 10 && f <= 43) RisingPair(f);
        // Only 612 has a second circle image, in slot 4; the other kinds pass the constant that
        // stands for no outer circle.
        if (f >= 1 && f <= 43)
            summoning::DrawCircle(s_, f, s_.TargetX(), s_.TargetY(),
                                  kind_ == MarkerKind::Convert612 ? 4 : summoning::kNoOuterCircle);
        if (f == 8) summoning::SpawnOrb(s_, kOrbFirst, kOrbEnd);
        // Has to precede the spark and glow updates below, since Shed spawns into both pools from
        // inside this call.
        sinkingorb::UpdateOrbs(s_, kOrbFirst, kOrbEnd, {.halo = 1, .core = 0}, f, kHitFrame,
                               [&](const SpellInt* o, int64_t a) { Shed(o, a); });
        sinkingorb::UpdateMotes(s_, kSparkFirst, kSparkEnd, 3, 1, kind_ == MarkerKind::Mark604 ? 4 : 2);
        if (f >= 2 && f <= 30 && f % 2 == 0)
            summoning::SpawnPillar(s_, kPillarFirst, kPillarEnd, s_.TargetX(), s_.TargetY());
        lightpillar::UpdatePillars(s_, kPillarFirst, kPillarEnd, 1);
        // Integer division makes the build-up gradual: no ground glows before frame 6 and 5 a
        // frame from frame 30, with 1 riser a frame from frame 10 and 3 from frame 30.
        if (f >= 1 && f <= 35) {
            for (int i = 0; i < f / 6; ++i)
                glowlooks::SpawnGroundRiseGlow(s_, kGlowFirst, kGlowEnd, s_.TargetX(), s_.TargetY(), f, GlowImage());
            for (int i = 0; i < f / 10; ++i)
                RiseFromBelow();
        }
        // From the impact on, a steady 5 risers a frame for 16 frames, 80 in all.
        for (int i = 0; f >= 44 && f <= 59 && i < 5; ++i)
            RiseFromBelow();
        const int halo = kind_ == MarkerKind::Mark604 ? 25 : 33;
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, halo, halo);
        // The white builds from 0 at frame 34 to 234 at frame 43, just short of full, so that the
        // impact itself brings the peak.
        if (f >= 34 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 26 * (f - 34));
        // Starting at 360 keeps the value at 255 or more through frame 51; it then falls to 0 at
        // frame 68.
        if (f >= 44 && f <= 73) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 360 - 15 * (f - 44));
    }

private:
    void Load(int f) {
        switch (kind_) {
        case MarkerKind::Mark601:
            LoadOnFirst(s_, f, "Content/se1/Spell/00601.ogg", kImages601);
            break;
        case MarkerKind::Mark604:
            LoadOnFirst(s_, f, "Content/se1/Spell/00604.ogg", kImages604);
            break;
        case MarkerKind::Convert612:
            LoadOnFirst(s_, f, "Content/se1/Spell/00612.ogg", kImages612);
            break;
        }
    }
    // For 612 this colours the ground glows and risers differently from the orb's own glows, which
    // use slot 10 for every kind.
    int GlowImage() const { return kind_ == MarkerKind::Convert612 ? 13 : kOrbGlowImage; }

    // The character image in a screen blend; the blend itself runs on every frame.
    void CharacterImage(int f) {
        sys_.BeginScreenBlend();
        if (f >= 20 && f <= 43) {
            const double x = f;
            int y = s_.TargetY() - 300;
            double scale = 0.66 + 0.0025 * x;
            if (kind_ == MarkerKind::Mark604) {
                // 604's image starts 480 px above the target and eases down by up to 120 px,
                // slowing as it settles; the other kinds hold a fixed height.
                y = s_.TargetY() - 480 + CGameSystem::Tween(120, 22, TWEEN_EASE_OUT, 2.0, f - 20);
                scale = 1.0 + 0.0033 * x;
            } else if (kind_ == MarkerKind::Convert612) {
                y = s_.TargetY() - 360;
                scale = 0.72 + 0.0033 * x;
            }
            // Strength is already 200 when the image appears at frame 20, and passes 255 at frame
            // 26.
            SpellBlend(plat::kBlendAdd, 10 * int64_t{f});
            sys_.DrawRotatedImage(s_.TargetX(), y, scale, 0, s_.Image(20), 1, 0, 1);
        }
        sys_.EndScreenBlend();
    }

    // 612: a glow and 604's character image rising, faster and faster, from 200 px above the target.
    void RisingPair(int f) {
        const double x = f;
        const int rise = CGameSystem::Tween(720, 34, TWEEN_EASE_IN, 4.0, f - 10);
        const int y = s_.TargetY() - 200 - rise;
        BlendAdd(10 * int64_t{f});
        // The glow is always three times the image's scale, for example 3.3 to 1.1 at frame 20, so
        // the two grow as one.
        DrawRotated(s_, s_.TargetX(), y, 2.7 + 0.03 * x, 0, 13);
        DrawRotated(s_, s_.TargetX(), y, 0.9 + 0.01 * x, 0, 30);
        BlendNone();
    }

    // What the orb throws from its moved position, by its age after the advance (0 once freed).
    void Shed(const SpellInt* o, int64_t a) {
        const int64_t ox = o[PARTICLE_X], oy = o[PARTICLE_Y];
        for (int i = 0; a < 20 && i < 3; ++i)
            glowlooks::SpawnSummoningOrbGlow(s_, kGlowFirst, kGlowEnd, ox, oy, kOrbGlowImage);
        for (int i = 0; a < 36 && i < 4; ++i) {
            const int64_t x = ox + SpellRandSigned(12000), y = oy - 2000 + SpellRandSigned(9000);
            // Each random value gets its own variable, which fixes the order of the draws; as call
            // arguments they could be evaluated in any order.
            const int speed = SpellRand(1600) + 100, size = SpellRand(1200) + 160, step = SpellRand(12) + 12;
            Spark(x, y, speed, size, step);
        }
        for (int i = 0; a > 15 && i < 4; ++i) {
            // Spread, speed and size grow with age. At age 16 the sparks scatter up to 24000 / 100
            // = 240 px either way, and the size range is 160 x 16 - 160 = 2400. The test above
            // keeps that range positive.
            const int64_t spread = 800 * a + 11200;
            const int64_t x = ox + SpellRandSigned(spread), y = oy + SpellRandSigned(spread);
            const int speed = SpellRand(100 * a + 400) + 200, size = SpellRand(160 * a - 160) + 320;
            const int step = SpellRand(24) + 24;
            Spark(x, y, speed, size, step);
        }
    }
    // The values every spark shares, drawn after its own.
    void Spark(int64_t x, int64_t y, int speed, int size, int alphaStep) {
        const int divisor = SpellRand(15) + 110, direction = SpellRandSigned(100) - 900, turn = SpellRandSigned(24);
        const int sizeDivisor = SpellRand(12) + 108;
        // Sparks start at strength 0 with a positive step, so they fade in rather than pop up.
        sinkingorb::SpawnMote(s_, kSparkFirst, kSparkEnd,
                              {.x = x,
                               .y = y,
                               .speed = speed,
                               .speedDivisor = divisor,
                               .direction = direction,
                               .rotation = 0,
                               .size = size,
                               .rotationStep = 0,
                               .sizeDivisor = sizeDivisor,
                               .turn = turn,
                               .alpha = 0,
                               .alphaStep = alphaStep});
    }

    void RiseFromBelow() {
        SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, GlowImage(), 3000, -100,
                           kRisingSparkY, kRisingSparkRanges);
    }

    CSpell& s_;
    CGameSystem& sys_;
    MarkerKind kind_;
};

} // namespace character30marker

int AnimateMarker(CSpell& spell, int frame, MarkerKind kind) {
    using namespace character30marker;
    // The kind is a small enum held by value in Marker, and it selects the sound, images, sizes
    // and colours.
    return RunAnimation<Marker>(spell, frame, kHitFrame, kEndFrame, kind);
}

} // namespace character30
