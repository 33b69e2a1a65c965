// The victory screen: the title word breaking out over the beaten field with three hit stops, then the results sliding
// in from the left, the last actor's portrait and the dropped items at the right. Every number is drawn at its final
// value from the first frame its block shows; the update pays the rewards after this state's first frame.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace screendraw;

namespace {

using angles::kTenthDegree;

// Battle.tsv lines.
constexpr int kLineDropHint = 139;
constexpr int kLineTitle = 140;
constexpr int kLineHeading = 142;
constexpr int kLineHeadingSub = 143;
constexpr int kLineBonusFirst = 144;
constexpr int kLineExp = 148;
constexpr int kLineMoney = 149;
constexpr int kLineDrops = 150;
constexpr int kLineActorCaption = 151;
constexpr int kLineNoActor = 152;
constexpr int kLineOffer = 153;
// Town.tsv line of the held-money label.
constexpr int kTownLineMoney = 324;

constexpr int kHitStopMs = 50;
// Index into the party's joined table. Offer draws nothing while that entry is below 1.
constexpr int kOfferCharacter = 9;
// From this frame on the layers under the results stand still: the blur is opaque, the landing's flash, ring and glow
// are gone, the title word has left and the tinted field has slid in and faded up completely.
constexpr int kSettledFrame = 62;

// The slide most blocks use: accelerating from 0 to the screen width in 12 frames.
int In(int64_t t) {
    return CGameSystem::Tween(kW, 12, TWEEN_EASE_IN, 4.0, SaturateInt(t));
}
// Callers pass frames counted from their own start, so t can be negative or far past the duration:
// TitleX passes f_ - 30 from the first frame on. They depend on Tween holding its start and end
// values there. SaturateInt keeps a huge 64-bit frame count from wrapping on its way into Tween.
int TweenAt(int target, int duration, int type, double exponent, int64_t t) {
    return CGameSystem::Tween(target, duration, type, exponent, SaturateInt(t));
}

// Built anew for each painted frame, so nothing stored here lasts to the next one. What has to
// survive, the ready flag and the key of the kept layers, lives in CBattle.
class VictoryPainter {
public:
    explicit VictoryPainter(CBattle& battle)
        : b_(battle), s_(*battle.system), f_(battle.stepFrames), tint_(Tint(battle)) {}

    // Paints from back to front. Once the lower layers have settled, one kept picture replaces the
    // field, blur, landing effects, title and tinted field, while the blocks after them are still
    // drawn live.
    void Paint() {
        const bool kept = DrawKeptLayers();
        if (!kept) {
            if (!FieldCovered()) b_.DrawEndSceneLayers();
            BlurredCapture();
            Breakout();
            TitleWord();
        }
        Sparks();
        // Blocks the painting for 50 ms in each of frames 6, 7 and 8, 150 ms together, around the
        // landing of the title at frame 7.
        if (f_ >= 6 && f_ <= 8) plat::WaitMs(kHitStopMs);
        Streaks();
        if (!kept) {
            Glow();
            TintedField();
            // Has to stay between the last settled layer and the first moving one. It copies the
            // whole screen, so anything drawn earlier in the frame is frozen into the picture; the
            // turning rings must come after it.
            KeepLayers();
        }
        PortraitRings();
        ResultBars();
        Portrait();
        Caption();
        Heading();
        BonusRows();
        Totals();
        DropHeading();
        if (f_ >= 40 && b_.party)
            b_.party->DrawLineup(12, 592, b_.party->formation, tint_.r, tint_.g, tint_.b, SaturateInt(f_ - 40), 2);
        ResetDrawState();
        Offer();
        // Inspection dims the whole screen, so the drop list is painted after it to keep its rows,
        // and the highlight on the chosen one, above the dimming.
        Inspection();
        DropList();
        ResetDrawState();
    }

private:
    const int* Img() const { return s_.systemImages; }
    int Font(int id) const { return s_.fonts[id]; }

    int Blur() const { return s_.workScreens[SCREEN_CAPTURE_BLUR]; }
    // The unblurred capture has done its work once blurred: it holds the kept layers.
    int Kept() const { return s_.workScreens[SCREEN_CAPTURE]; }
    // Runs outside 0 to 255: negative before frame 30, 10 at frame 31 and 260 at frame 56.
    int64_t BlurAlpha() const { return 10 * (f_ - 30); }

    // Only a rasterised back screen has pixels to keep or to cover; without rasterising the draw log keeps every draw.
    static bool CanKeep() { return !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen; }

    // The blur is made from a capture of an opaque screen, so at full strength nothing under it shows; before it is
    // first made it holds nothing and covers nothing.
    bool FieldCovered() const {
        // At frame 55 the alpha is 250 and the field is still needed; at frame 56 it is 260 and
        // the field can be left out.
        return CanKeep() && f_ > 30 && BlurAlpha() >= 255 && plat::GetImageVersion(Blur()) != 0;
    }

    // What the settled layers are drawn from; the field does not count, being covered.
    void LayerKey(int* key) const {
        // The version of the kept screen is part of the key, so a picture that something else has
        // drawn over since no longer matches and the layers are painted afresh.
        const uint64_t blur = plat::GetImageVersion(Blur()), kept = plat::GetImageVersion(Kept());
        const std::u16string_view title = Line(b_.texts, kLineTitle);
        // Folds the title into one number by xor and multiply, in the manner of FNV-1a but over
        // whole UTF-16 units. The arithmetic is unsigned, so overflow wraps by definition. The
        // length goes into the key as well.
        uint32_t titleHash = 2166136261u;
        for (char16_t c : title)
            titleHash = (titleHash ^ c) * 16777619u;
        // Whatever changes the look of the settled layers belongs in this list; an input left out
        // would leave a stale picture on screen. Versions are 64-bit and are split at bit 31 to
        // fit non-negative ints: 2^31 + 5 is stored as 5 and 1.
        const int k[CBattle::kVictoryLayerKeySize] = {tint_.r,
                                                      tint_.g,
                                                      tint_.b,
                                                      Blur(),
                                                      static_cast<int>(blur & 0x7FFFFFFF),
                                                      static_cast<int>(blur >> 31),
                                                      Kept(),
                                                      static_cast<int>(kept & 0x7FFFFFFF),
                                                      static_cast<int>(kept >> 31),
                                                      Img()[IMG_BOX_WHITE],
                                                      Img()[IMG_GRADATION_W_RIGHT],
                                                      Img()[IMG_HALF_TONE_W2],
                                                      Font(FONT_AA_88),
                                                      TitleX(),
                                                      static_cast<int>(titleHash & 0x7FFFFFFF),
                                                      SaturateInt(static_cast<int64_t>(title.size()))};
        std::copy(k, k + CBattle::kVictoryLayerKeySize, key);
    }

    // Returns true only when the picture was drawn, and then Paint skips the layers it holds. A
    // false result changes nothing, and Paint draws them one by one and may capture them again.
    bool DrawKeptLayers() const {
        if (!CanKeep() || f_ < kSettledFrame || !b_.victoryLayerReady) return false;
        int key[CBattle::kVictoryLayerKeySize];
        LayerKey(key);
        if (!std::equal(key, key + CBattle::kVictoryLayerKeySize, b_.victoryLayerKey)) return false;
        // A blend mode or brightness left over from earlier drawing would otherwise alter the
        // copied picture.
        ResetDrawState();
        plat::DrawGraph(0, 0, Kept(), false);
        return true;
    }

    void KeepLayers() {
        // Cleared before the tests, so an early return leaves no old picture marked as usable.
        b_.victoryLayerReady = false;
        if (f_ < kSettledFrame || !FieldCovered()) return;
        // Zero means the capture succeeded. On failure the flag stays false and the next frame
        // paints the layers again.
        b_.victoryLayerReady = plat::GetDrawScreenGraph(0, 0, kW, kH, Kept()) == 0;
        // Taken after the capture, because the capture writes to the kept screen whose version is
        // in the key. A key made before it would hold the old version and fail to match on the
        // next frame.
        LayerKey(b_.victoryLayerKey);
    }

    void BlurredCapture() {
        Set(plat::kBlendAlpha, BlurAlpha(), kWhiteRgb);
        if (f_ > 30) s_.DrawImage(0, 0, Blur(), 1, 0);
        ResetDrawState();
    }

    // The white flash and the ornament ring of the title's landing.
    void Breakout() {
        if (f_ < 7) return;
        const int64_t t = f_ - 7;
        // The flash starts at 100 on frame 7 and is last drawn on frame 16, at 10.
        if (100 - 10 * t > 0) s_.FillBox(0, 0, kW, kH, kWhite, plat::kBlendAdd, SaturateInt(100 - 10 * t));
        // Starting above 255 holds the ring at full strength for a while before it fades: t = 7
        // gives 259, t = 8 gives 246. The last draw is at t = 26, frame 33, with 12.
        if (350 - 13 * t > 0) {
            Set(plat::kBlendAdd, 350 - 13 * t, Light(tint_));
            const double scale = 3.2 + CGameSystem::TweenReal(1.0, 30, TWEEN_EASE_OUT, 3.0, SaturateInt(t));
            s_.DrawRotatedImage(960, 396, scale, 0.0, Img()[IMG_RECT_ORNAMENT3], 1, 0, 1);
        }
        ResetDrawState();
    }

    // Shrinks from seven times its size onto the screen, bounces to 1.5, and leaves to the right from frame 31.
    int TitleX() const {
        // Measured at the resting scale of 1.5 whatever the current scale is, so the word is
        // centred on 960 once it rests. A title 400 wide unscaled counts as 600 and starts at 660.
        const int width = TruncSaturate(1.5 * plat::GetStringWidth(Line(b_.texts, kLineTitle), Font(FONT_AA_88)));
        return AddSaturate(960 - width / 2, TweenAt(kW, 20, TWEEN_EASE_IN, 5.0, f_ - 30));
    }

    void TitleWord() {
        // The pieces join without a jump: the shrink ends at 7 - 6 = 1.0 on frame 7, the bounce
        // reaches 1.0 + 0.5 on frame 11, and from frame 12 this initial 1.5 stands.
        double scale = 1.5;
        if (f_ <= 7)
            scale = 7.0 - CGameSystem::TweenReal(6.0, 7, TWEEN_EASE_IN, 4.0, SaturateInt(f_));
        else if (f_ < 12)
            scale = 1.0 + CGameSystem::TweenReal(0.5, 4, TWEEN_EASE_OUT, 3.0, SaturateInt(f_ - 7));
        Set(plat::kBlendAlpha, 50 * f_, kWhiteRgb);
        plat::DrawStringScaled(TitleX(), 440 - 132 / 2, scale, scale, Line(b_.texts, kLineTitle), kWhite,
                               Font(FONT_AA_88));
        ResetDrawState();
    }

    // One overlay particle in the tint; the random draws are taken in the order of the arguments.
    void Spawn(int y, int speed, int speedDivisor, int direction, int turn, int scale, int scaleDivisor, int alpha,
               int alphaStep, int x) {
        s_.SpawnOverlayParticle(x, y, tint_.r, tint_.g, tint_.b, tint_.r, tint_.g, tint_.b, speed, speedDivisor,
                                direction, turn, scale, scaleDivisor, alpha, alphaStep, 1);
    }

    void Sparks() {
        // Keyed to the frame number alone, so painting frame 7 or 8 twice would spawn its 20
        // sparks twice.
        if (f_ != 7 && f_ != 8) return;
        for (int i = 0; i < 20; ++i) {
            // Each draw gets its own statement because C++ leaves the evaluation order of function
            // arguments open. Calling Rand inside the argument list could change the random
            // sequence between builds.
            const int speed = plat::Rand(20000) + 100;
            const int speedDivisor = plat::Rand(10) + 115;
            const int direction = CGameSystem::RandomSigned(35999);
            const int turn = CGameSystem::RandomSigned(100);
            const int scale = plat::Rand(8000) + 100;
            const int scaleDivisor = plat::Rand(10) + 115;
            // Positions are in hundredths of a pixel: 96000 and 48600 put the burst at 960, 486.
            Spawn(48600, speed, speedDivisor, direction, turn, scale, scaleDivisor, 2000, -100, 96000);
        }
    }

    // Streaks from the left edge; g narrows the ranges of the late ones.
    void Streak(int g) {
        const int y = 100 * plat::Rand(1080);
        // g runs from 0 to 15, which keeps the ranges positive: at 15 the speed is drawn from a
        // range of 55500 above a base of 1000, and the scale from a range of 1250. At g = 20 the
        // scale range would be 0.
        const int speed = plat::Rand(60000 - 300 * g) + 4000 - 200 * g;
        const int speedDivisor = plat::Rand(15) + 115;
        const int turn = CGameSystem::RandomSigned(33);
        const int scale = plat::Rand(5000 - 250 * g) + 250;
        const int scaleDivisor = plat::Rand(16) + 104;
        const int alpha = plat::Rand(800) + 400;
        Spawn(y, speed, speedDivisor, 0, turn, scale, scaleDivisor, alpha, -30, 0);
    }
    void Streaks() {
        if (f_ >= 30 && f_ <= 39) Streak(0);
        // Frame 40 gets 17 streaks, these 16 and the one below. Frames 30 to 39 and 41 to 55 get
        // one each.
        if (f_ == 40)
            for (int i = 0; i < 16; ++i)
                Streak(0);
        if (f_ >= 40 && f_ <= 55) Streak(static_cast<int>(f_ - 40));
    }

    void Glow() {
        // Fades by 5 a frame from 255 at frame 7; frame 57 draws the last 5 and frame 58 nothing.
        if (f_ < 7 || 255 - 5 * (f_ - 7) <= 0) return;
        Set(plat::kBlendAdd, 255 - 5 * (f_ - 7), tint_);
        s_.DrawImageStretched(0, 498, kW, 898, Img()[IMG_GRADATION_W_DOWN], 1, 1);
        ResetDrawState();
    }

    void TintedField() {
        if (f_ <= 30) return;
        const int64_t t = f_ - 30;
        const Rgb half = tint_.Scaled(1, 2);
        Set(plat::kBlendAlpha, std::min<int64_t>(5 * t, 50), tint_);
        s_.DrawSlantedBand(0, 0, TweenAt(2304, 20, TWEEN_EASE_IN, 4.0, t), 1188, 105, Img()[IMG_BOX_WHITE], 0);
        // The last layer to settle: 8 * 31 gives 248 at frame 61, and 8 * 32 is capped at 255 at
        // frame 62, which is kSettledFrame. A slower fade here needs a later kSettledFrame, or a
        // half-faded field would be kept.
        Set(plat::kBlendMul, std::min<int64_t>(8 * t, 255), half);
        s_.DrawImageStretched(0, 0, kW, kH, Img()[IMG_GRADATION_W_RIGHT], 1, 0);
        Set(plat::kBlendAlpha, std::min<int64_t>(5 * t, 128), tint_);
        s_.DrawRotatedImage(1440, 540, 1.0, 0.0, Img()[IMG_HALF_TONE_W2], 1, 0, 0);
        Set(plat::kBlendMul, std::min<int64_t>(4 * t, 64), half);
        s_.DrawRotatedImage(480, 540, 1.0, 0.0, Img()[IMG_HALF_TONE_W2], 1, 1, 0);
        // Two dark diagonal wedges, top left and bottom right.
        Set(plat::kBlendAlpha, std::min<int64_t>(10 * t, 200), kBlackRgb);
        s_.DrawSlantedBand(0, 0, 1152, 1920, 165, Img()[IMG_BOX_WHITE], 0);
        s_.DrawSlantedBand(2120, 760, 1344, 1920, 165, Img()[IMG_BOX_WHITE], 0);
        ResetDrawState();
    }

    void PortraitRings() {
        if (f_ < 50) return;
        // 2.5 * 1440 is 3600 tenths of a degree, one full turn, so no jump shows when the phase
        // wraps. The inner circle does the same with 1.25 * 2880. Change a period and its factor
        // together.
        const double turn = 2.5 * s_.AnimPhase(1440) * kTenthDegree;
        Set(plat::kBlendAdd, std::min<int64_t>(5 * (f_ - 50), 50), tint_);
        s_.DrawRotatedImage(1440, 540, 4.0, turn, Img()[IMG_RECT_ORNAMENT3], 1, 0, 1);
        s_.DrawRotatedImage(1440, 540, 5.0, -turn, Img()[IMG_RECT_ORNAMENT3], 1, 0, 1);
        Set(plat::kBlendAdd, 200, kWhiteRgb);
        s_.DrawRotatedImage(1440, 540, 1.12, 1.25 * s_.AnimPhase(2880) * kTenthDegree, Img()[IMG_ACS_CIRCLE], 1, 0, 1);
        ResetDrawState();
    }

    void ResultBars() {
        if (f_ < 40) return;
        // The money bar trails the experience bar by two frames. Totals uses the same two
        // expressions, which keeps its text riding on the bars; change the timing in both places.
        const int exp = In(f_ - 40), money = In(f_ - 42);
        const int under = TweenAt(1440, 12, TWEEN_EASE_IN, 4.0, f_ - 42);
        Set(plat::kBlendAlpha, 170, tint_.Scaled(3, 4));
        plat::DrawBox(0, 360, exp, 445, kWhite, true);
        plat::DrawBox(0, 455, money, 540, kWhite, true);
        Set(plat::kBlendAlpha, 170, tint_.Scaled(2, 5));
        s_.DrawImageStretched(0, 540, under, 572, Img()[IMG_GRADATION_W_RIGHT], 1, 0);
        Set(plat::kBlendAlpha, 128, kBlackRgb);
        s_.DrawImageStretched(0, 445, exp, 455, Img()[IMG_GRADATION_DOWN], 1, 0);
        s_.DrawImageStretched(0, 540, money, 550, Img()[IMG_GRADATION_DOWN], 1, 0);
        s_.DrawImageStretched(0, 572, under, 579, Img()[IMG_BAND_SHADOW_GRADATION], 1, 0);
        ResetDrawState();
    }

    // The party member who carried out the last action; none when it was an enemy.
    const CUnit* LastActor() const {
        // The range test also guards the array index below. The result is a borrowed pointer and
        // is null for an empty slot, so callers test it.
        if (b_.actorSlot < 0 || b_.actorSlot >= SLOT_RESERVE_FIRST) return nullptr;
        return b_.units[b_.actorSlot].get();
    }

    void Portrait() {
        const CUnit* actor = LastActor();
        if (f_ < 50 || !actor || !b_.party) return;
        b_.party->DrawPortraitWithShadow(1440, kH, actor->unitId, 1.0, SaturateInt(f_ - 50), 0);
        ResetDrawState();
    }

    void Caption() {
        if (f_ < 50) return;
        Set(plat::kBlendAlpha, std::min<int64_t>(10 * (f_ - 50), 200), tint_.Scaled(3, 10));
        s_.DrawImageStretched(1200, 5, kW, 42, Img()[IMG_GRADATION_W_LEFT], 1, 0);
        ResetDrawState();
        DrawRight(1912, 8, Line(b_.texts, kLineActorCaption), tint_.Colour(), Font(FONT_AA_36));
        const CUnit* actor = LastActor();
        // Falls back to a fixed line when there is no actor or the actor has no full name.
        const std::u16string_view name =
            actor && actor->fullName ? TextOf(*actor->fullName) : Line(b_.texts, kLineNoActor);
        DrawRight(1912, 44, name, kWhite, Font(FONT_AA_88));
    }

    static void DrawRight(int right, int y, std::u16string_view text, uint32_t colour, int font) {
        plat::DrawString(right - plat::GetStringWidth(text, font), y, text, colour, font);
    }

    void Heading() {
        if (f_ < 30) return;
        // Starts at -1908, off the left edge, and comes to rest at kW - 1908.
        const int x = TweenAt(kW, 20, TWEEN_EASE_IN, 2.0, f_ - 30) - 1908;
        s_.DrawGlowText(x, 8, kWhite, tint_.r, tint_.g, tint_.b, 255, 255, 64, Font(FONT_AA_144),
                        Line(b_.texts, kLineHeading));
        s_.DrawGlowText(x, 140, kWhite, tint_.r, tint_.g, tint_.b, 128, 255, 64, Font(FONT_AA_36),
                        Line(b_.texts, kLineHeadingSub));
    }

    void BonusRows() {
        if (f_ < 30) return;
        const int underline = plat::GetStringWidth(Line(b_.texts, kLineHeading), Font(FONT_AA_144)) - 44;
        const int font = Font(FONT_AA_26);
        // The order has to match the four text lines from kLineBonusFirst and the heights in
        // kRowY. The first value is a plain count; the other three get a percent sign below.
        const int values[4] = {b_.battleStreak, b_.GetExpBonus(), b_.GetMoneyBonus(), b_.GetDropBonus()};
        constexpr int kRowY[4] = {230, 268, 298, 328};
        for (int i = 0; i < 4; ++i) {
            const int y = kRowY[i];
            // Each row starts two frames after the one above: row 0 at frame 32, row 3 at frame
            // 38, at rest by frame 58. x ends at 0, so the other positions in the loop are the
            // resting ones.
            const int x = TweenAt(kW, 20, TWEEN_EASE_IN, 2.0, f_ - 32 - 2 * i) - kW;
            s_.DrawImageStretched(0, y + 25, AddSaturate(underline + 32, x), y + 27, Img()[IMG_GRADATION_W_RIGHT], 1,
                                  0);
            plat::DrawString(32 + x, y, Line(b_.texts, kLineBonusFirst + i), kWhite, font);
            TextBuffer<24> value;
            value.AppendInt(values[i]);
            if (i > 0) value.Append(u"%");
            plat::DrawString(400 + x, y, value.View(), kWhite, font);
        }
    }

    void Totals() {
        if (f_ < 40) return;
        // Column of the amounts at rest, 48 pixels further right in English.
        const int v = s_.language == LANG_ENGLISH ? 448 : 400;
        const int exp = In(f_ - 40), money = In(f_ - 42);
        s_.DrawGlowText(exp - 1896, 388, kWhite, tint_.r, tint_.g, tint_.b, 96, 255, 40, Font(FONT_AA_54),
                        Line(b_.texts, kLineExp));
        s_.DrawGlowNumber64(v + exp - kW, 366, kWhite, tint_.r, tint_.g, tint_.b, 128, 255, 40, Font(FONT_AA_88),
                            b_.expTotal);
        s_.DrawGlowText(money - 1896, 483, kWhite, tint_.r, tint_.g, tint_.b, 96, 255, 40, Font(FONT_AA_54),
                        Line(b_.texts, kLineMoney));
        s_.DrawGlowNumber64(v + money - kW, 461, kWhite, tint_.r, tint_.g, tint_.b, 128, 255, 40, Font(FONT_AA_88),
                            b_.moneyTotal);
        TextBuffer<1100> held;
        // Without a town the label is left out, and without a party the amount reads 0; the line
        // is drawn either way.
        if (b_.town) held.Append(Line(b_.town->text, kTownLineMoney));
        held.Append(u"        ").AppendInt(b_.party ? b_.party->money : 0);
        plat::DrawString(money - 1804, 545, held.View(), tint_.Colour(), Font(FONT_AA_26));
        Set(plat::kBlendNone, 255, tint_);
        s_.DrawRotatedImage(100, 557, 0.9, 0.0, Img()[IMG_TRIANGLE], 1, 0, 1);
        ResetDrawState();
    }

    void DropHeading() {
        if (f_ < 50) return;
        Set(plat::kBlendAlpha, std::min<int64_t>(15 * (f_ - 50), 200), tint_.Scaled(3, 4));
        s_.DrawImageStretched(960, 630, kW, 682, Img()[IMG_GRADATION_W_LEFT], 1, 0);
        Set(plat::kBlendAlpha, std::min<int64_t>(12 * (f_ - 50), 170), kWhiteRgb);
        s_.DrawImageStretched(kW, 682, 960, 690, Img()[IMG_BAND_SHADOW_GRADATION], 1, 0);
        ResetDrawState();
        const std::u16string_view heading = Line(b_.texts, kLineDrops);
        const int w = plat::GetStringWidth(heading, Font(FONT_AA_36));
        // The slide counts from frame 45 but drawing starts at frame 50, so the heading first
        // appears already five frames into its movement. DropList times its rows the same way.
        s_.DrawGlowText(In(f_ - 45) - 12 - w, 642, kWhite, tint_.r, tint_.g, tint_.b, 80, 255, 40, Font(FONT_AA_36),
                        heading);
        // Tests the first entry alone, so the hint relies on the drops being filled from index 0.
        if (b_.droppedItems[0] > 0) {
            const std::u16string_view hint = Line(b_.texts, kLineDropHint);
            const int font = Font(FONT_EDGE_20);
            plat::DrawString(1896 - w - plat::GetStringWidth(hint, font), 656, hint, tint_.Scaled(1, 2).Colour(), font);
        }
    }

    void Offer() {
        // The item number is the offer without its last two decimal digits: 1234 gives item 12.
        // Anything from 0 to 99 gives 0, which means no offer.
        const int item = b_.victoryOffer / 100;
        if (item < 1 || f_ < 40 || !b_.party || b_.party->joined[kOfferCharacter] < 1 || !b_.itemData) return;
        DrawRight(1908, 552, Line(b_.texts, kLineOffer), kWhite, Font(FONT_EDGE_20));
        CItemData& items = *b_.itemData;
        // Drawn once far off screen just to learn the width, then again below so that the line
        // ends at 1908. Both calls need the same style arguments or the width would not fit.
        const int w =
            items.DrawItemLine(2000, -2000, item, tint_.r, tint_.g, tint_.b, tint_.r, tint_.g, tint_.b, 255, 10);
        items.DrawItemLine(1908 - w, 578, item, tint_.r, tint_.g, tint_.b, tint_.r, tint_.g, tint_.b, 255, 10);
        ResetDrawState();
    }

    bool Inspecting() const {
        // The bounds matter to Inspection, which indexes droppedItems with this cursor.
        return b_.victoryReview == 1 && b_.listCursor >= 0 && b_.listCursor < DROPPED_ITEM_COUNT;
    }

    void Inspection() {
        if (!Inspecting()) return;
        const int64_t t = b_.listFrames;
        // Darkens by 8 a frame up to 160, reached at t = 20.
        s_.FillBox(0, 0, kW, kH, kBlack, plat::kBlendAlpha, SaturateInt(std::min<int64_t>(8 * t, 160)));
        if (b_.itemData)
            b_.itemData->DrawItemInfo(432, b_.droppedItems[b_.listCursor], tint_.r, tint_.g, tint_.b, b_.tintColor[3],
                                      SaturateInt(50 * t));
        ResetDrawState();
    }

    void DropList() {
        if (f_ < 50) return;
        for (int i = 0; i < DROPPED_ITEM_COUNT; ++i) {
            // The rows slide in pairs, each pair a frame after the one above.
            const int x = In(f_ - 45 - i / 2) - 744;
            const int y = 688 + 38 * i;
            const int item = b_.droppedItems[i];
            // Item 0 marks an empty row: its base is still drawn, fainter, so the list keeps its
            // full height.
            s_.DrawChoiceBase(x, y, 720, tint_.r, tint_.g, tint_.b, item == 0 ? 85 : 255, 5, 5);
            if (item != 0 && b_.itemData)
                b_.itemData->DrawItemLine(x + 8, y + 4, item, tint_.r, tint_.g, tint_.b, tint_.r, tint_.g, tint_.b, 255,
                                          0);
            if (Inspecting() && i == b_.listCursor) {
                // The highlight closes in on the row from outside. It starts at x - 504 to x +
                // 1224 and y - 12 to y + 48, and ends at x - 4 to x + 724 and y - 4 to y + 40, a
                // margin of 4 around the 720 wide row.
                const int closeX = CGameSystem::Tween(500, 10, TWEEN_EASE_OUT, 4.0, b_.listTimer);
                const int closeY = CGameSystem::Tween(8, 6, TWEEN_EASE_OUT, 4.0, b_.listTimer);
                s_.FillBox(x - 504 + closeX, y - 12 + closeY, x + 1224 - closeX, y + 48 - closeY, tint_.Colour(),
                           plat::kBlendAdd, 128);
            }
            ResetDrawState();
        }
    }

    CBattle& b_;
    CGameSystem& s_;
    // Read once from stepFrames, so all blocks of a frame work from the same count. It is 64-bit,
    // so the products used for fading have ample room before they are capped.
    int64_t f_;
    Rgb tint_;
};

} // namespace

void CBattle::DrawEndSceneLayers() {
    if (!system) return;
    DrawBackground();
    // Rings, silhouettes and sprites each get a pass of their own over the enemy slots, so one
    // enemy's ring or silhouette cannot cover another's sprite.
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        DrawFloorRing(slot, 1.0, 1, 0, 0);
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        DrawEnemySilhouette(slot, 1.0, 1, 255, 0, 0);
    // Back row first, so the front row stands before it.
    for (int slot : {13, 15, 12, 14, 16})
        DrawEnemySprite(slot, 1.0, 1, 0, 0, plat::kBlendAlpha, 255, 255, 255, 255, 1);
    DrawForeground();
    if (party) party->DrawPartyBar(940, tintColor[0], tintColor[1], tintColor[2], 255, 1);
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        DrawEnemyPlate(slot, 255);
    ResetDrawState();
    DrawTurnOrder(kW, 192, tintColor[0], tintColor[1], tintColor[2]);
    ResetDrawState();
}

void CBattle::DrawVictory() {
    // Must come before the painter is built, since its constructor dereferences system.
    if (!system) return;
    VictoryPainter(*this).Paint();
}
