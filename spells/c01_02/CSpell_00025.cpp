// Character 1's spell 25: the effect sweeps the whole width of the screen at the target's height (its horizontal
// position plays no part). A glow swells at the left edge; every fourth frame from 8 to 28 a long streak shoots in
// from the left onto a point further right each time, leaving afterimages and embers, and bursts into sparks and two
// kinds of rays at its pivot; bands of light stretch out from the left edge, trails cross the screen, the screen
// flickers white and shakes. Impact from frame 16; done from frame 60.
//
// Records of 20 ints in the spell's work area; angles of own records in 1/100 degree (heads) or tenths:
//   1-99       streak heads       100-999    afterimages     1000-2999  embers and sparks
//   3000-3999  short rays         4000-4999  long rays       5000-5099  bands
//   7000-7999  trails             8000-9999  the trails' glows
#include "spells/c01_02/Spells.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <string>

namespace spell00025 {

constexpr int kHeadFirst = 1, kHeadEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 1000;
constexpr int kEmberFirst = 1000, kEmberEnd = 3000;
constexpr int kShortRayFirst = 3000, kShortRayEnd = 4000;
constexpr int kLongRayFirst = 4000, kLongRayEnd = 5000;
constexpr int kBandFirst = 5000, kBandEnd = 5100;
constexpr int kTrailFirst = 7000, kTrailEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A streak head: an image laid on a narrow wedge between the distances R and far from its centre C, on the side of
// C opposite to its angle A; R shrinks each frame until it passes the arrival reach.
namespace head {
constexpr int kAngle = 1; // A, 1/100 degree
constexpr int kAngleStep = 2;
constexpr int kCentreX = 3, kCentreY = 4;
constexpr int kReach = 5;        // R, 1/100 pixel
constexpr int kShrink = 6;       // percent kept each frame (reach and length factor)
constexpr int kLengthFactor = 7; // the wedge's length in thousandths of the image width
constexpr int kSpread = 8;       // half its opening S, 1/100 degree
constexpr int kPivotX = 9, kPivotY = 10;
constexpr int kLife = 11;
constexpr int kLifeStep = 12;
constexpr int kLinger = 13;
constexpr int kArrivalReach = 14;
constexpr int kSinceArrival = 15;
constexpr int kPauseMs = 16;
} // namespace head

// An afterimage: the four corners of the head's wedge (1/100 pixel) and a fading alpha (half the additive
// parameter).
namespace after {
constexpr int kCorners = 1; // x1, y1, .. x4, y4 in fields 1..8
constexpr int kAlpha = 9;
constexpr int kAlphaStep = 10;
} // namespace after

// Embers and sparks move like glows (their angles in tenths of a degree); the short rays lie like burst sparks and
// the long rays like burst debris (their directions in tenths of a degree, from their origin in fields 1 and 2).
namespace ember = glow;
namespace shortray = burst::spark;
namespace longray = burst::debris;

// A band: a glow at the left edge whose width more than doubles every frame. Its width saturates at the int range
// (SpellInt) about 15 frames after its spawn, while it still lives; by then it is far wider than the screen, so
// nothing visible changes.
namespace band {
constexpr int kYStep = 3;
constexpr int kWidth = 4;  // 1/1000
constexpr int kHeight = 5; // 1/1000
constexpr int kAlpha = 6;
} // namespace band

int R(int64_t n) {
    return plat::Rand(SaturateInt(n));
}
int RS(int64_t n) {
    return CGameSystem::RandomSigned(SaturateInt(n));
}
int Px(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}

struct Point {
    int64_t x, y;
};
// A point at `length` from `from` along an angle in radians, each component truncated.
Point Along(Point from, int64_t length, double radians) {
    return {from.x + PolarX(length, radians), from.y + PolarY(length, radians)};
}

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 60, 220);
        if (f == 1) {
            Load();
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        const int64_t t = f;
        BlendAdd(f < 8 ? 30 * t : 480 - 10 * t);
        sys_.DrawRotatedImage(-96, s_.TargetCenterY(), 3.0 + 0.2 * f, 0, s_.Image(1), 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (f >= 8 && f <= 28 && f % 4 == 0) SpawnHead(f);
        s_.ForEachLive(kHeadFirst, kHeadEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Head(f, r); });
        Afterimages();
        Embers();
        ShortRays();
        LongRays();
        if (f >= 3 && f <= 24 && f % 3 == 0) SpawnBand();
        Bands();
        if (f >= 8 && f <= 35) SpawnTrail(f);
        const int scaleDivisor = 110 + R(5);
        const int speedDivisor = 125 + R(10);
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12,
                                scaleDivisor);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        if (f >= 8 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 60 - ((f - 8) % 6) * 10);
        if (f >= 8 && f <= 37) sys_.shakeRequest = 30;
        if (f >= 38 && f <= 47) sys_.shakeRequest = 30 - 3 * (f - 38);
        s_.HitStop(f, 17, 20, 50);
    }

private:
    void Load() {
        const SpellFile images[] = {{0, "CLine01_OR"},  {1, "Blur01_OR"},   {2, "Spark01_RE"}, {3, "Spark02_WH"},
                                    {10, "CLine02_YE"}, {11, "CLine02_OR"}, {20, "Blur01_YE"}, {21, "Spark01_OR"},
                                    {22, "Spark02_WH"}, {23, "CLine01_RE"}};
        LoadImageFiles(s_, images, kSpellImageStems);
        s_.LoadSoundAt(0, "Content/se1/Spell/00025.ogg");
        s_.LoadSoundAt(1, "Content/se1/Spell/ss001.ogg");
    }

    // The pivots march from left to right (64 f - 100 px); even records below the target's height, odd ones above.
    void SpawnHead(int f) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kHeadFirst, kHeadEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        using namespace head;
        const int64_t ty = int64_t{s_.TargetCenterY()} * 100;
        r[kPivotX] = int64_t{RS(10000)} + 6400 * int64_t{f} - 10000;
        r[kPivotY] = index % 2 == 0 ? ty + R(36000) - 6000 : ty + 6000 - R(36000);
        r[kArrivalReach] = R(12000) + 36000;
        r[kAngle] = RS(600);
        r[kAngleStep] = 0;
        const Point c = Along({r[kPivotX], r[kPivotY]}, r[kArrivalReach], Hundredths(r[kAngle]));
        r[kCentreX] = c.x;
        r[kCentreY] = c.y;
        r[kReach] = 240000;
        r[kShrink] = 66;
        r[kLengthFactor] = 16000;
        r[kSpread] = 600;
        r[kLife] = 600;
        r[kLifeStep] = -40;
        r[kLinger] = 300;
        r[kSinceArrival] = 0;
        r[kPauseMs] = 35;
    }

    void Head(int f, SpellInt* r) {
        using namespace head;
        int imageWidth = 0, imageHeight = 0;
        plat::GetImageSize(s_.Image(0), &imageWidth, &imageHeight);
        const Point c{r[kCentreX], r[kCentreY]};
        const int64_t reach = r[kReach];
        const int64_t far = reach + MulDivSaturate64(int64_t{imageWidth} * 100, r[kLengthFactor], 1000);
        const double minus = Hundredths(r[kAngle] + 18000 - r[kSpread]);
        const double plus = Hundredths(r[kAngle] + 18000 + r[kSpread]);
        const Point corners[4] = {Along(c, reach, minus), Along(c, far, minus), Along(c, far, plus),
                                  Along(c, reach, plus)};
        BlendAdd(255);
        DrawQuad(corners);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::SetDrawBright(100, 100, 100);
        DrawQuad(corners);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);

        ++r[PARTICLE_AGE];
        r[kAngle] += r[kAngleStep];
        r[kReach] = ScaleDiv(r[kReach], r[kShrink], 100);
        r[kLengthFactor] = ScaleDiv(r[kLengthFactor], r[kShrink], 100);
        r[kLife] += r[kLifeStep];
        const bool arrived = r[kReach] < r[kArrivalReach];
        if (arrived) r[kLinger] -= 100;
        if (r[kLife] < 0 && r[kLinger] < 0) r[PARTICLE_AGE] = 0;
        if (arrived) ++r[kSinceArrival];

        // What the head sheds: its children follow its frames since arrival, the freed head included.
        const int64_t since = r[kSinceArrival];
        if (since == 8 && sys_.skipHitStop == 0) plat::WaitMs(r[kPauseMs].Get());
        if (since == 5 || since == 6) {
            for (int g = 0; g < 10; ++g)
                ShortRayFan(r);
            for (int g = 0; g < 4; ++g)
                LongRayFan(r);
        }
        if (since < 5) {
            if (SpellInt* a = s_.SpawnRecord(kAfterFirst, kAfterEnd)) {
                for (int k = 0; k < 4; ++k) {
                    a[after::kCorners + 2 * k] = corners[k].x;
                    a[after::kCorners + 2 * k + 1] = corners[k].y;
                }
                a[after::kAlpha] = 150;
                a[after::kAlphaStep] = -12;
            }
        }
        if (r[PARTICLE_AGE] < 15)
            for (int i = 0; i < 8; ++i)
                Ember(f, r, corners);
        if (since >= 1 && since <= 3)
            for (int i = 0; i < 4; ++i)
                Spark(r);
    }

    void DrawQuad(const Point (&p)[4]) {
        sys_.DrawQuadImage(Px(p[0].x), Px(p[0].y), Px(p[1].x), Px(p[1].y), Px(p[2].x), Px(p[2].y), Px(p[3].x),
                           Px(p[3].y), s_.Image(0), 1, 1);
    }

    // Around the middle of the wedge's far edge, flying along the head (R is the reach after this frame's shrink).
    void Ember(int f, const SpellInt* r, const Point (&c)[4]) {
        SpellInt* e = s_.SpawnRecord(kEmberFirst, kEmberEnd);
        if (!e) return;
        using namespace ember;
        const int64_t reach = r[head::kReach];
        e[PARTICLE_X] = (c[1].x + c[2].x) / 2 + RS(reach / 10);
        e[PARTICLE_Y] = (c[1].y + c[2].y) / 2 + RS(reach / 10);
        e[kSpeed] = reach / 5 * R(100) / 100;
        e[kSpeedDivisor] = R(12) + 112;
        e[kDirection] = r[head::kAngle] / 10;
        e[kRotation] = R(3599);
        e[kScale] = reach / 10 * R(100) / 100 + 160;
        e[kRotationStep] = R(30) + 10;
        e[kScaleDivisor] = R(2) + f / 5 + 104;
        e[kDirectionStep] = 0;
    }

    // At the pivot, in the head's direction give or take 15 degrees.
    void Spark(const SpellInt* r) {
        SpellInt* e = s_.SpawnRecord(kEmberFirst, kEmberEnd);
        if (!e) return;
        using namespace ember;
        e[PARTICLE_X] = r[head::kPivotX] + RS(2000);
        e[PARTICLE_Y] = r[head::kPivotY] + RS(2000);
        e[kSpeed] = R(8000) + 500;
        e[kSpeedDivisor] = R(15) + 115;
        e[kDirection] = r[head::kAngle] / 10 + RS(150);
        e[kRotation] = R(3599);
        e[kScale] = R(5000) + 100;
        e[kRotationStep] = R(100) + 20;
        e[kScaleDivisor] = R(8) + 112;
        e[kDirectionStep] = 20 - R(40);
    }

    // Eight short rays around a common distance, width and direction.
    void ShortRayFan(const SpellInt* r) {
        const int g1 = R(40) + 120, g2 = R(4) + 16, g3 = R(3599);
        for (int i = 0; i < 8; ++i) {
            SpellInt* p = s_.SpawnRecord(kShortRayFirst, kShortRayEnd);
            if (!p) continue;
            using namespace shortray;
            p[PARTICLE_X] = r[head::kPivotX];
            p[PARTICLE_Y] = r[head::kPivotY];
            p[kRadius] = (int64_t{R(20)} + g1 - 10) * 100;
            p[kLength] = R(24) + g2 - 12;
            p[kWidth] = R(120) + 5;
            p[kAngle] = R(60) + g3 - 30;
            p[kSlowDivisor] = R(10) + 106;
            p[kAlpha] = R(300) + 300;
            p[kSpeed] = R(1200) + 1200;
            p[kLengthFactor] = R(12) + 76;
        }
    }

    // Three long rays around a common distance, width and direction.
    void LongRayFan(const SpellInt* r) {
        const int h1 = R(50) + 200, h2 = R(6) + 24, h3 = R(3599);
        for (int i = 0; i < 3; ++i) {
            SpellInt* p = s_.SpawnRecord(kLongRayFirst, kLongRayEnd);
            if (!p) continue;
            using namespace longray;
            p[PARTICLE_X] = r[head::kPivotX];
            p[PARTICLE_Y] = r[head::kPivotY];
            p[kRadius] = (int64_t{R(20)} + h1 - 10) * 100;
            p[kLength] = R(44) + h2 - 22;
            p[kWidth] = R(1500) + 100;
            p[kAngle] = R(60) + h3 - 30;
            p[kWidthFactor] = 80 - R(20);
            p[kAlpha] = R(300) + 300;
            p[kSpeed] = R(2400) + 1200;
            p[kLengthFactor] = R(12) + 90;
        }
    }

    void Afterimages() {
        s_.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* a) {
            using namespace after;
            BlendAdd(2 * a[kAlpha]);
            Point p[4];
            for (int k = 0; k < 4; ++k)
                p[k] = {a[kCorners + 2 * k], a[kCorners + 2 * k + 1]};
            DrawQuad(p);
            ++a[PARTICLE_AGE];
            a[kAlpha] += a[kAlphaStep];
            if (a[kAlpha] < 0) a[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void Embers() {
        s_.ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* e) {
            using namespace ember;
            const int x = Px(e[PARTICLE_X]), y = Px(e[PARTICLE_Y]);
            const double scale = static_cast<double>(e[kScale]), rotation = Tenths(e[kRotation]);
            plat::SetDrawBlendMode(plat::kBlendAdd, 128);
            sys_.DrawRotatedImage(x, y, scale / 1280.0, 0, s_.Image(1), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(3), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            ++e[PARTICLE_AGE];
            const double direction = Tenths(e[kDirection]);
            e[PARTICLE_X] += PolarX(e[kSpeed], direction);
            e[PARTICLE_Y] += PolarY(e[kSpeed], direction);
            e[kSpeed] = ScaleDiv(e[kSpeed], 100, e[kSpeedDivisor]);
            e[kDirection] += e[kDirectionStep];
            e[kScale] = ScaleDiv(e[kScale], 100, e[kScaleDivisor]) - int64_t{10};
            if (e[kScale] < 10) e[PARTICLE_AGE] = 0;
            e[kRotation] += e[kRotationStep];
        });
    }

    // A ray's drawing point: its distance from its origin along its direction.
    static_assert(shortray::kRadius == longray::kRadius && shortray::kAngle == longray::kAngle);
    static void RayPoint(const SpellInt* p, int* x, int* y) {
        const Point q = Along({p[PARTICLE_X], p[PARTICLE_Y]}, p[shortray::kRadius], Tenths(p[shortray::kAngle]));
        *x = Px(q.x);
        *y = Px(q.y);
    }

    // Every shadow first, then every ray.
    void ShortRays() {
        using namespace shortray;
        s_.ForEachLive(kShortRayFirst, kShortRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            int x = 0, y = 0;
            RayPoint(p, &x, &y);
            BlendAlpha(p[kAlpha] / 4);
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(p[kLength]) / 92.0, static_cast<double>(p[kWidth]) / 92.0,
                                    Tenths(p[kAngle]), s_.Image(10), 1);
        });
        s_.ForEachLive(kShortRayFirst, kShortRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            int x = 0, y = 0;
            RayPoint(p, &x, &y);
            BlendAdd(p[kAlpha]);
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(p[kLength]) / 100.0,
                                    static_cast<double>(p[kWidth]) / 100.0, Tenths(p[kAngle]), s_.Image(11), 1);
            if (++p[PARTICLE_AGE] >= 10) p[PARTICLE_AGE] = 0;
            p[kRadius] += p[kSpeed];
            p[kSpeed] = ScaleDiv(p[kSpeed], 100, p[kSlowDivisor]);
            p[kLength] = ScaleDiv(p[kLength], p[kLengthFactor], 100);
            p[kWidth] = ScaleDiv(p[kWidth], 100, p[kSlowDivisor]);
            p[kAlpha] -= 50;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void LongRays() {
        using namespace longray;
        s_.ForEachLive(kLongRayFirst, kLongRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            int x = 0, y = 0;
            RayPoint(p, &x, &y);
            BlendAdd(p[kAlpha]);
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(p[kLength]) / 100.0,
                                    static_cast<double>(p[kWidth]) / 1000.0, Tenths(p[kAngle]), s_.Image(10), 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            if (++p[PARTICLE_AGE] >= 20) p[PARTICLE_AGE] = 0;
            p[kRadius] += p[kSpeed];
            p[kLength] = ScaleDiv(p[kLength], p[kLengthFactor], 100);
            p[kWidth] = ScaleDiv(p[kWidth], p[kWidthFactor], 100) - int64_t{15};
            if (p[kWidth] <= 0) p[PARTICLE_AGE] = 0;
            p[kAlpha] -= 30;
        });
    }

    void SpawnBand() {
        SpellInt* b = s_.SpawnRecord(kBandFirst, kBandEnd);
        if (!b) return;
        using namespace band;
        b[PARTICLE_X] = -10000;
        b[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + RS(300)) * 100;
        b[kYStep] = 0;
        b[kWidth] = R(360) + 120;
        b[kHeight] = R(80) + 60;
        b[kAlpha] = R(150) + 100;
    }

    void Bands() {
        s_.ForEachLive(kBandFirst, kBandEnd, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
            using namespace band;
            BlendAdd(b[kAlpha]);
            sys_.DrawRotatedImageXY(Px(b[PARTICLE_X]), Px(b[PARTICLE_Y]), static_cast<double>(b[kWidth]) / 1000.0,
                                    static_cast<double>(b[kHeight]) / 1000.0, 0, s_.Image(1), 1);
            ++b[PARTICLE_AGE];
            b[PARTICLE_Y] += b[kYStep];
            b[kWidth] = b[kWidth] + b[kWidth] * 100 / 94; // 64-bit arithmetic, stored saturated
            b[kHeight] -= 4;
            if (b[kHeight] < 0) b[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // 480 px left of the screen, flying right and speeding up by 0 to 4 percent per frame.
    void SpawnTrail(int f) {
        const int64_t t = f;
        const int y = SaturateInt((int64_t{s_.TargetCenterY()} + RS(24 * t)) * 100);
        const int speed = SaturateInt(R(800 * t + 17600) + 200 * t + 4400);
        const int factor = R(4) + 100;
        const int stretch = R(300) + 100;
        s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, -48000, y, speed, factor, 0, 0, 200, stretch, 255, 23, 20, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00025 final : public CSpell {
public:
    CSpell_00025(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2132)) damageRatio = AddSaturate(damageRatio, 30);
        if (ActorHasSkill(2133)) drainPercent = AddSaturate(drainPercent, 8);
        if (ActorHasSkill(2134)) defense[0] = AddSaturate(defense[0], -35);
    }

    int Animate(int frame) override {
        endFrame = 60;
        hitFrame = 16;
        if (system) Animation(*this).Run(frame);
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00025

std::unique_ptr<CSpell> MakeSpell_00025(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00025::CSpell_00025>(spellId, param, battle);
}
