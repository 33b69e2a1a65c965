// The transition that announces a battle: a slanted band sweeps over the screen, a flash and a coloured band with the
// enemies zooming in follow, the title settles, the caption and the enemy rows slide in and particles burst from the
// centre; after the settling frame everything leaves. The long form (event battles) adds a full-screen picture,
// rotating ornaments, a caption backing and rising particles. Everything follows from the frame the caller passes.
#include "dungeon/CDungeon.h"

#include "battle/CBattle.h"
#include "battle/screen/CommandView.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

using namespace screendraw;

using angles::kHalfTurn;

constexpr int kShortSettle = 60;
constexpr int kLongSettle = 220;
constexpr const char* kPicturePath = "Content/img1/Event/Graph01.png";

// Dungeon.tsv lines.
constexpr int kLineTitleShort = 130;
constexpr int kLineTitleLong = 131;
constexpr int kLineCaptionRandom = 135;
constexpr int kLineCaptionEvent = 138;
// Party.tsv line of the prefix before an enemy's level.
constexpr int kPartyLineLevel = 40;

// The burst from the screen centre, per form: 15 sparks a frame.
constexpr commandview::SparkRow kBurstShort{15,   0, 0,    false, 16000, 100, 10,  115,
                                            true, 0, true, 5000,  100,   10,  115, 2000};
constexpr commandview::SparkRow kBurstLong{15,   0, 0,    false, 32000, 600, 10,  115,
                                           true, 0, true, 8800,  400,   10,  115, 2000};

int& IntroImage() {
    return sharedImageHandles[SHARED_IMAGE_BATTLE_INTRO];
}

constexpr int kWipeLength = 1188;
constexpr int kWipeAngle = 105;
constexpr int kWipeSpan = 2304;

// The wipe band of frame t: a slanted band whose top edge runs from x over width, in a grey of `grey`; none before
// frame 10.
struct Wipe {
    bool drawn = false;
    int x = 0;
    int width = 0;
    int grey = 0;
};

Wipe WipeAt(int64_t t, int64_t settle) {
    Wipe w;
    if (t < 10) return w;
    w.drawn = true;
    if (t <= settle) {
        w.width = CGameSystem::Tween(kWipeSpan, 20, TWEEN_EASE_IN, 4.0, SaturateInt(t - 10));
        w.grey = SaturateInt(380 - 8 * t);
    } else {
        const int exit = SaturateInt(t - settle);
        w.x = CGameSystem::Tween(kWipeSpan, 20, TWEEN_EASE_IN, 4.0, exit);
        w.width = kWipeSpan;
        w.grey = SaturateInt(8 * int64_t{exit});
    }
    return w;
}

// Whether the band's parallelogram holds the whole screen: its top edge at y 0 from x to x + width, its sides
// slanted down to the left (as CGameSystem::DrawSlantedBand lays it), with a few pixels to spare on the right.
bool WipeHoldsScreen(const Wipe& w) {
    if (!w.drawn || w.x > 0) return false;
    const double c = std::cos(kWipeAngle * kDegree), s = std::sin(kWipeAngle * kDegree);
    const double down = std::trunc(kWipeLength * s);
    const double across = std::trunc(kWipeLength * c);
    if (down < kH + 2 || across > 0) return false;
    // The right side is furthest left at the screen's bottom row.
    const double rightAtBottom = static_cast<double>(w.x) + w.width + across * kH / down;
    return rightAtBottom >= kW + 4;
}

class IntroPainter {
public:
    IntroPainter(CDungeon& dungeon, int frame, Rgb tint, bool isLong)
        : d_(dungeon), s_(*dungeon.system), b_(dungeon.battle), t_(frame), tint_(tint), long_(isLong),
          settle_(isLong ? kLongSettle : kShortSettle),
          veilHidden_(dungeon.BattleIntroCovers(frame, isLong ? 1 : 0) && dungeon.CanHideDraws()) {}

    void Paint() {
        Resources();
        Sounds();
        DarkVeil();
        WipeBand();
        Picture(199, 470 - 3 * t_);
        SideScreens();
        if (long_) s_.DrawSceneParticles(50, 50);
        ResetDrawState();
        Flash();
        ColourBand();
        RotatingOrnaments();
        Enemies();
        OrnamentPulse();
        OrnamentBursts();
        CentreStrip();
        Title();
        const int captionWidth = Caption();
        EnemyRows(captionWidth);
        Picture(29, 300 - 10 * t_); // the picture's flash
        BurstParticles();
        RisingParticles();
        if (t_ == 10 || t_ == 11) plat::WaitMs(35);
        ResetDrawState();
    }

private:
    const int* Img() const { return s_.systemImages; }
    int Font(int id) const { return s_.fonts[id]; }
    // The frame relative to `from`, as the tweens take it.
    int Since(int64_t from) const { return SaturateInt(t_ - from); }
    // After the settling frame, how far the exit has run (0 before).
    int64_t Exit() const { return t_ > settle_ ? t_ - settle_ : 0; }

    // A long run may have stopped before its release: the handle it left is dropped before loading again.
    void Resources() {
        if (!long_) return;
        int& image = IntroImage();
        if (t_ == 1) {
            plat::DeleteImage(image);
            image = plat::LoadImage(kPicturePath);
        } else if (t_ == 200) {
            plat::DeleteImage(image);
        }
    }

    void Sounds() {
        if (t_ != 10) return;
        s_.PlaySe(s_.seHandles[SE_ENCOUNT]);
        if (!long_) return;
        s_.PlaySe(s_.seHandles[SE_GAME_OVER2]);
        s_.PlaySe(s_.seHandles[SE_BOSS_ENCOUNT]);
    }

    void DarkVeil() {
        if (t_ < 0 || t_ > 60) return;
        // Under a wipe band that hides the whole screen it goes to the sink, drawn all the same.
        const bool hidden = veilHidden_ && d_.BeginHiddenDraws();
        s_.FillBox(0, 0, kW, kH, kBlack, plat::kBlendAlpha, SaturateInt(t_ <= 20 ? 6 * t_ : 128));
        if (hidden) d_.EndHiddenDraws();
    }

    void WipeBand() {
        const Wipe w = WipeAt(t_, settle_);
        if (!w.drawn) return;
        Set(plat::kBlendNone, 255, {w.grey, w.grey, w.grey});
        s_.DrawSlantedBand(w.x, 0, w.width, kWipeLength, kWipeAngle, Img()[IMG_BOX_WHITE], 0);
        ResetDrawState();
    }

    // The picture, added over the screen from frame 10 to `last` while it shrinks a little.
    void Picture(int64_t last, int64_t param) {
        if (!long_ || t_ < 10 || t_ > last) return;
        Set(plat::kBlendAdd, param, kWhiteRgb);
        s_.DrawRotatedImage(960, 540, 1.2 - 0.0002 * static_cast<double>(t_), 0.0, IntroImage(), 1, 0, 1);
        ResetDrawState();
    }

    void SideScreens() {
        if (t_ < 10) return;
        Set(plat::kBlendAlpha, 128 - 6 * Exit(), tint_);
        const int halfTone = Img()[IMG_HALF_TONE_W2];
        s_.DrawRotatedImage(1760, 540, 1.0, 0.0, halfTone, 1, 0, 1);
        s_.DrawRotatedImage(160, 540, 1.0, kHalfTurn, halfTone, 1, 0, 1);
        ResetDrawState();
    }

    void Flash() {
        if (t_ < 10 || t_ > 34) return;
        s_.FillBox(0, 0, kW, kH, kWhite, plat::kBlendAdd, SaturateInt(245 - 7 * t_));
    }

    void ColourBand() {
        if (t_ < 10) return;
        Set(plat::kBlendAdd, 150 - 7 * Exit(), tint_);
        plat::DrawBox(0, 380, kW, 700, kWhite, true);
        // Corners given bottom first: both gradations show upside down.
        s_.DrawImageStretched(0, 700, kW, 540, Img()[IMG_GRADATION_W_UP], 1, 1);
        s_.DrawImageStretched(0, 540, kW, 380, Img()[IMG_GRADATION_W_DOWN], 1, 1);
        Set(plat::kBlendMul, 128 - 6 * Exit(), Divided(tint_, 2));
        s_.DrawImageStretched(0, 380, kW, 540, Img()[IMG_GRADATION_W_DOWN], 1, 1);
        s_.DrawImageStretched(0, 540, kW, 700, Img()[IMG_GRADATION_W_UP], 1, 1);
        ResetDrawState();
    }

    void RotatingOrnaments() {
        if (!long_ || t_ < 10) return;
        const double t = static_cast<double>(t_);
        Set(plat::kBlendAdd, t_ <= 20 ? 25 * (t_ - 10) : 4600 - 20 * t_, kWhiteRgb);
        const double zoom = 4.5 - CGameSystem::TweenReal(4.5, 120, TWEEN_EASE_OUT, 4.0, SaturateInt(t_));
        const double base = 1.08 - 0.0045 * t;
        const int ornament = Img()[IMG_RECT_ORNAMENT3];
        s_.DrawRotatedImage(960, 540, base + 3 + zoom, 2 * t * kDegree, ornament, 1, 0, 1);
        s_.DrawRotatedImage(960, 540, base + 6 + zoom, -0.5 * t * kDegree, ornament, 1, 0, 1);
        ResetDrawState();
    }

    void Enemies() {
        if (!b_ || t_ < 10) return;
        const double scale = long_ ? (0.24 - 0.001 * static_cast<double>(t_)) + 1 +
                                         (2 - CGameSystem::TweenReal(2, 40, TWEEN_EASE_OUT, 4.0, SaturateInt(t_)))
                                   : 1.0;
        const int drift = Since(10);
        const int shadowAlpha = SaturateInt(260 - 4 * t_);
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            b_->DrawEnemySprite(slot, scale, 1, drift, 12, plat::kBlendAlpha, shadowAlpha, 0, 0, 0, 1);
        const int alpha = SaturateInt(long_ ? 3600 - 15 * t_ : 800 - 10 * t_);
        const Rgb light = Light(tint_);
        for (int slot : kSpriteOrder)
            b_->DrawEnemySprite(slot, scale, 1, 0, 0, plat::kBlendAlpha, alpha, light.r, light.g, light.b, 1);
        ResetDrawState();
    }

    void OrnamentPulse() {
        if (t_ < 10 || t_ > 44) return;
        Set(plat::kBlendAdd, 480 - 13 * t_, kWhiteRgb);
        const double scale = 3.2 + CGameSystem::TweenReal(1.0, 30, TWEEN_EASE_OUT, 3.0, Since(10));
        s_.DrawRotatedImage(960, 540, scale, 0.0, Img()[IMG_RECT_ORNAMENT3], 1, 0, 1);
        ResetDrawState();
    }

    void OrnamentBursts() {
        if (t_ < 10 || t_ > 59) return;
        Set(plat::kBlendAdd, 255, tint_);
        const double f = static_cast<double>(t_ - 10);
        s_.DrawRotatedImage(960, 540, 0.5 + 0.9 * f, 0.0, Img()[IMG_RECT_ORNAMENT3], 1, 0, 1);
        s_.DrawRotatedImage(960, 540, 0.66 + 1.2 * f, 0.0, Img()[IMG_RECT_ORNAMENT3], 1, 0, 1);
        ResetDrawState();
    }

    void CentreStrip() {
        if (!long_ || t_ < 10 || t_ > 199) return;
        Set(plat::kBlendAlpha, t_ >= 180 ? 420 - 2 * t_ : 60, tint_);
        plat::DrawBox(0, 475, kW, 596, tint_.Colour(), true);
        ResetDrawState();
    }

    void Title() {
        const std::u16string_view title = Line(d_.text, long_ ? kLineTitleLong : kLineTitleShort);
        const int font = Font(FONT_AA_88);
        const double scale = 10 - CGameSystem::TweenReal(8.5, 10, TWEEN_EASE_IN, 3.0, SaturateInt(t_));
        const double width = plat::GetStringWidth(title, font);
        if (t_ >= 1 && t_ <= 9)
            Set(plat::kBlendAlpha, 30 * t_, kWhiteRgb);
        else if (t_ > settle_)
            Set(plat::kBlendAlpha, 255 - 15 * (Exit() - 1), kWhiteRgb);
        else
            ResetDrawState();
        const int x = 960 - TruncSaturate(width * scale / 2);
        const int y = 540 - TruncSaturate(88 * scale / 2);
        plat::DrawStringScaled(x, y, scale, scale, title, kWhite, font);
        ResetDrawState();
    }

    // Returns the caption's width, which the enemy rows grow to.
    int Caption() {
        const bool random = !b_ || b_->battleId < 1;
        const std::u16string_view caption = Line(d_.text, random ? kLineCaptionRandom : kLineCaptionEvent);
        const int font = Font(FONT_AA_88);
        const int width = plat::GetStringWidth(caption, font);
        if (t_ < 31) return width;
        int x = 1900 - width;
        if (long_) {
            Set(plat::kBlendAlpha, 48, tint_);
            plat::DrawBox(1900 - width, 700, 1900, 788, tint_.Colour(), true);
            ResetDrawState();
            x = 1896 - width;
        }
        if (t_ > settle_) x -= CGameSystem::Tween(1920, 12, TWEEN_EASE_IN, 4.0, SaturateInt(Exit() - 1));
        s_.DrawGlowText(x, 700, kWhite, tint_.r, tint_.g, tint_.b, 256, 255, 85, font, caption);
        ResetDrawState();
        return width;
    }

    void EnemyRows(int captionWidth) {
        if (!b_ || t_ < 31) return;
        const std::u16string_view prefix = d_.party ? Line(d_.party->text, kPartyLineLevel) : std::u16string_view{};
        const int font = Font(FONT_AA_36);
        int k = 0;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            const CUnit* unit = b_->units[slot].get();
            if (!unit) continue;
            const int64_t stagger = 2 * int64_t{k};
            const int64_t leaveFrom = settle_ + 3 + stagger;
            const int right = t_ >= leaveFrom
                                  ? 1900 - CGameSystem::Tween(1920, 14, TWEEN_EASE_IN, 4.0, SaturateInt(t_ - leaveFrom))
                                  : 1900;
            const int grown = CGameSystem::Tween(captionWidth, 12, TWEEN_EASE_OUT, 3.0, SaturateInt(t_ - 31 - stagger));
            const int top = 788 + 44 * k;
            ResetDrawState();
            plat::DrawBox(right - grown, top, right, top + 40, tint_.Colour(), true);

            TextBuffer<256> row;
            row.Append(prefix).AppendInt(unit->level).Append(u"  ");
            if (unit->name) row.Append(TextOf(*unit->name));
            const int width = plat::GetStringWidth(row.View(), font);
            plat::DrawString(right - 12 - width, 792 + 44 * k, row.View(), kWhite, font);
            ++k;
        }
        ResetDrawState();
    }

    void BurstParticles() {
        const bool on = long_ ? t_ >= 8 && t_ <= 17 : t_ >= 10 && t_ <= 13;
        if (on) commandview::SpawnSparks(s_, 960, 540, tint_, long_ ? kBurstLong : kBurstShort);
    }

    void RisingParticles() {
        if (!long_ || t_ < 14 || t_ > 219) return;
        if (t_ % 4 == 0) Rising(true);
        for (int i = 0; i < 4; ++i)
            Rising(false);
    }

    // The draws are taken one argument after the other, so a seeded run repeats.
    void Rising(bool overlay) {
        const int x = plat::Rand(1920) * 100;
        const int speed = overlay ? plat::Rand(12000) + 16000 : plat::Rand(6000) + 8000;
        const int speedDivisor = plat::Rand(5) + 105;
        const int turn = CGameSystem::RandomSigned(100);
        const int scale = overlay ? plat::Rand(14000) + 2000 : plat::Rand(2400) + 2400;
        const int scaleDivisor = plat::Rand(10) + 115;
        const Rgb c = tint_;
        if (overlay)
            s_.SpawnOverlayParticle(x, 118800, c.r, c.g, c.b, c.r, c.g, c.b, speed, speedDivisor, -9000, turn, scale,
                                    scaleDivisor, 2000, -100, 1);
        else
            s_.SpawnSceneParticle(x, 118800, c.r, c.g, c.b, c.r, c.g, c.b, speed, speedDivisor, -9000, turn, scale,
                                  scaleDivisor, 2000, -100, 1);
    }

    CDungeon& d_;
    CGameSystem& s_;
    CBattle* b_;
    int64_t t_;
    Rgb tint_;
    bool long_;
    int64_t settle_;
    bool veilHidden_;
};

} // namespace

bool CDungeon::BattleIntroCovers(int frame, int variant) const {
    if (!system || (variant != 0 && variant != 1)) return false;
    // Drawn without blending, the band is as opaque as the box picture it stretches.
    return WipeHoldsScreen(WipeAt(frame, variant == 1 ? kLongSettle : kShortSettle)) &&
           IsOpaqueImage(system->systemImages[IMG_BOX_WHITE]);
}

void CDungeon::DrawBattleIntro(int frame, int red, int green, int blue, int hue, int variant) {
    if (battle) {
        battle->tintColor[0] = red;
        battle->tintColor[1] = green;
        battle->tintColor[2] = blue;
        battle->tintColor[3] = hue;
    }
    if (!system || (variant != 0 && variant != 1)) return;
    IntroPainter(*this, frame, {red, green, blue}, variant == 1).Paint();
}
