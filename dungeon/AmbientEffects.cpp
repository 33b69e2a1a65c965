// Each dungeon's ambient effect over the map view: its full-screen overlays (a table per dungeon, one routine) and
// its particles, whose records live in CDungeon::ambientParticles.
#include "dungeon/CDungeon.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace dungeon_ambient {

// Factors to radians for the three units in which records store angles: whole degrees, tenths
// (3600 to a turn) and hundredths (36000 to a turn). With y growing downward, 2700 tenths or -9000
// hundredths point straight up. A field must be read with the factor of the unit it was filled in.
constexpr double kDegree = 0.01745329;
constexpr double kTenthDegree = 0.001745329;
constexpr double kHundredthDegree = 0.0001745329;

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;

// ---- Overlays

enum class Picture { Tile99, Tile100, Glow, SmallGlow, GradationUp, GradationDown };
// The colour multiplier of an overlay: fixed, or the theme colour (r, g, b) divided, or (r, g, 255).
enum class Tint { Fixed, ThemeQuarter, ThemeThird, Theme, ThemeFullBlue };
enum class Op { Draw, Reset, BeginGroup, EndGroup };

// One instruction of an overlay list. The fields after op matter for Draw alone, and r, g and b
// are read for the Fixed tint alone; the other tints take their colour from the dungeon's theme at
// draw time.
struct OverlayStep {
    Op op = Op::Draw;
    int mode = plat::kBlendNone;
    int param = 255;
    Tint tint = Tint::Fixed;
    int r = 255, g = 255, b = 255;
    Picture picture = Picture::Tile100;
};

constexpr OverlayStep Draw(int mode, int param, Tint tint, Picture picture) {
    return {.op = Op::Draw, .mode = mode, .param = param, .tint = tint, .picture = picture};
}
constexpr OverlayStep Draw(int mode, int param, int r, int g, int b, Picture picture) {
    return {.op = Op::Draw, .mode = mode, .param = param, .r = r, .g = g, .b = b, .picture = picture};
}
constexpr OverlayStep kReset{.op = Op::Reset};
constexpr OverlayStep kBegin{.op = Op::BeginGroup};
constexpr OverlayStep kEnd{.op = Op::EndGroup};

constexpr int kAlpha = plat::kBlendAlpha;
constexpr int kAdd = plat::kBlendAdd;
constexpr int kMul = plat::kBlendMul;
using enum Picture;
using enum Tint;

// Steps run from top to bottom, and each Draw sets its own blend mode and brightness. Their order
// is part of the look, since multiplying and adding over the same pixels do not commute.
constexpr OverlayStep kOverlays1[] = {
    Draw(kMul, 150, ThemeQuarter, Tile99),
    Draw(kMul, 200, ThemeQuarter, Tile100),
    Draw(kMul, 85, 0, 0, 0, Tile100),
    kReset,
};
// This list ends on a Draw, not a reset, so additive blending and the theme tint are still set
// when it is done. DrawSparks, which follows it, sets both for each record it draws and resets the
// state at its end.
constexpr OverlayStep kOverlays2[] = {
    Draw(kMul, 170, ThemeQuarter, Tile100),
    Draw(kMul, 85, 0, 0, 0, Tile100),
    kReset,
    Draw(kAdd, 255, ThemeQuarter, Tile99),
};
constexpr OverlayStep kOverlays3[] = {
    Draw(kAlpha, 200, 64, 0, 64, Tile100),
    Draw(kAlpha, 255, 0, 0, 0, Tile99),
    Draw(kAlpha, 255, 0, 0, 0, Tile99),
    kBegin,
    Draw(kAlpha, 150, 100, 0, 128, Tile100),
    Draw(kAlpha, 220, 255, 200, 255, SmallGlow),
    kEnd,
    kReset,
};
constexpr OverlayStep kOverlays4[] = {
    kBegin, Draw(kAlpha, 85, 255, 255, 255, Tile100), Draw(kAlpha, 200, 255, 255, 255, Tile99), kEnd, kReset,
};
constexpr OverlayStep kOverlays5[] = {
    Draw(kAlpha, 220, 0, 0, 0, Tile100),
    Draw(kAlpha, 200, 0, 0, 0, Tile99),
    kReset,
    Draw(kAdd, 25, ThemeFullBlue, Glow),
    kBegin,
    Draw(kAlpha, 128, ThemeFullBlue, Glow),
    kEnd,
    kReset,
};
constexpr OverlayStep kOverlays6[] = {
    Draw(kAlpha, 200, 0, 0, 0, Tile99),
    Draw(kMul, 128, ThemeThird, GradationDown),
    kBegin,
    Draw(kAlpha, 170, Theme, GradationUp),
    kEnd,
    kBegin,
    Draw(kAdd, 25, Theme, Glow),
    Draw(kAlpha, 128, Theme, Glow),
    kEnd,
    kReset,
};
constexpr OverlayStep kOverlays7[] = {
    Draw(kAlpha, 128, 0, 0, 0, Tile100),
    Draw(kAlpha, 128, 0, 0, 0, Tile99),
    kReset,
    kBegin,
    Draw(kAlpha, 50, Theme, Glow),
    kEnd,
    kReset,
};

struct OverlayList {
    const OverlayStep* steps;
    int count;
};
// The length is deduced from the array type, so a step added to a table is counted without another
// edit.
template <int N> constexpr OverlayList ListOf(const OverlayStep (&steps)[N]) {
    return {steps, N};
}
// Indexed by dungeon number minus 1, so the order of the lists is the order of the dungeons. A
// list added at the end raises kEffectDungeons, and with it the range that the guards below
// accept.
constexpr OverlayList kOverlays[] = {ListOf(kOverlays1), ListOf(kOverlays2), ListOf(kOverlays3), ListOf(kOverlays4),
                                     ListOf(kOverlays5), ListOf(kOverlays6), ListOf(kOverlays7)};
constexpr int kEffectDungeons = static_cast<int>(sizeof kOverlays / sizeof kOverlays[0]);

// A rectangle of whole note cells (clipped to the screen).
struct Span {
    int x, y, w, h;
};
// Runs of one kind in a row are parted by at least one cell of the other kind, so a row holds at
// most half its columns, rounded up. With 5 columns that is 3 runs, and 5 / 2 + 1 gives 3; with 6
// it is 3 against a bound of 4. CollectSpans relies on this, as it writes without a check.
constexpr int kMaxSpans = CDungeon::kNoteRows * (CDungeon::kNoteCols / 2 + 1);

// The runs of cells that are noted (or not), row by row; a row with the same runs as the row above grows those.
int CollectSpans(const CDungeon& d, bool noted, Span* out) {
    int count = 0, above = 0, aboveCount = 0;
    for (int r = 0; r < CDungeon::kNoteRows; ++r) {
        const int first = count;
        // The last row and column may reach past the screen and are cut there. With a cell of 64,
        // for example, row 16 starts at 1024 and gets a height of 56.
        const int y = r * CDungeon::kNoteCell, h = std::min(CDungeon::kNoteCell, kScreenH - y);
        for (int c = 0; c < CDungeon::kNoteCols;) {
            if ((d.notedCells[r][c] != 0) != noted) {
                ++c;
                continue;
            }
            const int c0 = c;
            while (c < CDungeon::kNoteCols && (d.notedCells[r][c] != 0) == noted)
                ++c;
            const int x = c0 * CDungeon::kNoteCell;
            out[count++] = {x, y, std::min(c * CDungeon::kNoteCell, kScreenW) - x, h};
        }
        const int n = count - first;
        // A row without runs never counts as the same. It sets aboveCount to 0, so equal runs on
        // both sides of an empty row stay separate spans and do not grow across the gap.
        bool same = n == aboveCount && n > 0;
        for (int i = 0; same && i < n; ++i)
            same = out[above + i].x == out[first + i].x && out[above + i].w == out[first + i].w;
        if (same) {
            for (int i = 0; i < n; ++i)
                out[above + i].h += h;
            // The spans of this row are dropped again, as those above now cover them; above stays
            // where it was, so a third equal row grows the same spans.
            count = first;
        } else {
            above = first;
            aboveCount = n;
        }
    }
    return count;
}

// The list's steps; with spans, each picture only over those parts of the screen.
void DrawOverlaySteps(CDungeon& d, CGameSystem& s, const OverlayList& list, const Span* spans, int spanCount) {
    // The theme colour is read once for the whole list. Integer division darkens it: a component
    // of 200 becomes 50 as ThemeQuarter and 66 as ThemeThird.
    const int r = d.themeColor[0], g = d.themeColor[1], b = d.themeColor[2];
    for (int i = 0; i < list.count; ++i) {
        const OverlayStep& step = list.steps[i];
        switch (step.op) {
        case Op::Reset:
            uidraw::ResetDrawState();
            continue;
        case Op::BeginGroup:
            d.BeginScreenBlend();
            continue;
        case Op::EndGroup:
            d.EndScreenBlend();
            continue;
        case Op::Draw:
            break;
        }
        plat::SetDrawBlendMode(step.mode, step.param);
        switch (step.tint) {
        case Fixed:
            plat::SetDrawBright(step.r, step.g, step.b);
            break;
        case ThemeQuarter:
            plat::SetDrawBright(r / 4, g / 4, b / 4);
            break;
        case ThemeThird:
            plat::SetDrawBright(r / 3, g / 3, b / 3);
            break;
        case Theme:
            plat::SetDrawBright(r, g, b);
            break;
        case ThemeFullBlue:
            plat::SetDrawBright(r, g, 255);
            break;
        }
        // Spans limit the two tile pictures alone; glows and gradations would still cover the
        // whole screen. A list with those belongs in the call without spans, and
        // OverlaysArePlainPictures tells the two cases apart.
        if (spans && (step.picture == Tile99 || step.picture == Tile100)) {
            // Source and destination use the same coordinates, so each part shows what the whole
            // picture would show there. That holds for a picture of exactly the screen's size
            // drawn at 0, 0.
            const int image = d.tileImages[step.picture == Tile99 ? 99 : 100];
            for (int k = 0; k < spanCount; ++k)
                plat::DrawRectGraph(spans[k].x, spans[k].y, spans[k].x, spans[k].y, spans[k].w, spans[k].h, image, true,
                                    false);
            continue;
        }
        switch (step.picture) {
        case Tile99:
            s.DrawImage(0, 0, d.tileImages[99], 1, 0);
            break;
        case Tile100:
            s.DrawImage(0, 0, d.tileImages[100], 1, 0);
            break;
        case Glow:
            s.DrawRotatedImage(960, 399, 24.0, 0.0, s.versatileImages[0], 1, 0, 0);
            break;
        case SmallGlow:
            s.DrawRotatedImage(960, 398, 15.0, 0.0, s.versatileImages[0], 1, 0, 0);
            break;
        case GradationUp:
            s.DrawImageStretched(0, 0, kScreenW, kScreenH, s.systemImages[IMG_GRADATION_W_UP], 1, 0);
            break;
        case GradationDown:
            s.DrawImageStretched(0, 0, kScreenW, kScreenH, s.systemImages[IMG_GRADATION_W_DOWN], 1, 0);
            break;
        }
    }
}

// ---- Records

// Records of 10 values (20 in dungeon 2) over the work array.
struct Records {
    // A view of the dungeon's array that owns nothing. Field 0 is 0 for a free record and
    // otherwise its age, counted from 1; fields 1 and 2 are the position in hundredths of a pixel
    // in every layout here. The remaining fields mean something different in each dungeon.
    int* base;
    int size;
    int count;
    int* operator[](int i) const { return base + i * size; }
    // Takes the lowest free index by a linear scan and returns null when all are taken, or when
    // count is 0. Spawners then skip the spawn, and running effects go on.
    int* FirstFree() const {
        for (int i = 0; i < count; ++i)
            if ((*this)[i][0] == 0) return (*this)[i];
        return nullptr;
    }
    // The whole record is cleared, not just field 0, so a spawner that leaves a field unset, as
    // the falling streaks do with field 9, finds 0 there.
    void Free(int* rec) const {
        for (int k = 0; k < size; ++k)
            rec[k] = 0;
    }
};

constexpr int kSmallRecord = 10;
constexpr int kBandRecords = 100;
constexpr int kSmallRecords = 500;
constexpr int kSparkRecord = 20;
constexpr int kSparkRecords = 200;

// The same array is cut up differently by dungeon: 100 records of 10 take 1000 ints, 200 of 20
// take 4000 and 500 of 10 take 5000, so it must hold at least 5000. Its contents make sense only
// under the layout they were written with. A dungeon without an effect gets a count of 0, which
// makes loops and FirstFree do nothing.
Records RecordsOf(CDungeon& d, int dungeon) {
    if (dungeon == 1) return {d.ambientParticles, kSmallRecord, kBandRecords};
    if (dungeon == 2) return {d.ambientParticles, kSparkRecord, kSparkRecords};
    if (dungeon >= 3 && dungeon <= kEffectDungeons) return {d.ambientParticles, kSmallRecord, kSmallRecords};
    return {d.ambientParticles, kSmallRecord, 0};
}

// The sum is formed in 64 bits and then clamped, as overflowing an int would be undefined
// behaviour: INT_MAX plus 5 stays INT_MAX. A record that drifts on for long sticks at the limit
// and does not jump to the other side.
inline int AddSat(int a, int64_t b) {
    const int64_t v = a + b;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// Moves a record (x in field 1, y in field 2) by `speed` along `radians`.
inline void Advance(int* rec, int speed, double radians) {
    // The cast cuts towards zero, so a speed of 100 at 45 degrees moves 70 hundredths on each
    // axis, not 70.7.
    rec[1] = AddSat(rec[1], static_cast<int64_t>(speed * std::cos(radians)));
    rec[2] = AddSat(rec[2], static_cast<int64_t>(speed * std::sin(radians)));
}

// A tile number outside the table gives handle 0, so a bad number in a record cannot read past the
// array.
int TileImage(const CDungeon& d, int tile) {
    return tile >= 0 && tile < TILE_ID_COUNT ? d.tileImages[tile] : 0;
}

// Ageing of the records that fade in to a peak and out again (alpha in field 3, step 4, fading flag 5).
void AgeFading(const Records& records, int* rec) {
    // The peak is tested before the step is added. With step 30 alpha reaches 2400 after 80
    // frames, the next call sets the flag and turns back to 2370, and call 161 takes it below 0
    // and frees the record. Callers draw with alpha / 10; steps here go up to 100, so the
    // overshoot stays below 2500 and the drawn value within 255.
    ++rec[0];
    if (rec[3] >= 2400) rec[5] = 1;
    rec[3] += rec[5] != 0 ? -rec[4] : rec[4];
    if (rec[3] < 0) records.Free(rec);
}

// ---- Dungeon 1: light bands, or the dark stretch's haze.

void DrawDarkStretch(CDungeon& d, CGameSystem& s) {
    s.FillBox(0, 0, kScreenW, kScreenH, plat::GetColour(0, 128, 170), kMul, 128);
    uidraw::ResetDrawState();
    d.BeginScreenBlend();
    plat::SetDrawBlendMode(kAdd, 255);
    plat::SetDrawBright(0, 255, 255);
    s.DrawTransformedImage(960, 460, 1.5, 0.5, 0.0, s.versatileImages[1]);
    uidraw::ResetDrawState();
    d.EndScreenBlend();
    struct Mote {
        int tint1[3], tint2[3];
        int speedRange, speedBase, scaleRange, scaleBase, additive;
    };
    constexpr Mote kMotes[] = {{{64, 0, 255}, {128, 0, 255}, 500, 100, 2000, 100, 0},
                               {{50, 0, 255}, {75, 0, 255}, 2000, 200, 1000, 50, 1}};
    for (const Mote& m : kMotes) {
        // Each kind rolls for itself, so a frame may spawn none, one or both. These motes are
        // handed to the system's scene particles and take no ambient record.
        if (plat::Rand(99) >= 15) continue;
        // The rolls go into locals first because C++ leaves the order in which arguments are
        // evaluated open. Rolled inside the call, the same seed could give different motes from
        // one compiler to the next.
        const int px = plat::Rand(192000);
        const int py = plat::Rand(108000);
        const int speed = plat::Rand(m.speedRange) + m.speedBase;
        const int speedDivisor = plat::Rand(3) + 101;
        const int direction = CGameSystem::RandomSigned(35999);
        const int turn = CGameSystem::RandomSigned(320);
        const int scale = plat::Rand(m.scaleRange) + m.scaleBase;
        const int scaleDivisor = plat::Rand(3) + 102;
        const int alpha = plat::Rand(9600) + 2400;
        s.SpawnSceneParticle(px, py, m.tint1[0], m.tint1[1], m.tint1[2], m.tint2[0], m.tint2[1], m.tint2[2], speed,
                             speedDivisor, direction, turn, scale, scaleDivisor, alpha, -40, m.additive);
    }
}

// Bands keep the position, size and angle they were spawned with; only their alpha changes,
// through AgeFading. Each is drawn before it ages, so a new one is drawn once at alpha 0.
void DrawLightBands(CDungeon& d, CGameSystem& s, const Records& records) {
    if (plat::Rand(18) == 0) {
        if (int* rec = records.FirstFree()) {
            rec[0] = 1;
            // The range runs from 640 pixels left of the screen to 640 beyond its right edge, so
            // that slanted bands also cross the corners.
            rec[1] = (plat::Rand(3200) - 640) * 100;
            rec[2] = -27000;
            rec[3] = 0;
            rec[4] = plat::Rand(20) + 10;
            rec[5] = 0;
            rec[6] = plat::Rand(270) + 30;
            rec[7] = plat::Rand(120) + 15;
            rec[8] = 98;
            rec[9] = 110;
        }
    }
    d.BeginScreenBlend();
    for (int i = 0; i < records.count; ++i) {
        int* rec = records[i];
        if (rec[0] < 1) continue;
        plat::SetDrawBlendMode(kAdd, rec[3] / 10);
        s.DrawRotatedImageXY(rec[1] / 100, rec[2] / 100, rec[6] / 100.0, rec[7] / 100.0, rec[9] * kDegree,
                             TileImage(d, rec[8]), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        AgeFading(records, rec);
    }
    d.EndScreenBlend();
}

// ---- Dungeon 2: sparks rising from below (the system particle layout).

struct SparkKind {
    // A spark is spawned when Rand(chance) gives 0, so a larger value makes the kind rarer. Speeds
    // and alpha steps apply per frame, and spread and turn are in hundredths of a degree.
    int chance;
    int speedRange, speedBase, speedDivRange, speedDivBase, spread;
    int scaleRange, scaleBase, scaleDivRange, scaleDivBase, turn;
    int alphaRange, alphaBase, alphaStep;
};
constexpr SparkKind kSparkKinds[] = {
    {2, 16000, 2000, 15, 110, 300, 2000, 100, 10, 110, 100, 300, 300, -20},
    {4, 1000, 100, 1, 100, 160, 1000, 100, 1, 100, 0, 12000, 2400, -10},
};

void DrawSparks(CGameSystem& s, const Records& records) {
    for (const SparkKind& k : kSparkKinds) {
        if (plat::Rand(k.chance) != 0) continue;
        int* rec = records.FirstFree();
        if (!rec) continue;
        rec[0] = 1;
        rec[1] = plat::Rand(1920) * 100;
        // Sparks start between the bottom edge at 1080 and 270 pixels below it, so they enter the
        // picture at different times.
        rec[2] = (plat::Rand(270) + 1080) * 100;
        rec[3] = plat::Rand(k.speedRange) + k.speedBase;
        rec[4] = plat::Rand(k.speedDivRange) + k.speedDivBase;
        rec[5] = CGameSystem::RandomSigned(k.spread) - 9000;
        rec[6] = plat::Rand(35999);
        rec[7] = plat::Rand(k.scaleRange) + k.scaleBase;
        rec[8] = plat::Rand(400) + 100;
        rec[9] = plat::Rand(k.scaleDivRange) + k.scaleDivBase;
        rec[10] = k.turn != 0 ? CGameSystem::RandomSigned(k.turn) : 0;
        rec[11] = plat::Rand(k.alphaRange) + k.alphaBase;
        rec[12] = k.alphaStep;
        rec[13] = rec[16] = 255;
        rec[14] = rec[17] = 0;
        rec[15] = rec[18] = 255;
        rec[19] = 1;
        // Now and then a spark gets three times the speed and size of its kind; its divisors stay
        // the same.
        if (plat::Rand(19) == 0) {
            rec[3] *= 3;
            rec[7] *= 3;
        }
    }
    for (int i = 0; i < records.count; ++i) {
        int* rec = records[i];
        if (rec[0] < 1) continue;
        plat::SetDrawBlendMode(kAdd, rec[11]);
        plat::SetDrawBright(rec[13], rec[14], rec[15]);
        const int px = rec[1] / 100, py = rec[2] / 100;
        const double scale = rec[7] / 1000.0, angle = rec[6] * kHundredthDegree;
        s.DrawRotatedImage(px, py, scale, angle, s.versatileImages[1], 1, 0, 1);
        s.DrawRotatedImage(px, py, scale, angle, s.versatileImages[2], 1, 0, 1);
        s.DrawRotatedImage(px, py, scale, angle, s.versatileImages[2], 1, 0, 1);
        ++rec[0];
        // The spark moves with the speed and direction it was drawn with, and these change
        // afterwards for the next frame.
        Advance(rec, rec[3], rec[5] * kHundredthDegree);
        // The divisor is in hundredths: a speed of 12000 with 120 becomes 10000. A divisor of 100
        // keeps the speed.
        if (rec[4] != 0) rec[3] = static_cast<int>(int64_t{rec[3]} * 100 / rec[4]);
        rec[5] = AddSat(rec[5], rec[10]);
        rec[6] = AddSat(rec[6], rec[8]);
        // The extra 2 makes a spark shrink even with a divisor of 100, where 1000 becomes 998;
        // with 110, 2000 becomes 1818 - 2 = 1816. So size alone ends each spark in time.
        if (rec[9] != 0) rec[7] = static_cast<int>(int64_t{rec[7]} * 100 / rec[9] - 2);
        rec[11] = AddSat(rec[11], rec[12]);
        // Whichever runs out first ends the spark: a scale under 10 thousandths or a negative
        // alpha. An alpha of 400 losing 20 a frame falls below 0 after 21 frames.
        if (rec[7] < 10 || rec[11] < 0) records.Free(rec);
    }
    uidraw::ResetDrawState();
}

// ---- Dungeon 3: glowing motes that brighten and fade where they are.

void DrawMotes(CDungeon& d, CGameSystem& s, const Records& records) {
    // One mote is spawned on each call. The slowest, with step 10, lives 481 calls in AgeFading,
    // so the 500 records are enough for a steady stream; a smaller step or a shorter array would
    // leave gaps.
    if (int* rec = records.FirstFree()) {
        rec[0] = 1;
        rec[1] = plat::Rand(2560) * 100;
        rec[2] = plat::Rand(1440) * 100;
        rec[3] = 0;
        rec[4] = plat::Rand(90) + 10;
        rec[5] = 0;
        rec[6] = plat::Rand(180) + 20;
    }
    d.BeginScreenBlend();
    plat::SetDrawBright(255, 100, 255);
    for (int i = 0; i < records.count; ++i) {
        int* rec = records[i];
        if (rec[0] < 1) continue;
        plat::SetDrawBlendMode(kAdd, rec[3] / 10);
        s.DrawRotatedImage(rec[1] / 100, rec[2] / 100, rec[6] / 100.0, 0.0, s.versatileImages[0], 1, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        AgeFading(records, rec);
    }
    // The brightness was set once for all motes and is put back by hand, as the blend mode calls
    // in the loop do not restore it.
    plat::SetDrawBright(255, 255, 255);
    d.EndScreenBlend();
}

// ---- Dungeon 4: leaves falling from above and rising from below.

struct DriftKind {
    // y is the start height in hundredths of a pixel, 108 pixels above the screen or 108 below it.
    // Angles are in tenths of a degree, and with the 900 rolled on top falling leaves head between
    // 45 and 135 degrees and rising ones between 225 and 315. The halves are the largest turn and
    // spin to either side.
    int y, speedRange, speedBase, directionBase, turnHalf, spinHalf;
};
constexpr DriftKind kFalling{-10800, 500, 100, 450, 12, 90};
constexpr DriftKind kRising{118800, 166, 33, 2250, 15, 45};
// Tied to the alpha formula in DrawDrift: 10 times the age up to 119, then 2400 minus that, which
// peaks at 1200 at age 120 and is 10 at age 239. One frame more would draw at 0, and later ones
// below it.
constexpr int kDriftLife = 239;

void DrawDrift(CDungeon& d, CGameSystem& s, const Records& records) {
    if (plat::Rand(3) == 0) {
        if (int* rec = records.FirstFree()) {
            const DriftKind& k = plat::Rand(1) == 0 ? kFalling : kRising;
            rec[0] = 1;
            rec[1] = (plat::Rand(3840) - 960) * 100;
            rec[2] = k.y;
            rec[3] = plat::Rand(k.speedRange) + k.speedBase;
            rec[4] = plat::Rand(900) + k.directionBase;
            rec[5] = k.turnHalf - plat::Rand(2 * k.turnHalf);
            rec[6] = plat::Rand(130) + 20;
            rec[7] = plat::Rand(3599);
            rec[8] = k.spinHalf - plat::Rand(2 * k.spinHalf);
            rec[9] = 98 - plat::Rand(4);
        }
    }
    for (int i = 0; i < records.count; ++i) {
        int* rec = records[i];
        if (rec[0] < 1) continue;
        plat::SetDrawBlendMode(kAdd, rec[0] < 120 ? 10 * rec[0] : 2400 - 10 * rec[0]);
        s.DrawRotatedImage(rec[1] / 100, rec[2] / 100, rec[6] / 100.0, rec[7] * kTenthDegree, TileImage(d, rec[9]), 1,
                           0, 0);
        Advance(rec, rec[3], rec[4] * kTenthDegree);
        rec[2] = AddSat(rec[2], -1);
        // The turn shrinks by a fifth at every 40th frame of a leaf's age, cut towards zero: 12
        // becomes 9, then 7, then 5. The path straightens as the leaf gets older.
        if (rec[0] % 40 == 0) rec[5] = rec[5] * 8 / 10;
        ++rec[0];
        rec[4] = AddSat(rec[4], rec[5]);
        rec[7] = AddSat(rec[7], rec[8]);
        if (rec[0] > kDriftLife) records.Free(rec);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Field 3 speed, 4 direction in tenths of a degree, 5 turn: the common step of the drifting records, which also sink
// upward by a pixel hundredth.
inline void Drift(int* rec) {
    // The order is the same as for the leaves: the record moves along its old direction and turns
    // afterwards. Fields 3 to 5 must hold speed, direction and turn in a layout that calls this.
    Advance(rec, rec[3], rec[4] * kTenthDegree);
    rec[2] = AddSat(rec[2], -1);
    ++rec[0];
    rec[4] = AddSat(rec[4], rec[5]);
}

// ---- Dungeon 5: specks wandering everywhere, brightening and fading.

void DrawSpecks(CDungeon& d, CGameSystem& s, const Records& records) {
    if (plat::Rand(1) == 0) {
        // The second roll is made only when a record is free, so a full array also changes how
        // many random numbers a frame uses.
        int* rec = records.FirstFree();
        if (rec && plat::Rand(1) == 0) {
            rec[0] = 1;
            rec[1] = (plat::Rand(3840) - 960) * 100;
            rec[2] = (plat::Rand(2160) - 540) * 100;
            rec[3] = plat::Rand(320) + 80;
            rec[4] = plat::Rand(3599);
            rec[5] = 12 - plat::Rand(24);
            rec[6] = plat::Rand(120) + 10;
            rec[7] = 0;
            rec[8] = plat::Rand(80) + 20;
            rec[9] = 0;
        }
    }
    d.BeginScreenBlend();
    for (int i = 0; i < records.count; ++i) {
        int* rec = records[i];
        if (rec[0] < 1) continue;
        plat::SetDrawBlendMode(kAdd, rec[7] / 10);
        s.DrawRotatedImage(rec[1] / 100, rec[2] / 100, rec[6] / 100.0, 0.0, TileImage(d, 98), 1, 0, 0);
        Drift(rec);
        // Unlike AgeFading this adds first and tests after, with the peak at 2550 and the flag in
        // field 9. With step 50 the speck needs 51 frames to reach 2550, and 52 more to fall below
        // 0 and be freed.
        rec[7] += rec[9] != 0 ? -rec[8] : rec[8];
        if (rec[9] == 0 && rec[7] >= 2550) rec[9] = 1;
        if (rec[9] != 0 && rec[7] < 0) records.Free(rec);
    }
    d.EndScreenBlend();
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// ---- Dungeons 6 and 7: streaks rising from below or falling from above, three tries a frame.

struct Streaks {
    // Start height in hundredths of a pixel, direction in tenths of a degree, and alpha in tenths
    // of the value drawn. A streak's direction is directionBase plus up to 300, so the streaks
    // lean to one side by up to 30 degrees.
    int y, directionBase, scaleRange, alphaRange, alphaBase;
    // Field 8 takes Rand(range8) + base8, field 9 Rand(range9) + base9 when range9 is 0 or more.
    int range8, base8, range9, base9;
    // Field 9 divides the speed by thousandths each frame (else the speed stays).
    bool slowing;
    // Alpha lost per frame: a constant, or field 8 when 0.
    int alphaLoss;
    // Two plain layers and a rotated one, or one plain layer.
    bool layered;
};
// Streaks start 540 pixels below the bottom edge, at 1620, and the falling ones as far above the
// top. Field 8 is here the angle of the rotated layer in degrees.
constexpr Streaks kRisingStreaks{.y = 162000,
                                 .directionBase = 2700,
                                 .scaleRange = 88,
                                 .alphaRange = 16000,
                                 .alphaBase = 8000,
                                 .range8 = 359,
                                 .base8 = 0,
                                 .range9 = 26,
                                 .base9 = 1004,
                                 .slowing = true,
                                 .alphaLoss = 100,
                                 .layered = true};
// Field 8 has another use here: with alphaLoss 0 it is the alpha lost per frame. Its base of 20
// must stay above 0, or a streak could stay at full alpha and hold its record for good.
constexpr Streaks kFallingStreaks{.y = -54000,
                                  .directionBase = 900,
                                  .scaleRange = 33,
                                  .alphaRange = 5000,
                                  .alphaBase = 5000,
                                  .range8 = 80,
                                  .base8 = 20,
                                  .range9 = -1,
                                  .base9 = 0,
                                  .slowing = false,
                                  .alphaLoss = 0,
                                  .layered = false};

void DrawStreaks(CDungeon& d, CGameSystem& s, const Records& records, const Streaks& k) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        int* rec = records.FirstFree();
        if (!rec || plat::Rand(1) != 0) continue;
        rec[0] = 1;
        rec[1] = (plat::Rand(3840) - 960) * 100;
        rec[2] = k.y;
        rec[3] = plat::Rand(880) + 440;
        rec[4] = plat::Rand(300) + k.directionBase;
        // The turn starts out towards the middle of the 30-degree range: a rising streak at 2800
        // is below 2850 and turns upward in angle, one at 2900 turns back.
        rec[5] = rec[4] < k.directionBase + 150 ? plat::Rand(3) : -plat::Rand(3);
        rec[6] = plat::Rand(k.scaleRange) + 6;
        rec[7] = plat::Rand(k.alphaRange) + k.alphaBase;
        rec[8] = plat::Rand(k.range8) + k.base8;
        if (k.range9 >= 0) rec[9] = plat::Rand(k.range9) + k.base9;
    }
    d.BeginScreenBlend();
    for (int i = 0; i < records.count; ++i) {
        int* rec = records[i];
        if (rec[0] < 1) continue;
        plat::SetDrawBlendMode(kAdd, rec[7] / 10);
        const int px = rec[1] / 100, py = rec[2] / 100;
        const double scale = rec[6] / 100.0;
        if (k.layered) {
            s.DrawRotatedImage(px, py, scale, 0.0, TileImage(d, 96), 1, 0, 0);
            s.DrawRotatedImage(px, py, scale, 0.0, TileImage(d, 97), 1, 0, 0);
            s.DrawRotatedImage(px, py, scale, rec[8] * kDegree, TileImage(d, 98), 1, 0, 0);
        } else {
            s.DrawRotatedImage(px, py, scale, 0.0, TileImage(d, 98), 1, 0, 0);
        }
        Drift(rec);
        // The divisor is in thousandths and starts at 1004, so the speed always drops: 1000 with
        // 1010 becomes 990.
        if (k.slowing && rec[9] != 0) rec[3] = static_cast<int>(int64_t{rec[3]} * 1000 / rec[9]);
        // A rising streak with alpha 8000 loses 100 a frame and is freed on the 81st; a falling
        // one with alpha 5000 and 50 in field 8 is freed on the 101st.
        rec[7] = AddSat(rec[7], -(k.alphaLoss != 0 ? int64_t{k.alphaLoss} : int64_t{rec[8]}));
        if (rec[7] < 0) records.Free(rec);
    }
    d.EndScreenBlend();
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// ---- The shift while stepping: the particles slide with the map.

void ShiftRecords(const Records& records, int facing) {
    // Each stepping frame moves the records by 6 pixels across and 3 down or up, and opposite
    // facings give opposite shifts. A facing outside the four leaves them in place.
    int dx = 0, dy = 0;
    switch (facing) {
    case FACING_UP:
        dx = -600, dy = 300;
        break;
    case FACING_RIGHT:
        dx = -600, dy = -300;
        break;
    case FACING_DOWN:
        dx = 600, dy = -300;
        break;
    case FACING_LEFT:
        dx = 600, dy = 300;
        break;
    default:
        return;
    }
    // One loop serves every dungeon because position is in fields 1 and 2 of both record sizes.
    for (int i = 0; i < records.count; ++i) {
        int* rec = records[i];
        if (rec[0] < 1) continue;
        rec[1] = AddSat(rec[1], dx);
        rec[2] = AddSat(rec[2], dy);
    }
}

} // namespace dungeon_ambient

void CDungeon::DrawAmbientEffects(int dungeon) {
    using namespace dungeon_ambient;
    if (!system || dungeon < 1 || dungeon > kEffectDungeons) return;
    CGameSystem& s = *system;
    const Records records = RecordsOf(*this, dungeon);
    // The overlays go first, so the particles lie over them. overlaysFromKept is read here, before
    // DrawOverlays clears it, and counts only for the dungeon the map is in, as the kept copy
    // carries that dungeon's overlays.
    DrawOverlays(dungeon, overlaysFromKept && dungeon == dungeonNo);
    switch (dungeon) {
    case 1:
        // On this stretch the band records are neither drawn nor aged; they wait in the array and
        // go on from the same alpha when the bands are drawn again.
        if (floorNo == 1 && y >= 120)
            DrawDarkStretch(*this, s);
        else
            DrawLightBands(*this, s, records);
        break;
    case 2:
        DrawSparks(s, records);
        break;
    case 3:
        DrawMotes(*this, s, records);
        break;
    case 4:
        DrawDrift(*this, s, records);
        break;
    case 5:
        DrawSpecks(*this, s, records);
        break;
    case 6:
        DrawStreaks(*this, s, records, kRisingStreaks);
        break;
    default:
        DrawStreaks(*this, s, records, kFallingStreaks);
        break;
    }
    // The shift runs after drawing, so it shows from the next frame on.
    if (state == DUNGEON_STEPPING) ShiftRecords(records, facing);
}

bool CDungeon::OverlaysArePlainPictures() const {
    using namespace dungeon_ambient;
    // Tells whether the overlays can be drawn part by part with the same result as over the whole
    // screen. Groups and the stretched or rotated pictures rule that out, which leaves the lists
    // of dungeons 1 and 2.
    if (dungeonNo < 1 || dungeonNo > kEffectDungeons) return false;
    const OverlayList& list = kOverlays[dungeonNo - 1];
    for (int i = 0; i < list.count; ++i) {
        const OverlayStep& step = list.steps[i];
        if (step.op == Op::BeginGroup || step.op == Op::EndGroup) return false;
        if (step.op == Op::Draw && step.picture != Tile99 && step.picture != Tile100) return false;
    }
    for (int tile : {99, 100}) {
        int w = 0, h = 0;
        // A failed size query counts as a no, as does any size other than the screen's, because
        // the parts are copied at the same coordinates without scaling.
        if (plat::GetImageSize(tileImages[tile], &w, &h) != 0 || w != kScreenW || h != kScreenH) return false;
    }
    return true;
}

void CDungeon::DrawOverlays(int dungeon, bool onlyNoted) {
    using namespace dungeon_ambient;
    // Both flags are cleared before the guard, so even a call that draws nothing ends the noting,
    // and a kept state cannot carry over into a later frame.
    noting = false;
    overlaysFromKept = false; // the noted cells are this frame's map view's only
    if (!system || dungeon < 1 || dungeon > kEffectDungeons) return;
    CGameSystem& s = *system;
    const OverlayList& list = kOverlays[dungeon - 1];
    // Without a kept copy the steps are drawn over the whole screen, whatever the caller asked
    // for.
    if (!onlyNoted || keptOverlaidImage <= 0) {
        DrawOverlaySteps(*this, s, list, nullptr, 0);
        return;
    }
    // The cells the map view left alone hold the plain background, over which the kept copy has the overlays
    // already; the parts are disjoint, so the copy goes first and the steps leave the draw state as always.
    Span spans[kMaxSpans];
    const int clean = CollectSpans(*this, false, spans);
    // The copy already contains the overlays, so it must be drawn plainly; a blend mode or tint
    // left from the map view would change its colours.
    uidraw::ResetDrawState();
    for (int k = 0; k < clean; ++k)
        plat::DrawRectGraph(spans[k].x, spans[k].y, spans[k].x, spans[k].y, spans[k].w, spans[k].h, keptOverlaidImage,
                            false, false);
    // The array is filled again here, which is possible because the spans of the first pass have
    // been drawn by now.
    const int noted = CollectSpans(*this, true, spans);
    DrawOverlaySteps(*this, s, list, spans, noted);
}
