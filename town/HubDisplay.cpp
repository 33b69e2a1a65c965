// The hub: the chosen destination's background, its ornaments and characters, the destination list, the reward tags
// and the achievement announcement. It only draws; the particle spawns feed the game system's pools.
#include "town/CTown.h"

#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>

namespace hub_display {

// Town.tsv lines.
constexpr int kLineNames = 11;
constexpr int kLineCaptions = 20;
constexpr int kLineTitles = 482;
constexpr int kLineAnnouncement = 341;
constexpr int kLineRematchReady = 358;
constexpr int kLineRematchWait = 359;
// First of three consecutive lines, one for each entry of collectionsReady.
constexpr int kLineTagCollections = 551;
constexpr int kLineTagQuests = 554;
constexpr int kLineTagOrder = 556;
constexpr int kLineTagMilestones = 560;
// Party text: the achievements' second texts.
constexpr int kAchievementSecondText = 11501;

// Shared by the slanted bands and by MovePolar in DrawDestinationList, so the rows follow the
// slope of the band behind them. Changing it in one place only would pull them apart.
constexpr int kAngle = 105;
// A zero-based list row, compared with the loop index and not with a facility number, which is one
// higher.
constexpr int kGuildRow = 2;
constexpr uint32_t kGrey = plat::GetColour(128, 128, 128);
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);

// The blend mode and brightness stay in force for later draws, which is why blocks that use Set
// are followed by ResetDrawState before plain drawing.
void Set(int mode, int param, int r, int g, int b) {
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(r, g, b);
}
void Set(int mode, int param, const AttributeColor& c) {
    Set(mode, param, c.red, c.green, c.blue);
}

int Tween(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}
double TweenReal(double target, int duration, double exponent, int t) {
    return CGameSystem::TweenReal(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// A missing party or an id outside the character range counts as not joined, so callers can test
// fixed ids without checking party first.
bool Joined(const CParty* party, int c) {
    return party && c >= 0 && c < CHARACTER_COUNT && party->joined[c] >= 1;
}

// Characters standing for each destination: x, portrait, timer offset.
struct Portrait {
    // The lead is added to hubTimer, so a portrait with lead 4 runs four frames ahead of its
    // partner.
    int x, id, lead;
};
struct PortraitSet {
    int count;
    Portrait p[2];
};
// Indexed by the zero-based cursor. A single portrait stands at x 1536, and a pair stands 192 to
// either side of it, at 1344 and 1728.
constexpr PortraitSet kPortraits[HUB_DESTINATION_COUNT] = {
    {1, {{1536, 1, 0}}}, {1, {{1536, 8, 0}}},   {2, {{1344, 7, 4}, {1728, 10, 0}}}, {2, {{1344, 5, 4}, {1728, 6, 0}}},
    {1, {{1536, 4, 0}}}, {1, {{1536, 100, 0}}}, {2, {{1344, 2, 4}, {1728, 3, 0}}},
};

// Row pairs of rotating ornaments: parameter slope and cap, scale target, duration and exponent, phase length and
// signed turn rate.
struct OrnamentPair {
    int slope, cap;
    double scale;
    int duration;
    double exponent;
    int phase;
    double turn;
};
// Phase length times turn rate gives one whole turn, so the rotation does not jump when the phase
// restarts: 1200 tenths of a degree x 3 = 360 degrees, as do 1800 x 2 and 3600 x 1. Keep that
// product when changing either number.
constexpr OrnamentPair kOrnaments[3] = {
    {30, 255, 1.8, 9, 3.5, 1200, -3.0},
    {20, 200, 2.8, 12, 3.0, 1800, 2.0},
    {15, 128, 4.8, 15, 2.5, 3600, -1.0},
};

// Halfway from the component to full brightness, for text that stays readable in a dark colour: 0
// becomes 127, 100 becomes 177 and 255 stays 255.
int Light(int component) {
    return (component + 255) / 2;
}

} // namespace hub_display

// Layers are painted from back to front, so the order of the blocks matters. The destination list
// is drawn in two passes: mode 1 lays its highlight under the ornaments and portraits, mode 0 puts
// the rows over them.
void CTown::DrawHub() {
    using namespace hub_display;
    if (!system) return;
    CGameSystem& s = *system;
    // Both cursors index the tables directly and, with one added, the per-facility arrays, so they
    // are clamped before use.
    const int cursor = std::clamp(hubCursor, 0, HUB_DESTINATION_COUNT - 1);
    const int previous = std::clamp(previousHubCursor, 0, HUB_DESTINATION_COUNT - 1);
    const AttributeColor& C = facilityColors[cursor + 1];
    const int t = hubTimer;
    const int* img = s.systemImages;

    // Crossfade from the previous destination's background.
    s.DrawImage(0, 0, backgroundImages[previous + 1], 0, 1);
    // hubTimer restarts at zero when the cursor moves, so the old background shows first and the
    // new one is blended in over it.
    Set(plat::kBlendAlpha, uidraw::Ramp(32, t, 255), 255, 255, 255);
    s.DrawImage(0, 0, backgroundImages[cursor + 1], 0, 1);
    uidraw::ResetDrawState();

    Set(plat::kBlendMul, 128, 0, 0, 0);
    s.DrawSlantedBand(1920, 0, 16, 1180, kAngle, img[IMG_GRADATION_RIGHT], 0);
    s.DrawSlantedBand(1153, 0, -8, 1180, kAngle, img[IMG_GRADATION_RIGHT], 0);

    // The sliding panel at the right.
    const int panelWidth = Tween(768, 12, 3.0, t);
    // The left edge settles after 8 frames and the width after 12, both for a distance of 768, so
    // the panel comes to rest at x 1152.
    const int panelX = 1920 - Tween(768, 8, 3.0, t);
    Set(plat::kBlendAlpha, 64, 255, 255, 255);
    s.DrawSlantedBand(panelX, 0, panelWidth, 1188, kAngle, img[IMG_BOX_WHITE], 0);
    Set(plat::kBlendAlpha, 128, C);
    s.DrawSlantedBand(panelX, 0, panelWidth, 1188, kAngle, img[IMG_BOX_WHITE], 0);
    // The same band is painted again with other blends: white, then the colour, then a multiply by
    // half the colour, then an additive gradient. All four passes share panelX and panelWidth and
    // must keep the same shape.
    Set(plat::kBlendMul, 255, C.red / 2, C.green / 2, C.blue / 2);
    s.DrawSlantedBand(panelX, 0, panelWidth, 1188, kAngle, img[IMG_BOX_WHITE], 0);
    Set(plat::kBlendAdd, 255, C);
    s.DrawSlantedBand(panelX, 0, panelWidth, 1188, kAngle, img[IMG_GRADATION_W_DOWN], 0);
    uidraw::ResetDrawState();

    DrawDestinationList(180, 0, 1);

    for (const OrnamentPair& o : kOrnaments) {
        const int param = uidraw::Ramp(o.slope, t, o.cap);
        const double scale = TweenReal(o.scale, o.duration, o.exponent, t);
        const double angle = s.AnimPhase(o.phase) * angles::kTenthDegree * o.turn;
        // Each ornament is drawn twice at the same place, first multiplied and then added, so it
        // tints the background before it brightens it.
        Set(plat::kBlendMul, param, C);
        s.DrawRotatedImage(1536, 540, scale, angle, img[IMG_RECT_ORNAMENT3], 1, 0, 1);
        Set(plat::kBlendAdd, param, C);
        s.DrawRotatedImage(1536, 540, scale, angle, img[IMG_RECT_ORNAMENT3], 1, 0, 1);
    }

    Set(plat::kBlendAdd, 255, C);
    // Both glows are centred on a screen edge, with 192 pixels inside and 192 outside, so only
    // half of each gradient is visible.
    s.DrawImageStretched(-192, 0, 192, 1080, img[IMG_GRADATION_W_RIGHT], 1, 0);
    s.DrawImageStretched(1728, 0, 2112, 1080, img[IMG_GRADATION_W_LEFT], 1, 0);
    Set(plat::kBlendMul, 128, C);
    s.DrawRotatedImage(76, 540, 1.0, angles::kHalfTurn, img[IMG_HALF_TONE_W2], 1, 0, 1);
    Set(plat::kBlendMul, 40, C);
    s.DrawImage(1152, 0, img[IMG_HALF_TONE_W2], 1, 0);
    uidraw::ResetDrawState();

    if (party) {
        const PortraitSet& set = kPortraits[cursor];
        // The lead is added with saturation because hubTimer keeps growing while the player stays
        // on one row.
        for (int i = 0; i < set.count; ++i)
            party->DrawPortraitWithShadow(set.p[i].x, 1080, set.p[i].id, 1.0, AddSaturate(t, set.p[i].lead), 0);
    }

    uidraw::ResetDrawState();
    if (s.frameCounter % 4 == 0) {
        // The random values are taken one by one into locals because C++ does not fix the order in
        // which arguments are evaluated. Calls placed inside the argument list could use up the
        // random sequence in a different order.
        const int scaleDivisor = plat::Rand(3) + 102;
        const int scale = plat::Rand(800) + 100;
        const int turn = CGameSystem::RandomSigned(100);
        const int direction = CGameSystem::RandomSigned(600);
        const int speedDivisor = plat::Rand(8) + 102;
        const int speed = plat::Rand(2500) + 500;
        // Particle positions are in hundredths of a pixel, hence the factor 100.
        const int y = plat::Rand(1080) * 100;
        s.SpawnSceneParticle(0, y, C.red, C.green, C.blue, C.red, C.green, C.blue, speed, speedDivisor, direction, turn,
                             scale, scaleDivisor, 12000, -100, 1);
    }
    s.DrawSceneParticles(50, 50);

    uidraw::ResetDrawState();
    if (party) party->DrawPartyBar(940, C.red, C.green, C.blue, 255, 0);
    uidraw::ResetDrawState();
    s.FillBox(1912, 0, 1916, 1080, plat::GetColour(C.red, C.green, C.blue), plat::kBlendNone, 255);

    DrawDestinationList(180, 0, 0);

    Set(plat::kBlendAlpha, 100, 0, 0, 0);
    // The repeated translucent draws build a dark patch that keeps its soft edge. At 100 of 255
    // each, seven layers leave about 3 percent of the background where the image is opaque.
    for (int i = 0; i < 7; ++i)
        s.DrawRotatedImageXY(1536, 777, 4.0, 0.6, 0.0, s.versatileImages[1], 1);

    Set(plat::kBlendNone, 255, C);
    s.DrawSlantedBand(944, 793, 960, 30, kAngle, img[IMG_BOX_WHITE], 0);
    uidraw::ResetDrawState();

    const int titleFont = s.fonts[FONT_AA_88];
    for (int line = 0; line < 2; ++line) {
        const std::u16string_view title = uidraw::Line(text, kLineTitles + 2 * cursor + line);
        // Measured with the same font that draws it, so both title lines end at x 1908 whatever
        // their length.
        const int w = plat::GetStringWidth(title, titleFont);
        s.DrawGlowText(1908 - w, line == 0 ? 648 : 730, uidraw::kWhite, C.red, C.green, C.blue, 256, 255, 100,
                       titleFont, title);
    }

    // Reward tags close up: only the shown ones take a place.
    struct Tag {
        // The text line, whether the tag appears, and the facility whose colour it takes.
        int line;
        bool shown;
        int colour;
    };
    const bool guildKeeper = Joined(party, 7);
    // A reward is announced only when the character tested beside it has joined; milestones need
    // nobody. The order tag also tests itemId, since workLeft alone cannot tell a finished order
    // from an empty slot.
    const Tag tags[] = {
        {kLineTagCollections, collectionsReady[0] >= 1 && guildKeeper, FACILITY_GUILD},
        {kLineTagCollections + 1, collectionsReady[1] >= 1 && guildKeeper, FACILITY_GUILD},
        {kLineTagCollections + 2, collectionsReady[2] >= 1 && guildKeeper, FACILITY_GUILD},
        {kLineTagQuests, questsReady >= 1 && Joined(party, 10), FACILITY_GUILD},
        {kLineTagOrder, workshopOrders[0].itemId != 0 && workshopOrders[0].workLeft == 0 && Joined(party, 5),
         FACILITY_WORKSHOP},
        {kLineTagMilestones, milestonesReady >= 1, FACILITY_ARCHIVE},
    };
    // Counts shown tags only, so hidden ones leave no gap: if just the first and the fourth are
    // shown, they sit at y 6 and y 42.
    int n = 0;
    for (const Tag& tag : tags) {
        if (!tag.shown) continue;
        const AttributeColor& k = facilityColors[tag.colour];
        s.DrawTagLabel(1920, 6 + 36 * n, 100, k.red, k.green, k.blue, 255, uidraw::Line(text, tag.line));
        ++n;
    }

    const AttributeColor& K = facilityColors[FACILITY_ARCHIVE];
    const int st = stageTimer;
    if (hubState == 1000) {
        // Darkening starts after frame 30 and stops at 170, which it reaches at frame 45. The
        // product is computed in 64 bits because stageTimer goes on counting until a button is
        // pressed and could overflow an int when multiplied.
        s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, std::min(SaturateInt(12LL * (st - 30LL)), 170));
        uidraw::ResetDrawState();
        if (party)
            party->DrawAchievementBoard(342, -1, subTimer, st - 38, K.red, K.green, K.blue, K.hue,
                                        SaturateInt(25LL * (st - 38LL)));
        // The banner and the list of names wait until frame 170, when the flash below has died
        // down and CheckAchievements(1) has been called at frame 120.
        if (st >= 170) {
            s.DrawBanner(200, 200, st - 170, K.red, K.green, K.blue, SaturateInt(25LL * (st - 170LL)),
                         uidraw::Line(text, kLineAnnouncement));
            if (party) {
                // A first pass calls DrawAchievementName with zero alpha just for the width it
                // returns, so that all plates can share the width of the longest name.
                int widest = 0;
                for (int id = 1; id <= 100; ++id)
                    if (party->achievements[id] == ACHIEVEMENT_NEW)
                        widest = std::max(widest, party->DrawAchievementName(0, 0, id, FONT_EDGE_26, 0, 0, 0, 0, 0));
                // 32 pixels of margin around the widest name, but at least 320: a widest name of
                // 300 gives 332, one of 200 gives 320.
                const int L = std::max(320, widest + 32);
                const int glow = std::min(SaturateInt(17LL * (st - 170LL)), 170);
                const int nameAlpha = SaturateInt(20LL * (st - 170LL));
                const int detailFont = s.fonts[FONT_EDGE_20];
                int y = 280;
                for (int id = 1; id <= 100; ++id) {
                    // Skipped ids do not advance y, so the new achievements are listed without
                    // gaps, 40 pixels apart.
                    if (party->achievements[id] != ACHIEVEMENT_NEW) continue;
                    Set(plat::kBlendAdd, glow, K);
                    s.DrawImageStretched(0, y + 1, 1906 - L, y + 35, img[IMG_GRADATION_W_LEFT], 1, 0);
                    Set(plat::kBlendMul, glow, K);
                    s.DrawImageStretched(0, y + 1, 1906 - L, y + 35, img[IMG_GRADATION_W_LEFT], 1, 0);
                    uidraw::ResetDrawState();
                    s.DrawChoiceBase(1904 - L, y, L, K.red, K.green, K.blue, 255, 4, 4);
                    s.DrawChoiceBaseFlat(1904 - L, y, L, K.red, K.green, K.blue, 100);
                    party->DrawAchievementName(1916 - L, y + 4, id, FONT_EDGE_26, Light(K.red), Light(K.green),
                                               Light(K.blue), K.hue, nameAlpha);
                    uidraw::ResetDrawState();
                    const std::u16string_view second = uidraw::Line(party->text, kAchievementSecondText + id);
                    const int w = plat::GetStringWidth(second, detailFont);
                    // Right-aligned to end 16 pixels left of the plate, whose left edge is at 1904
                    // - L.
                    plat::DrawString(1904 - L - 16 - w, y + 11, second, uidraw::kWhite, detailFont);
                    y += 40;
                }
            }
        }
        uidraw::ResetDrawState();
        // The flash climbs by 5 a frame to 145 at frame 119, jumps to 240 at frame 120 and is back
        // to 0 at frame 168. The peak falls on the frame where UpdateHub calls
        // CheckAchievements(1), so the change on the board happens under the white; keep both
        // numbers in step.
        int flash = 0;
        if (st >= 90 && st <= 119) flash = 5 * (st - 90);
        if (st >= 120 && st <= 179) flash = 240 - 5 * (st - 120);
        s.FillBox(0, 0, 1920, 1080, uidraw::kWhite, plat::kBlendAdd, flash);
        uidraw::ResetDrawState();
    } else if (hubState == 1001) {
        // Starts from the 170 at which state 1000 left the screen, so the darkness does not jump,
        // and is used up just before UpdateHub leaves this state at frame 30.
        s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, SaturateInt(170LL - 6LL * st));
        uidraw::ResetDrawState();
        if (party)
            party->DrawAchievementBoard(342, -1, subTimer, 100, K.red, K.green, K.blue, K.hue,
                                        SaturateInt(255LL - 12LL * st));
    }
    uidraw::ResetDrawState();
}

// Mode 1 paints the band and the bright strip behind the chosen row; mode 0 paints the band and
// the rows themselves. Particles are spawned in mode 0 only, so calling this twice per frame does
// not double them.
void CTown::DrawDestinationList(int x, int y, int mode) {
    using namespace hub_display;
    if (!system) return;
    CGameSystem& s = *system;
    const int cursor = std::clamp(hubCursor, 0, HUB_DESTINATION_COUNT - 1);
    const AttributeColor& C = facilityColors[cursor + 1];
    const int t = hubTimer;
    const int* img = s.systemImages;
    const int nameFont = s.fonts[FONT_EDGE_26];

    int w = 0;
    for (int i = 0; i < HUB_DESTINATION_COUNT; ++i)
        w = std::max(w, plat::GetStringWidth(uidraw::Line(text, kLineNames + i), nameFont));
    // The band fits the longest name plus 16 pixels and is never narrower than 364.
    w = std::max(w + 16, 364);

    Set(plat::kBlendMul, 150, C);
    s.DrawSlantedBand(x, 0, w, 1180, kAngle, img[IMG_GRADATION_DOWN], 0);
    Set(plat::kBlendMul, 150, 0, 0, 0);
    if (mode == 1) s.DrawSlantedBand(x + w, 0, 12, 1180, kAngle, img[IMG_GRADATION_RIGHT], 0);
    uidraw::ResetDrawState();

    const int sweep = s.AnimPhase(132);
    // The sweep fades while it widens, so it is faint by the time its phase restarts: halfway, at
    // phase 66, the strength is 123.
    Set(plat::kBlendAdd, 255 - 2 * sweep, C);
    s.DrawSlantedBand(x, 0, Tween(w, 132, 3.0, sweep), 1180, kAngle, img[IMG_GRADATION_DOWN], 0);
    Set(plat::kBlendNone, 255, C);
    s.DrawSlantedBand(x - 48, 0, 48, 1188, kAngle, img[IMG_GRADATION_W_DOWN], 0);
    Set(plat::kBlendMul, 100, 0, 0, 0);
    s.DrawSlantedBand(x, 0, 12, 1180, kAngle, img[IMG_GRADATION_RIGHT], 0);
    uidraw::ResetDrawState();

    for (int i = 0; i < HUB_DESTINATION_COUNT; ++i) {
        int xi = x, yi = y;
        // Each row starts 36 further along the slant: row 2 lies at 48 + 72 = 120 from the list's
        // origin.
        CGameSystem::MovePolar(xi, yi, 48 + 36 * i, kAngle);
        // Rows below the chosen one move 54 further to make room for it: 36 + 54 = 90 along the
        // slant, while the chosen row is 88 high.
        if (i > cursor) CGameSystem::MovePolar(xi, yi, 54, kAngle);
        if (i != cursor) xi += 10;
        const AttributeColor& Ci = facilityColors[i + 1];

        if (mode == 1) {
            if (i != cursor) continue;
            const int T = Tween(44, 8, 4.0, t);
            Set(plat::kBlendAdd, 255, 255, 255, 255);
            s.DrawImageStretched(0, yi + 36 - T, 1920, yi + 44 + T, img[IMG_BOX_WHITE], 1, 0);
            uidraw::ResetDrawState();
            continue;
        }
        if (mode != 0) continue;

        if (i == cursor) {
            const int T = Tween(44, 8, 4.0, t);
            Set(plat::kBlendAdd, 128, Ci);
            s.DrawImageStretched(0, yi + 44 - T, 1920, yi + 44 + T, img[IMG_GRADATION_W_RIGHT], 1, 0);
            uidraw::ResetDrawState();
            // The picture slides in from the left: its offset from xi goes from -302 to -62 as the
            // tween reaches 240.
            s.DrawImage(xi + Tween(240, 8, 4.0, t) - 302, yi, destinationImages[i], 1, 1);
            Set(plat::kBlendAdd, 128, Ci);
            s.DrawSlantedBand(xi, yi, 894, 88, kAngle, img[IMG_GRADATION_W_RIGHT], 0);
            uidraw::ResetDrawState();

            // Starts half a turn back and ends at zero, so the ornaments unwind into their upright
            // position. The outer one adds a steady spin to it, while the two inner ones come to
            // rest.
            const double R = TweenReal(180, 8, 3.0, t) * angles::kDegree - angles::kHalfTurn;
            const double small = TweenReal(0.4, 8, 3.0, t);
            Set(plat::kBlendAlpha, 255, 255, 255, 255);
            s.DrawRotatedImage(xi - 36, yi + 47, TweenReal(0.6, 12, 3.0, t), R + s.AnimPhase(360) * angles::kDegree,
                               img[IMG_RECT_ORNAMENT3], 1, 0, 1);
            Set(plat::kBlendAlpha, 255, Ci);
            s.DrawRotatedImage(xi - 36, yi + 47, small, R, img[IMG_RECT_ORNAMENT1], 1, 0, 1);
            Set(plat::kBlendAlpha, 255, 255, 255, 255);
            s.DrawRotatedImage(xi - 36, yi + 47, small, R, img[IMG_RECT_ORNAMENT2], 1, 0, 1);

            // The light runs across the row and is already at zero strength at phase 60, so its
            // restart at 66 is not seen.
            const int q = s.AnimPhase(66);
            Set(plat::kBlendAdd, 240 - 4 * q, Ci);
            s.DrawImageStretched(0, yi, Tween(1920, 66, 6.0, q), yi + 88, img[IMG_GRADATION_W_RIGHT], 1, 0);
            uidraw::ResetDrawState();

            const std::u16string_view name = uidraw::Line(text, kLineNames + i);
            const int bigFont = s.fonts[FONT_EDGE_54];
            plat::DrawString(xi - 24, yi + 20, name, uidraw::kWhite, bigFont);
            // The name begins at xi - 24, so adding its width to xi leaves 24 pixels between it
            // and the caption.
            plat::DrawString(xi + plat::GetStringWidth(name, bigFont), yi + 48, uidraw::Line(text, kLineCaptions + i),
                             plat::GetColour(Light(Ci.red), Light(Ci.green), Light(Ci.blue)), nameFont);

            // A short burst after each move of the cursor: three particles per draw while hubTimer
            // is 0 to 3. The range of the speed divisor widens with t, from 110 upwards at 0 to
            // 170 upwards at 3.
            if (t < 4) {
                for (int k = 0; k < 3; ++k) {
                    const int scaleDivisor = plat::Rand(10) + 110;
                    const int scale = plat::Rand(2000) + 400;
                    const int turn = CGameSystem::RandomSigned(100);
                    const int direction = CGameSystem::RandomSigned(0);
                    const int speedDivisor = plat::Rand(100 * t + 20) + 20 * t + 110;
                    const int speed = plat::Rand(72000) + 8000;
                    const int py = (yi + 47 + CGameSystem::RandomSigned(54)) * 100;
                    s.SpawnOverlayParticle((xi - 36) * 100, py, Ci.red, Ci.green, Ci.blue, Ci.red, Ci.green, Ci.blue,
                                           speed, speedDivisor, direction, turn, scale, scaleDivisor, 200, -10, 1);
                }
            }
            const bool eventRunning = eventManager && eventManager->current;
            // The stray particles pause while an event runs. The random draw comes first in the
            // test, so the random sequence advances either way.
            if (plat::Rand(8) == 0 && !eventRunning) {
                const int scaleDivisor = plat::Rand(5) + 105;
                const int scale = plat::Rand(2000) + 100;
                const int turn = CGameSystem::RandomSigned(0);
                const int direction = CGameSystem::RandomSigned(0);
                const int speedDivisor = plat::Rand(5) + 105;
                const int speed = plat::Rand(10000) + 5000;
                const int py = (yi + 47 + CGameSystem::RandomSigned(54)) * 100;
                // Starts at or beyond the left edge of the screen, so the particle drifts in
                // instead of appearing in view.
                const int px = -100 * plat::Rand(192);
                s.SpawnOverlayParticle(px, py, Ci.red, Ci.green, Ci.blue, Ci.red, Ci.green, Ci.blue, speed,
                                       speedDivisor, direction, turn, scale, scaleDivisor, 3000, -100, 1);
            }

            // The rematch note appears only while the guild row is chosen, character 10 has joined
            // and the flag is done. A cooldown of 0 gives the ready line; otherwise the waiting
            // line is followed by the number left.
            if (i == kGuildRow && Joined(party, 10) && eventManager && eventManager->GetFlag(143) >= EVENT_FLAG_DONE) {
                if (rematchCooldown == 0) {
                    const uint32_t bright =
                        plat::GetColour((2 * Ci.red) & 255, (2 * Ci.green) & 255, (2 * Ci.blue) & 255);
                    plat::DrawString(xi - 20, yi - 6, uidraw::Line(text, kLineRematchReady), bright, nameFont);
                } else {
                    TextBuffer<256> line;
                    line.Append(uidraw::Line(text, kLineRematchWait)).Append(u" ").AppendInt(rematchCooldown);
                    plat::DrawString(xi - 20, yi - 6, line.View(), kGrey, nameFont);
                }
            }
        } else {
            // The underline scales with the band so it stays inside: at the minimum width of 364
            // it ends 334 pixels right of xi.
            plat::DrawLine(xi - 12, yi + 32, xi + 92 * w / 100, yi + 32, kGrey, 2);
            Set(plat::kBlendAlpha, 255, Ci);
            s.DrawRotatedImage(xi, yi + 17, 0.05, 0.0, img[IMG_RECT_ORNAMENT1], 1, 0, 1);
            Set(plat::kBlendAlpha, 255, 255, 255, 255);
            s.DrawRotatedImage(xi, yi + 17, 0.05, 0.0, img[IMG_RECT_ORNAMENT2], 1, 0, 1);
            uidraw::ResetDrawState();
            // The glow takes the chosen destination's colour, while the ornament beside the name
            // keeps the row's own.
            s.DrawGlowText(xi + 10, yi + 4, plat::GetColour(25, 25, 25), C.red, C.green, C.blue, 128, 255, 128,
                           s.fonts[FONT_AA_26], uidraw::Line(text, kLineNames + i));
        }
    }
    uidraw::ResetDrawState();
}

// Takes a facility number directly, without the one that DrawHub adds to its cursor. A number out
// of range draws nothing and leaves the draw state alone.
void CTown::DrawFacilityBackground(int f) {
    if (!system || f < 0 || f >= TOWN_FACILITY_COUNT) return;
    uidraw::ResetDrawState();
    system->DrawImage(0, 0, backgroundImages[f], 0, 1);
}
