// The kit's pictures and texts as the player sees them: the crate keeps its size and colours while it slides, the
// guild catalog's stage is rings its hue can tint, not a square of stripes, and the lever's banner, shown before the
// pull, does not report it as done; the chest rows' key icon reads at its size; the game over's second picture leaves
// the place of the title's words clear; the Japanese dialogue lines do not open on a particle.
#include "events/EventText.h"
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Kit.h"
#include "tools/content-kit/Output.h"

#include "tests/kit/KitFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kit_pictures_test {

namespace fs = std::filesystem;

using kittest::DecodeFile;
using kittest::ReadFileBytes;

// The opaque pixels of a picture drawn centred on a point: their box from that point, and their mean colour.
struct Drawn {
    double left = 0, top = 0, right = 0, bottom = 0;
    double r = 0, g = 0, b = 0;
};

Drawn Opaque(const kit::Image& img) {
    int x0 = img.Width(), y0 = img.Height(), x1 = -1, y1 = -1, n = 0;
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            const kit::Rgba c = img.Get(x, y);
            if (c.a < 128) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    }
    const double cx = img.Width() / 2.0, cy = img.Height() / 2.0;
    if (n == 0) return {};
    return {x0 - cx, y0 - cy, x1 + 1 - cx, y1 + 1 - cy, r / n, g / n, b / n};
}

// The push draws the slide picture centred where the map draws the object's symbol, at the same scale: the same
// object must show, or its picture jumps in size and colour while it moves.
TEST(KitPictures, TheCrateSlidesAsTheMapShowsIt) {
    testsupport::ScopedWorkDir work("kit-pictures-crate");
    kit::Output out(work.Path());
    kit::WriteDungeonSymbolContent(out);
    kit::WriteMoverMarkerContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const fs::path root = fs::path(work.Path()) / "Content/img1/Dungeon/Symbol";
    const auto map = DecodeFile(root / "Symbol19.png");
    const auto slide = DecodeFile(root / "Symbol19a.png");
    ASSERT_TRUE(map && slide);
    const Drawn m = Opaque(*map), s = Opaque(*slide);
    EXPECT_NEAR(s.left, m.left, 1);
    EXPECT_NEAR(s.top, m.top, 1);
    EXPECT_NEAR(s.right, m.right, 1);
    EXPECT_NEAR(s.bottom, m.bottom, 1);
    EXPECT_NEAR(s.r, m.r, 8);
    EXPECT_NEAR(s.g, m.g, 8);
    EXPECT_NEAR(s.b, m.b, 8);
}

// The catalog draws image 24 stretched 5.8 by 1.45 (and 5.0 by 1.25, 4.0 by 1.0) about the enemy, turning, after
// setting every pixel's hue from the guild's (less 30). Rings show as rings seen at a slant; a picture filling its
// square covers the screen; a white one keeps no hue; rings without breaks do not show their turn.
TEST(KitPictures, TheCatalogStageIsBrokenRingsItsHueCanTint) {
    testsupport::ScopedWorkDir work("kit-pictures-stage");
    kit::Output out(work.Path());
    kit::WriteVersatileImages(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const auto img = DecodeFile(fs::path(work.Path()) / "Content/img1/System/Versatile/24.png");
    ASSERT_TRUE(img);
    ASSERT_EQ(img->Width(), img->Height());
    const double m = img->Width() / 2.0;
    const auto at = [&](double radius, double angle) {
        return img->Get(static_cast<int>(m + radius * std::cos(angle)), static_cast<int>(m + radius * std::sin(angle)));
    };

    int outside = 0, opaque = 0, grey = 0;
    for (int y = 0; y < img->Height(); ++y) {
        for (int x = 0; x < img->Width(); ++x) {
            const kit::Rgba c = img->Get(x, y);
            if (c.a == 0) continue;
            ++opaque;
            outside += std::hypot(x + 0.5 - m, y + 0.5 - m) > m ? 1 : 0;
            grey += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 64 ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels beyond the outer ring, in the square's corners";
    EXPECT_LT(opaque, img->Width() * img->Height() / 3) << "rings, not a fill";
    EXPECT_LT(grey, opaque / 20) << "pixels the hue filter leaves without colour";

    // Every ray from the centre crosses at least three rings, with clear gaps between them, and the middle is clear.
    for (int k = 0; k < 16; ++k) {
        const double angle = k * std::numbers::pi / 8;
        int rings = 0;
        bool inRing = false;
        for (double r = 0; r < m; r += 0.5) {
            const bool ink = at(r, angle).a >= 128;
            rings += ink && !inRing ? 1 : 0;
            inRing = ink;
        }
        EXPECT_GE(rings, 3) << "ray " << k;
        EXPECT_EQ(at(m / 8, angle).a, 0) << "ray " << k;
    }

    // Some ring is broken into arcs, so the turn shows.
    bool broken = false;
    for (double r = m / 4; r < m && !broken; r += 1) {
        int ink = 0, clear = 0;
        for (int k = 0; k < 360; ++k) {
            const uint8_t a = at(r, k * std::numbers::pi / 180).a;
            ink += a >= 128 ? 1 : 0;
            clear += a == 0 ? 1 : 0;
        }
        broken = ink >= 90 && clear >= 60;
    }
    EXPECT_TRUE(broken);
}

// The chest rows draw the key icon at 0.22 of its size on a gold band just left of the key count: it must come out
// large enough to read as a key, and outlined dark against the band's gold.
TEST(KitPictures, TheChestKeyReadsAtItsRowSize) {
    testsupport::ScopedWorkDir work("kit-pictures-key");
    kit::Output out(work.Path());
    kit::WriteTownContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const auto key = DecodeFile(fs::path(work.Path()) / "Content/img1/Town/ChestKey.png");
    ASSERT_TRUE(key);
    const Drawn d = Opaque(*key);
    constexpr double kRowScale = 0.22;
    EXPECT_GE((d.right - d.left) * kRowScale, 18.0);
    // Drawn centred 8 pixels left of the count's start: its right edge must not run into the digits.
    EXPECT_LE(d.right * kRowScale, 7.0);
    int dark = 0, opaque = 0;
    for (int y = 0; y < key->Height(); ++y)
        for (int x = 0; x < key->Width(); ++x) {
            const kit::Rgba c = key->Get(x, y);
            if (c.a < 128) continue;
            ++opaque;
            dark += c.r + c.g + c.b < 200 ? 1 : 0;
        }
    EXPECT_GE(dark * 5, opaque) << "a fifth of the key is its outline";
}

// The lever's banner waits for the player to pull; its text must not say the lever was pulled.
TEST(KitPictures, TheLeverBannerDoesNotReportThePullBeforeIt) {
    testsupport::ScopedWorkDir work("kit-pictures-lever");
    kit::Output out(work.Path());
    kit::WriteMoverMarkerContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const struct {
        const char* folder;
        std::u16string done;
    } kLangs[] = {{"EN", u"pulled"}, {"JP", u"引いた"}};
    for (const auto& lang : kLangs) {
        SCOPED_TRACE(lang.folder);
        const fs::path file = fs::path(work.Path()) / "Content/txt1" / lang.folder / "Event/00021.tsv";
        std::vector<std::u16string> lines;
        std::vector<int> speakers;
        event_text::ReadEventText(ReadFileBytes(file), lines, speakers);
        ASSERT_GT(lines.size(), 1u);
        EXPECT_FALSE(lines[1].empty());
        EXPECT_EQ(lines[1].find(lang.done), std::u16string::npos);
    }
}

// The game over drops its second picture onto the centre of the screen at its own size, then writes Battle.tsv 159
// across the band (0, 416)-(1920, 594) over it in a 144-pixel font: words of the picture's own under those would
// show twice. The words ("GAME OVER") take some 560 pixels about the centre; the picture leaves 680 clear.
TEST(KitPictures, TheGameOverPictureLeavesTheTitleWordsClear) {
    testsupport::ScopedWorkDir work("kit-pictures-game-over");
    kit::Output out(work.Path());
    kit::WriteEnemyContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const auto picture = DecodeFile(fs::path(work.Path()) / "Content/img1/Battle/GameOver01.png");
    ASSERT_TRUE(picture.has_value());
    const int left = 960 - picture->Width() / 2, top = 540 - picture->Height() / 2;
    int inked = 0, drawn = 0;
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x) {
            if (picture->Get(x, y).a < 64) continue;
            ++drawn;
            const int sx = left + x, sy = top + y;
            inked += sx >= 620 && sx < 1300 && sy >= 416 && sy < 594;
        }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(inked, 0);
}

// The window shows the speaker's name above the line, not before it: a Japanese line (after its "…行目：" number)
// that opens on a particle reads as a broken sentence.
TEST(KitPictures, JapaneseDialogueLinesDoNotOpenOnAParticle) {
    testsupport::ScopedWorkDir work("kit-pictures-dialogue");
    kit::Output out(work.Path());
    kit::WriteEventContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const std::u16string particles = u"がをにはでともの";
    int files = 0, opening = 0;
    std::string first;
    for (const auto& entry : fs::directory_iterator(fs::path(work.Path()) / "Content/txt1/JP/Event")) {
        ++files;
        std::vector<std::u16string> lines;
        std::vector<int> speakers;
        event_text::ReadEventText(ReadFileBytes(entry.path()), lines, speakers);
        for (size_t n = 0; n < lines.size(); ++n) {
            const size_t colon = lines[n].find(u'：');
            const size_t start = colon == std::u16string::npos ? 0 : colon + 1;
            if (start >= lines[n].size() || particles.find(lines[n][start]) == std::u16string::npos) continue;
            if (opening++ == 0) first = entry.path().filename().string() + " line " + std::to_string(n);
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_EQ(opening, 0) << "the first: " << first;
}

// Where a screen draws a picture and what it draws beside it: the picture's ink (pixels at a quarter opacity or
// more), placed and scaled as the screen places it, stays off what the screen draws there and stays large enough to
// read. The list rows add their glowing mark at full strength 10 pixels left of the name (14 on the milestone rows,
// which draw it at 0.66, and on the option and provision rows, which draw the plain mark); the provisions picture hangs
// centred at (1280, 360) above the panel, whose rows and their hints start at y 442; the hub's selected row draws its
// destination icon with its top-left 62 pixels left of the row's point, its ring ornaments about (26, 47) of the
// picture and the name from 38 on.
TEST(KitPictures, ScreenPicturesFitTheirDraws) {
    testsupport::ScopedWorkDir work("kit-pictures-fit");
    kit::Output out(work.Path());
    kit::WriteSystemImages(out);
    kit::WriteTownContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();

    // The box of the ink, in the picture's pixels.
    struct Ink {
        int left = 0, top = 0, right = 0, bottom = 0;
        double maxDistance = 0; // the farthest ink pixel centre from `from`
    };
    const auto InkOf = [](const kit::Image& img, double fromX, double fromY) {
        Ink ink{img.Width(), img.Height(), -1, -1, 0};
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                if (img.Get(x, y).a < 64) continue;
                ink.left = std::min(ink.left, x), ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1), ink.bottom = std::max(ink.bottom, y + 1);
                ink.maxDistance = std::max(ink.maxDistance, std::hypot(x + 0.5 - fromX, y + 0.5 - fromY));
            }
        return ink;
    };

    // Pictures drawn centred on a point at a scale: how far right of the point and how far below it their ink may
    // reach, and how wide it must at least come out.
    const struct {
        const char* file;
        double scale, maxRight, maxBelow, minWidth;
    } kCentred[] = {
        {"System/RectOrnament6G.png", 0.8, 10, 1e9, 12},
        {"System/RectOrnament6G.png", 0.66, 14, 1e9, 10},
        {"System/RectOrnament6.png", 0.8, 14, 1e9, 12},
        {"Menu/RestDinner.png", 1.0, 1e9, 442 - 360, 240},
    };
    for (const auto& row : kCentred) {
        SCOPED_TRACE(std::string(row.file) + " at " + std::to_string(row.scale));
        const auto img = DecodeFile(fs::path(work.Path()) / "Content/img1" / row.file);
        ASSERT_TRUE(img);
        const Ink ink = InkOf(*img, 0, 0);
        ASSERT_GT(ink.right, ink.left);
        const double cx = img->Width() / 2.0, cy = img->Height() / 2.0;
        EXPECT_LE((ink.right - cx) * row.scale, row.maxRight);
        EXPECT_LE((ink.bottom - cy) * row.scale, row.maxBelow);
        EXPECT_GE((ink.right - ink.left) * row.scale, row.minWidth);
    }

    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("destination " + std::to_string(n));
        const auto img =
            DecodeFile(fs::path(work.Path()) / ("Content/img1/Town/Base_SelectSmall0" + std::to_string(n) + ".png"));
        ASSERT_TRUE(img);
        const Ink ink = InkOf(*img, 26, 47);
        ASSERT_GT(ink.right, ink.left);
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 26, 3);
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 47, 3);
        EXPECT_LE(ink.maxDistance, 24) << "ink beyond the rings' opening or under the name";
        EXPECT_GE(ink.right - ink.left, 24) << "a badge that reads at its size";
    }
}

// The opaque pixels of `img` over those of `under` when the two are drawn with their top-left corners `dx`, `dy`
// apart (img's corner less under's).
int Covering(const kit::Image& img, const kit::Image& under, int dx, int dy) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            n += img.Get(x, y).a >= 64 && under.Get(x + dx, y + dy).a >= 64;
    return n;
}

// The field's pictures as the dungeon, the battle and the events draw them.
TEST(KitPictures, FieldPicturesFitTheirDraws) {
    testsupport::ScopedWorkDir work("kit-pictures-field");
    kit::Output out(work.Path());
    kit::WriteDungeonViewContent(out);
    kit::WritePrologueContent(out);
    kit::WriteLaterStoryContent(out);
    kit::WriteDungeonSymbolContent(out);
    kit::WriteEnemyContent(out);
    kit::WriteEnemySkill1760Content(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const fs::path img1 = fs::path(work.Path()) / "Content/img1";

    // Rows 0 and 2 of a walking sheet face the lower left and rows 1 and 3 the upper right; the game mirrors them
    // for the other two facings. A row whose figures lean neither way shows every facing alike.
    const struct {
        const char* file;
        int cellW, cellH;
    } kSheets[] = {{"CharaDot00.png", 96, 128}, {"CharaDot01.png", 108, 144}, {"CharaDot02.png", 108, 144}};
    for (const auto& sheet : kSheets) {
        SCOPED_TRACE(sheet.file);
        const auto img = DecodeFile(img1 / "Dungeon" / sheet.file);
        ASSERT_TRUE(img);
        for (int row = 0; row < 4; ++row) {
            double lean = 0;
            for (int col = 0; col < 8; ++col) {
                double sum = 0;
                int n = 0;
                for (int y = 0; y < sheet.cellH; ++y)
                    for (int x = 0; x < sheet.cellW; ++x)
                        if (img->Get(col * sheet.cellW + x, row * sheet.cellH + y).a >= 128)
                            sum += x + 0.5 - sheet.cellW / 2.0, ++n;
                lean += n > 0 ? sum / n / 8 : 0;
            }
            if (row % 2 == 0)
                EXPECT_LT(lean, -0.5) << "row " << row << " faces the lower left";
            else
                EXPECT_GT(lean, 0.5) << "row " << row << " faces the upper right";
        }
    }

    // The end picture draws Graph10.png, the logo at (1520, 885) and Graph09.png at (1359, 745) over it: the last
    // must stay on the screen and leave the logo in sight.
    {
        const auto logo = DecodeFile(img1 / "Title/PVJP10.png");
        const auto frame = DecodeFile(img1 / "Event/Graph09.png");
        ASSERT_TRUE(logo && frame);
        EXPECT_LE(1359 + frame->Width(), 1920);
        EXPECT_LE(745 + frame->Height(), 1080);
        EXPECT_GT(Opaque(*frame).right, Opaque(*frame).left);
        EXPECT_EQ(Covering(*frame, *logo, 1359 - 1520, 745 - 885), 0);
    }

    // A chest's map symbol is drawn 30 pixels above its cell closed (25, 27) and 44 above and 2 right of it open
    // (26, 28): the chest's body, the bottom and sides of the picture, stays in place when it opens.
    for (const auto& [closed, open] : {std::pair{25, 26}, std::pair{27, 28}}) {
        SCOPED_TRACE(open);
        char name[32];
        std::snprintf(name, sizeof name, "Dungeon/Symbol/Symbol%02d.png", closed);
        const auto shut = DecodeFile(img1 / name);
        std::snprintf(name, sizeof name, "Dungeon/Symbol/Symbol%02d.png", open);
        const auto opened = DecodeFile(img1 / name);
        ASSERT_TRUE(shut && opened);
        const Drawn c = Opaque(*shut), o = Opaque(*opened);
        EXPECT_NEAR(o.bottom - 44, c.bottom - 30, 1);
        EXPECT_NEAR(o.left + 2, c.left, 1);
        EXPECT_NEAR(o.right + 2, c.right, 1);
    }

    // A boss stands on the bottom edge of the screen, behind the party bar that covers its lowest 140 pixels: enemy
    // 7015's second form must rise as far as its first.
    {
        const auto first = DecodeFile(img1 / "Enemy/07015.png");
        const auto second = DecodeFile(img1 / "Enemy/07015_2.png");
        ASSERT_TRUE(first && second);
        const Drawn f = Opaque(*first), s = Opaque(*second);
        EXPECT_NEAR(s.top - second->Height() / 2.0, f.top - first->Height() / 2.0, first->Height() / 10.0);
    }

    // Graph02 grows from half its size to thirty times it, and Graph08 spins while it grows, both added to the
    // screen: no edge of the picture may show (black or clear beyond its circle), and Graph08's light must not be
    // the same all round.
    for (const char* file : {"Event/Graph02.png", "Event/Graph08.png"}) {
        SCOPED_TRACE(file);
        const auto img = DecodeFile(img1 / file);
        ASSERT_TRUE(img);
        ASSERT_EQ(img->Width(), img->Height());
        const double m = img->Width() / 2.0;
        int edge = 0;
        for (int y = 0; y < img->Height(); ++y)
            for (int x = 0; x < img->Width(); ++x) {
                const kit::Rgba c = img->Get(x, y);
                if (std::hypot(x + 0.5 - m, y + 0.5 - m) > m && c.a > 0 && c.r + c.g + c.b > 0) ++edge;
            }
        EXPECT_EQ(edge, 0);
    }
    const auto spin = DecodeFile(img1 / "Event/Graph08.png");
    ASSERT_TRUE(spin);
    const double m = spin->Width() / 2.0;
    int lo = 255, hi = 0;
    for (int k = 0; k < 360; ++k) {
        const kit::Rgba c = spin->Get(static_cast<int>(m + m * 0.6 * std::cos(k * std::numbers::pi / 180)),
                                      static_cast<int>(m + m * 0.6 * std::sin(k * std::numbers::pi / 180)));
        const int light = std::max({c.r, c.g, c.b}) * c.a / 255;
        lo = std::min(lo, light), hi = std::max(hi, light);
    }
    EXPECT_GT(hi - lo, 60);
}

// Alpha of a picture stretched over [x0, x1) wide, sampled at a screen column as the platform's nearest-pixel stretch
// does; 0 outside it.
int StretchedAlpha(const kit::Image& img, int x0, int x1, int x, int y) {
    if (x < x0 || x >= x1 || y < 0 || y >= img.Height()) return 0;
    const int sx = std::min(img.Width() - 1, static_cast<int>((x - x0 + 0.5) * img.Width() / (x1 - x0)));
    return img.Get(sx, y).a;
}

// The choice plate's shadow is its head at (sx, sy), the middle stretched over (sx + 86)..(sx + w - 4) and the tail
// after it; the gradation plate is its head at x and its body stretched over (x + 80)..(x + w), 44 high. Along each
// one's middle line there must be no gap or step where the pieces meet or inside the stretched middle, and the
// gradation head must be as high as the body drawn beside it.
TEST(KitPictures, PanelPicturesFitTheirDraws) {
    testsupport::ScopedWorkDir work("kit-pictures-panels");
    kit::Output out(work.Path());
    kit::WriteSystemImages(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const fs::path sys = fs::path(work.Path()) / "Content/img1/System";
    const auto load = [&](const char* stem) { return DecodeFile(sys / (std::string(stem) + ".png")); };

    const auto s1 = load("ChoiceBaseShadow1_1"), s2 = load("ChoiceBaseShadow1_2"), s3 = load("ChoiceBaseShadow1_3");
    ASSERT_TRUE(s1 && s2 && s3);
    for (int w : {100, 128, 400, 1640}) {
        SCOPED_TRACE(w);
        const int y = 24;
        int lo = 255, hi = 0;
        for (int x = 10; x < w + 2; ++x) {
            const int a = std::max({StretchedAlpha(*s1, 0, s1->Width(), x, y), StretchedAlpha(*s2, 86, w - 4, x, y),
                                    StretchedAlpha(*s3, w - 4, w - 4 + s3->Width(), x, y)});
            lo = std::min(lo, a), hi = std::max(hi, a);
        }
        EXPECT_GT(lo, hi * 3 / 4) << "a gap in the shadow along the plate";
    }

    const auto g1 = load("ChoiceBaseGradation1_1"), g2 = load("ChoiceBaseGradation1_2");
    ASSERT_TRUE(g1 && g2);
    EXPECT_EQ(g1->Height(), 44);
    EXPECT_EQ(g2->Height(), 44);
    for (int w : {120, 400}) {
        SCOPED_TRACE(w);
        const int y = 20;
        int prev = g1->Get(g1->Width() - 1, y).a;
        for (int x = 80; x < w; ++x) {
            const int a = StretchedAlpha(*g2, 80, w, x, y);
            EXPECT_LE(a, prev + 4) << "the body brightens again at x " << x;
            prev = a;
        }
    }

    // The alert's mark is drawn over its frame at the same centre and scale: it must stand inside the frame's
    // hollow, clear of the frame's sides and base, or its dot merges into the base.
    const auto frame = load("Alert1"), mark = load("Alert2");
    ASSERT_TRUE(frame && mark);
    ASSERT_EQ(frame->Width(), mark->Width());
    ASSERT_EQ(frame->Height(), mark->Height());
    int touching = 0, inked = 0;
    for (int y = 0; y < mark->Height(); ++y)
        for (int x = 0; x < mark->Width(); ++x) {
            if (mark->Get(x, y).a < 128) continue;
            ++inked;
            bool near = false;
            for (int dy = -6; dy <= 6 && !near; ++dy)
                for (int dx = -6; dx <= 6 && !near; ++dx) {
                    const int fx = x + dx, fy = y + dy;
                    near = fx >= 0 && fy >= 0 && fx < frame->Width() && fy < frame->Height() &&
                           frame->Get(fx, fy).a >= 200;
                }
            touching += near ? 1 : 0;
        }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(touching, 0) << "pixels of the mark on or against the frame";

    // The member card draws its gauge base at (54, 61) from the card and over it the HP, MP and TP gauges, each a
    // parallelogram leaning right from (gx, gy), L long and h high; at full length each must lie on the base.
    kit::WritePartyContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const auto base = DecodeFile(fs::path(work.Path()) / "Content/img1/Party/CharaSDataBarBase.png");
    ASSERT_TRUE(base);
    struct Gauge {
        const char* name;
        int gx, gy, length, height;
    };
    const Gauge gauges[] = {{"HP", 59, 63, 379, 18}, {"MP", 79, 83, 379, 18}, {"TP", 99, 103, 406, 8}};
    for (const Gauge& g : gauges) {
        SCOPED_TRACE(g.name);
        int off = 0;
        for (int dy = 1; dy < g.height; ++dy)
            for (int dx = dy + 1; dx < g.length + dy; ++dx) {
                const int x = g.gx + dx - 54, y = g.gy + dy - 61;
                const bool on = x >= 0 && y >= 0 && x < base->Width() && y < base->Height() && base->Get(x, y).a >= 128;
                off += on ? 0 : 1;
            }
        EXPECT_EQ(off, 0) << "gauge pixels off the base";
    }
}

// The character pictures as the screens draw them. The back-row card draws Trapez with the card's band 289 pixels
// right of the picture's corner at the top, leaning 15 degrees left down its 1080 rows, and the turn order turns the
// picture so that the band lies along a 38-pixel row: the figure keeps to the band, off the neighbouring cards and
// rows; the battle's unit frame draws it 96 rows higher than the screen's top, above the figure. The roster and the
// lineup write the name down the RectL strip from x 66 over the 240 rows the short cells cut out, which must show the
// face. Characters whose hues lie close still differ. A speaker who speaks as a playable character shows that
// character's pictures, and no two story writers draw one speaker differently.
TEST(KitPictures, CharacterPicturesFitTheirDraws) {
    testsupport::ScopedWorkDir work("kit-pictures-chara");
    kit::Output out(work.Path());
    kit::WritePortraitFiles(out);
    kit::WriteEventContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    kit::Output story(work.Path());
    story.RecordRewrites();
    kit::WritePrologueFinaleContent(story);
    kit::WritePrologueContent(story);
    kit::WriteFirstDungeonStoryContent(story);
    kit::WriteTownSceneContent(story);
    kit::WriteLaterStoryContent(story);
    ASSERT_TRUE(story.Ok()) << story.Error();
    const fs::path chara = fs::path(work.Path()) / "Content/img1/Chara";
    const auto file = [&](const char* stem, int n) {
        char name[32];
        std::snprintf(name, sizeof name, n < 100 ? "%s_%03d.png" : "%s_%d.png", stem, n);
        return chara / name;
    };
    const auto apart = [](kit::Rgba a, kit::Rgba b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); };

    struct Look {
        kit::Rgba head, body;
    };
    std::vector<Look> looks;
    for (int n = 1; n <= 48; ++n) {
        SCOPED_TRACE(n);
        const auto trapez = DecodeFile(file("Trapez", n));
        ASSERT_TRUE(trapez);
        ASSERT_EQ(trapez->Height(), 1080);
        int offBand = 0, figureTop = trapez->Height();
        const kit::Rgba band = trapez->Get(369, 2);
        for (int y = 0; y < trapez->Height(); ++y) {
            const double left = 289.0 - 289.0 * (y + 0.5) / 1080;
            for (int x = 0; x < trapez->Width(); ++x) {
                const kit::Rgba c = trapez->Get(x, y);
                offBand += c.a >= 64 && (x + 0.5 < left - 1.5 || x + 0.5 > left + 161.5);
                if (c.a >= 64 && apart(c, band) > 24) figureTop = std::min(figureTop, y);
            }
        }
        EXPECT_EQ(offBand, 0) << "ink off the card's band";
        // The unit frame draws the picture from 96 rows above the screen's top: the head shows whole below them.
        EXPECT_GE(figureTop, 96 + 12) << "the figure's top row";
        EXPECT_LT(figureTop, 200) << "the figure's top row";

        const auto rect = DecodeFile(file("RectL", n));
        ASSERT_TRUE(rect);
        ASSERT_GE(rect->Height(), 240);
        const kit::Rgba ground = rect->Get(80, 20);
        int underName = 0, drawn = 0;
        for (int y = 2; y < 240; ++y)
            for (int x = 2; x < 98; ++x) {
                const bool ink = apart(rect->Get(x, y), ground) > 24;
                (x >= 66 ? underName : drawn) += ink;
            }
        EXPECT_EQ(underName, 0) << "the picture under the name column";
        EXPECT_GT(drawn, 1500) << "the cut shows the face";

        // The small figure's head (its top rows) and body (below them), as mean colours of their ink.
        const auto small = DecodeFile(file("StandS", n));
        ASSERT_TRUE(small);
        double sum[2][3] = {}, count[2] = {};
        for (int y = 0; y < small->Height(); ++y)
            for (int x = 0; x < small->Width(); ++x) {
                const kit::Rgba c = small->Get(x, y);
                if (c.a < 128 || (y >= small->Height() / 4 && y < small->Height() / 2)) continue;
                const int part = y < small->Height() / 4 ? 0 : 1;
                sum[part][0] += c.r, sum[part][1] += c.g, sum[part][2] += c.b, ++count[part];
            }
        ASSERT_GT(count[0], 0);
        ASSERT_GT(count[1], 0);
        const auto mean = [&](int part) {
            return kit::Rgba{static_cast<uint8_t>(sum[part][0] / count[part]),
                             static_cast<uint8_t>(sum[part][1] / count[part]),
                             static_cast<uint8_t>(sum[part][2] / count[part]), 255};
        };
        looks.push_back({mean(0), mean(1)});
    }
    double closest = 1e9;
    std::string pair;
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            const double d = std::max(apart(looks[a].head, looks[b].head), apart(looks[a].body, looks[b].body));
            if (d < closest) closest = d, pair = std::to_string(a + 1) + " and " + std::to_string(b + 1);
        }
    EXPECT_GE(closest, 40) << "characters " << pair;

    // Character 0: a speaker of its own, who shows no playable character's pictures.
    const struct {
        int speaker, character;
    } kSpeaksAs[] = {{101, 1},  {116, 16}, {122, 22}, {200, 15}, {201, 15}, {225, 22}, {206, 3}, {224, 15},
                     {226, 15}, {228, 22}, {202, 0},  {203, 0},  {210, 0},  {227, 0},  {229, 0}};
    for (const auto& row : kSpeaksAs) {
        SCOPED_TRACE(row.speaker);
        for (const char* stem : {"StandL", "RectL"}) {
            const std::vector<uint8_t> speaker = ReadFileBytes(file(stem, row.speaker));
            ASSERT_FALSE(speaker.empty()) << stem;
            int shows = 0;
            for (int n = 1; n <= 48 && !shows; ++n)
                if (speaker == ReadFileBytes(file(stem, n))) shows = n;
            EXPECT_EQ(shows, row.character) << stem;
        }
    }
    std::vector<std::string> redrawn;
    for (const std::string& path : story.Rewrites())
        if (path.find("img1/Chara/") != std::string::npos) redrawn.push_back(path);
    EXPECT_TRUE(redrawn.empty()) << (redrawn.empty() ? std::string() : redrawn.front());
}

// The stock spell pictures from Paralys to the yin-yang discs as every spell that loads one sees it (their writers
// are the only ones that write them, which the whole-kit run checks, so they are written here alone): each shade of a
// kind comes at the one size the spells' scales assume (the small rings swell to scale 12 on the 1920-wide screen, the
// big ring and the waves to about 5), and what flies or is turned the way it points lies along x with its point at the
// right end; what spins shows its turn, and a yin-yang its two halves.
TEST(KitPictures, SpellPicturesNToZFitTheirDraws) {
    testsupport::ScopedWorkDir work("kit-pictures-spells-n-z");
    kit::Output out(work.Path());
    kit::WriteSpellPicturesNToZ(out);
    kit::WriteEnemySkill1703Content(out);
    kit::WriteCharacter30SpellContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const fs::path spell = fs::path(work.Path()) / "Content/img1/Spell";

    // Every shade of the kind: "<stem>_<code>.png".
    const auto Shades = [&](const std::string& stem) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(spell)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(stem + "_") && name.find('_', stem.size() + 1) == std::string::npos)
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    };

    const struct {
        const char* stem;
        int width, height;
    } kSizes[] = {
        {"SRing01", 128, 128},
        {"SRing01B", 128, 128},
        {"SRing02", 128, 128},
        {"SRing03", 128, 128},
        {"SRing04", 128, 128},
        {"Ring01", 128, 128},
        {"SRing02Big", 256, 256},
        {"Ring02", 256, 256},
        {"Wave01B", 256, 256},
        {"Wave02", 256, 256},
        {"Yinyang01", 256, 256},
        {"Yinyang04", 256, 256},
        {"YinyangCircle01", 256, 256},
        {"Spark01", 64, 64},
        {"Spark02", 64, 64},
        {"Shine01", 128, 128},
        {"Slash01", 256, 64},
        {"SlashMoon01", 256, 128},
        {"SlashMoon02", 256, 128},
        {"Spear01", 256, 32},
        {"Spike01C", 128, 32},
        {"Vajra01", 256, 32},
        {"Paralys01", 64, 64},
        {"Paralys02", 64, 64},
        {"Petal05", 64, 64},
        {"RhythmW01", 64, 64},
        {"RhythmW04", 64, 64},
        {"Rock01", 96, 96},
        {"Rock03", 96, 96},
        {"Rock04", 64, 64},
        {"Splash01", 96, 96},
        {"Splash02", 96, 96},
        {"Scroll01", 96, 48},
        {"Shikigami01", 96, 128},
        {"Press01", 128, 128},
        {"Seal01", 256, 256},
        {"Ze_MagicCircle01", 256, 256},
    };
    for (const auto& kind : kSizes) {
        const std::vector<fs::path> files = Shades(kind.stem);
        EXPECT_FALSE(files.empty()) << kind.stem;
        for (const fs::path& file : files) {
            const auto img = DecodeFile(file);
            ASSERT_TRUE(img) << file;
            EXPECT_EQ(img->Width(), kind.width) << file.filename();
            EXPECT_EQ(img->Height(), kind.height) << file.filename();
        }
    }

    // The ink rows of one column of a picture.
    const auto ColumnInk = [](const kit::Image& img, int x) {
        int n = 0;
        for (int y = 0; y < img.Height(); ++y)
            n += img.Get(x, y).a >= 64;
        return n;
    };
    // What a spell turns to the way it travels, or upright out of the ground by turning it a quarter.
    const struct {
        const char* stem;
        bool pointedRight;
    } kAlongX[] = {
        {"Spear01", true}, {"Spike01C", true}, {"Vajra01", false}, {"Slash01", false}, {"SlashMoon01", false}};
    for (const auto& kind : kAlongX) {
        for (const fs::path& file : Shades(kind.stem)) {
            SCOPED_TRACE(file.filename().string());
            const auto img = DecodeFile(file);
            ASSERT_TRUE(img);
            const Drawn d = Opaque(*img);
            EXPECT_GE(d.right - d.left, 2.5 * (d.bottom - d.top)) << "not lying along x";
            if (!kind.pointedRight) continue;
            int widest = 0;
            for (int x = 0; x < img->Width(); ++x)
                widest = std::max(widest, ColumnInk(*img, x));
            const int tip = static_cast<int>(img->Width() / 2.0 + d.right) - 2;
            EXPECT_GE(tip, img->Width() * 9 / 10) << "the point short of the right end";
            EXPECT_LE(ColumnInk(*img, tip) * 3, widest) << "the right end is not a point";
        }
    }

    // What a spell spins must show its turn: the picture turned a quarter is another picture.
    for (const char* file : {"Walnut01_BR.png"}) {
        SCOPED_TRACE(file);
        const auto img = DecodeFile(spell / file);
        ASSERT_TRUE(img);
        ASSERT_EQ(img->Width(), img->Height());
        const int n = img->Width();
        double differing = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const kit::Rgba a = img->Get(x, y), b = img->Get(n - 1 - y, x);
                differing += std::abs(a.a - b.a) + std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        EXPECT_GE(differing / (n * n), 40) << "the same picture at every turn";
    }

    // A yin-yang disc is pale on one side and dark on the other: mirrored left to right it is another picture.
    for (const char* stem : {"Yinyang01", "Yinyang03", "Yinyang04", "YinyangCircle01"}) {
        const std::vector<fs::path> files = Shades(stem);
        EXPECT_FALSE(files.empty()) << stem;
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.filename().string());
            const auto img = DecodeFile(file);
            ASSERT_TRUE(img);
            const int w = img->Width(), h = img->Height();
            double differing = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // As lit onto the dark screen: the colour times its opacity.
                    const kit::Rgba a = img->Get(x, y), b = img->Get(w - 1 - x, y);
                    differing += (std::abs(a.r * a.a - b.r * b.a) + std::abs(a.g * a.a - b.g * b.a) +
                                  std::abs(a.b * a.a - b.b * b.a)) /
                                 255.0;
                }
            EXPECT_GE(differing / (w * h), 8) << "not a disc of two halves";
        }
    }
}

// The shared spell pictures from Gear01 to Moon01 as the spells draw them (their writers are the only ones that write
// them, which the whole-kit run checks, so they are written here alone: the shared set, the mantras and the burst).
TEST(KitPictures, SpellPicturesGToMFitTheirDraws) {
    testsupport::ScopedWorkDir work("kit-pictures-spells-g-to-m");
    kit::Output out(work.Path());
    kit::WriteSpellPicturesGToM(out);
    kit::WriteCharacter16SpellContent(out);
    kit::WriteCharacter21SpellContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const fs::path spell = fs::path(work.Path()) / "Content/img1/Spell";
    const auto load = [&](const std::string& name) { return DecodeFile(spell / (name + ".png")); };

    // Every colour code of a kind is the same picture in another shade, so the spells that scale it alike show it at
    // one size whichever code they load.
    const struct {
        const char* kind;
        int width, height;
    } kKinds[] = {
        {"Gear01_", 128, 128},         {"Jewel01_", 64, 64},       {"Line01_", 256, 16},
        {"Line02_", 256, 24},          {"LINE03_", 256, 32},       {"MagicCircle02_", 256, 256},
        {"Moon01_", 128, 128},         {"Mantra01_", 64, 256},     {"IconAtk01_", 64, 64},
        {"IconDef01_", 64, 64},        {"Lightning01A_", 256, 32}, {"Lightning01C_", 256, 32},
        {"LightningBlur01_", 256, 64}, {"HLight01_", 128, 128},
    };
    for (const auto& row : kKinds) {
        SCOPED_TRACE(row.kind);
        int files = 0;
        for (const auto& entry : fs::directory_iterator(spell)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(row.kind, 0) != 0) continue;
            SCOPED_TRACE(name);
            ++files;
            const auto img = DecodeFile(entry.path());
            ASSERT_TRUE(img);
            EXPECT_EQ(img->Width(), row.width);
            EXPECT_EQ(img->Height(), row.height);
        }
        EXPECT_GT(files, 0);
    }

    // The bolts are drawn turned by their fall angle, about 90 degrees, with the x scale fixed and the y scale their
    // length: a bolt whose zigzag ran down the picture would lie across its fall.
    for (const char* bolt : {"Lightning01A_YE", "Lightning01D_YE", "Lightning01B_BL"}) {
        SCOPED_TRACE(bolt);
        const auto img = load(bolt);
        ASSERT_TRUE(img);
        EXPECT_GE(img->Width(), 4 * img->Height()) << "a bolt lying along x";
    }

    // The burst is drawn centred at scale 5 as a flare over the whole screen: its rays reach past the screen's top
    // and bottom (540 pixels from the middle).
    {
        const auto img = load("Koukasen02_SP1");
        ASSERT_TRUE(img);
        double reach = 0;
        for (int y = 0; y < img->Height(); ++y)
            for (int x = 0; x < img->Width(); ++x)
                if (img->Get(x, y).a >= 64)
                    reach = std::max(reach, std::hypot(x + 0.5 - img->Width() / 2.0, y + 0.5 - img->Height() / 2.0));
        EXPECT_GE(reach * 5, 540);
    }

    // The stat icons rise over the members whose stat a spell raises: each must tell its stat apart from the others.
    const char* const kIcons[] = {"IconAtk01_WH", "IconDef01_WH", "IconMag01_WH", "IconWil01_WH",
                                  "IconAgl01_WH", "IconHit01_WH", "IconEva01_WH"};
    std::vector<kit::Image> icons;
    for (const char* icon : kIcons) {
        const auto img = load(icon);
        ASSERT_TRUE(img) << icon;
        icons.push_back(*img);
    }
    for (size_t i = 0; i < icons.size(); ++i)
        for (size_t j = i + 1; j < icons.size(); ++j) {
            SCOPED_TRACE(std::string(kIcons[i]) + " and " + kIcons[j]);
            ASSERT_EQ(icons[i].Width(), icons[j].Width());
            ASSERT_EQ(icons[i].Height(), icons[j].Height());
            int differing = 0;
            for (int y = 0; y < icons[i].Height(); ++y)
                for (int x = 0; x < icons[i].Width(); ++x) {
                    const kit::Rgba a = icons[i].Get(x, y), b = icons[j].Get(x, y);
                    differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 96 ? 1 : 0;
                }
            EXPECT_GT(differing, 40) << "two stats with the same icon";
        }
}

// The attack's blade stretches CLine01_PH ten times across, and the falling strikes draw three CLine01_PU streaks
// 2.5 times across, 50 pixels apart: every writer of those names must draw a line thin enough for a blade and for
// three streaks that stay apart, not one wide glow.
TEST(KitPictures, SpellPicturesAToFFitTheirDraws) {
    using Writer = void (*)(kit::Output&);
    const struct {
        const char* area;
        Writer write;
    } writers[] = {{"defend", kit::WriteSpellContent},
                   {"commands", kit::WriteCommandSpellContent},
                   {"character 34", kit::WriteCharacter34SpellContent},
                   {"skills 1701", kit::WriteEnemySkill1701Content}};
    const struct {
        const char* name;
        double across;
        int widest; // drawn pixels across the bright band
    } lines[] = {{"CLine01_PH", 10, 120}, {"CLine01_PU", 2.5, 30}};
    for (const auto& w : writers) {
        SCOPED_TRACE(w.area);
        testsupport::ScopedWorkDir work("kit-pictures-spells-a-f");
        kit::Output out(work.Path());
        w.write(out);
        ASSERT_TRUE(out.Ok()) << out.Error();
        for (const auto& l : lines) {
            SCOPED_TRACE(l.name);
            const fs::path path = fs::path(work.Path()) / "Content/img1/Spell" / (std::string(l.name) + ".png");
            if (!fs::exists(path)) continue;
            const auto img = DecodeFile(path);
            ASSERT_TRUE(img);
            EXPECT_GE(img->Width(), 4 * img->Height()) << "a line lies along x";
            const Drawn d = Opaque(*img);
            EXPECT_GT(d.bottom - d.top, 0);
            EXPECT_LE((d.bottom - d.top) * l.across, l.widest);
        }
    }
}

// The pictures several areas load under one name, checked in every writer's output against the way their spells
// draw them: the drills are turned to their travel and the bites to their target, so both must point along +x; a
// meteor draws its explosion up to nine times across; the world rising from below the screen at 2.5 times must be
// wide enough to show above its bottom edge; the face is drawn upright.
TEST(KitPictures, SpellPicturesAToFSharedByAreasFitTheirDraws) {
    using Writer = void (*)(kit::Output&);
    const struct {
        const char* area;
        Writer write;
    } writers[] = {
        {"character 1", kit::WriteCharacter1SpellContent},      {"character 6", kit::WriteCharacter6SpellContent},
        {"character 13", kit::WriteCharacter13SpellContent},    {"character 16", kit::WriteCharacter16SpellContent},
        {"character 20", kit::WriteCharacter20SpellContent},    {"character 24", kit::WriteCharacter24SpellContent},
        {"character 30", kit::WriteCharacter30SpellContent},    {"character 31", kit::WriteCharacter31SpellContent},
        {"character 37", kit::WriteCharacter37_38SpellContent}, {"character 39", kit::WriteCharacter39SpellContent},
        {"character 41", kit::WriteCharacter41SpellContent},    {"character 42", kit::WriteCharacter42SpellContent},
        {"skills 1703", kit::WriteEnemySkill1703Content},       {"skills 1760", kit::WriteEnemySkill1760Content}};
    enum class Shape { Any, PointsRight, OpensRight, Upright };
    const struct {
        const char* name;
        int minWidth, maxWidth, maxHeight;
        Shape shape;
    } pictures[] = {{"Drill01_BL", 1, 256, 128, Shape::PointsRight}, {"Drill01_YE", 1, 256, 128, Shape::PointsRight},
                    {"Bite01_OR", 1, 128, 128, Shape::OpensRight},   {"Exp01_RE", 1, 128, 128, Shape::Any},
                    {"Earth01_BL", 176, 256, 256, Shape::Any},       {"Card02_BL", 1, 128, 144, Shape::Any},
                    {"Card02_OR", 1, 128, 144, Shape::Any},          {"Face01_PU", 1, 128, 128, Shape::Upright}};
    for (const auto& w : writers) {
        SCOPED_TRACE(w.area);
        testsupport::ScopedWorkDir work("kit-pictures-spells-a-f-shared");
        kit::Output out(work.Path());
        w.write(out);
        ASSERT_TRUE(out.Ok()) << out.Error();
        for (const auto& p : pictures) {
            SCOPED_TRACE(p.name);
            const fs::path path = fs::path(work.Path()) / "Content/img1/Spell" / (std::string(p.name) + ".png");
            if (!fs::exists(path)) continue;
            const auto img = DecodeFile(path);
            ASSERT_TRUE(img);
            EXPECT_GE(img->Width(), p.minWidth);
            EXPECT_LE(img->Width(), p.maxWidth);
            EXPECT_LE(img->Height(), p.maxHeight);
            const auto opaqueIn = [&](int x0, int x1) {
                int n = 0;
                for (int y = 0; y < img->Height(); ++y)
                    for (int x = x0; x < x1; ++x)
                        n += img->Get(x, y).a >= 128;
                return n;
            };
            const int w16 = img->Width() / 16, half = img->Width() / 2;
            switch (p.shape) {
            case Shape::PointsRight:
                EXPECT_LT(2 * opaqueIn(img->Width() - 2 * w16, img->Width() - w16), opaqueIn(w16, 2 * w16))
                    << "the point leads along +x";
                break;
            case Shape::OpensRight:
                EXPECT_GT(opaqueIn(0, half), 2 * opaqueIn(half, img->Width())) << "the jaw bulges back, open along +x";
                break;
            case Shape::Upright: {
                const Drawn d = Opaque(*img);
                EXPECT_GT(d.bottom - d.top, d.right - d.left) << "taller than wide";
                break;
            }
            case Shape::Any:
                break;
            }
        }
    }
}

// The A to F spell pictures that one area alone writes, as its spells draw them (written here by those areas alone).
TEST(KitPictures, SingleWriterSpellPicturesAToFFitTheirDraws) {
    testsupport::ScopedWorkDir work("kit-pictures-single-writer-a-to-f");
    kit::Output out(work.Path());
    kit::WriteCharacter6SpellContent(out);
    kit::WriteCharacter13SpellContent(out);
    kit::WriteCharacter17SpellContent(out);
    kit::WriteCharacter21SpellContent(out);
    kit::WriteCharacter28SpellContent(out);
    kit::WriteCharacter40SpellContent(out);
    kit::WriteEnemySkill1703Content(out);
    kit::WriteEnemySkill1760Content(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const fs::path spell = fs::path(work.Path()) / "Content/img1/Spell";

    // The explosions alpha-blend their cloud at 4 times its size growing to 12 or 16 (the meteor's last): at 256
    // pixels it covered the whole screen opaque.
    const struct {
        const char* file;
        int width, height;
    } kSizes[] = {{"Exp02_OR.png", 128, 128}, {"Exp02_PI.png", 128, 128}, {"Exp02_GR.png", 128, 128}};
    for (const auto& row : kSizes) {
        const auto img = DecodeFile(spell / row.file);
        ASSERT_TRUE(img) << row.file;
        EXPECT_EQ(img->Width(), row.width) << row.file;
        EXPECT_EQ(img->Height(), row.height) << row.file;
    }

    const auto ColumnInk = [](const kit::Image& img, int x) {
        int n = 0;
        for (int y = 0; y < img.Height(); ++y)
            n += img.Get(x, y).a >= 64;
        return n;
    };

    // Every code of a kind is one picture in another shade: the cats of the guard and of the enemy's curse open
    // alike from the same squashed scales, and the three explosions grow alike.
    const struct {
        const char* first;
        const char* other;
    } kSamePicture[] = {
        {"Cat01_YE.png", "Cat01_PU.png"}, {"Exp02_OR.png", "Exp02_PI.png"}, {"Exp02_OR.png", "Exp02_GR.png"}};
    for (const auto& pair : kSamePicture) {
        SCOPED_TRACE(pair.other);
        const auto a = DecodeFile(spell / pair.first), b = DecodeFile(spell / pair.other);
        ASSERT_TRUE(a && b);
        if (a->Width() != b->Width() || a->Height() != b->Height()) {
            ADD_FAILURE() << "another size";
            continue;
        }
        int differing = 0;
        for (int y = 0; y < a->Height(); ++y)
            for (int x = 0; x < a->Width(); ++x)
                differing += std::abs(a->Get(x, y).a - b->Get(x, y).a) > 16;
        EXPECT_LE(differing, a->Width() * a->Height() / 100) << "another outline";
    }

    // A butterfly's wings spread either side of a thin body (an x scale beats them): the middle column is the
    // body alone, far shorter than the wings beside it, and the two sides mirror each other.
    for (const char* file : {"Butterfly01_BL.png", "Butterfly01_PI.png", "Butterfly01_PU.png"}) {
        SCOPED_TRACE(file);
        const auto img = DecodeFile(spell / file);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->Width(), 96);
        EXPECT_EQ(img->Height(), 64);
        int widest = 0;
        for (int x = 0; x < img->Width(); ++x)
            widest = std::max(widest, ColumnInk(*img, x));
        EXPECT_LE(ColumnInk(*img, img->Width() / 2) * 3, widest * 2) << "no body between two wings";
        for (int x = 0; x < img->Width() / 2; ++x)
            EXPECT_NEAR(ColumnInk(*img, x), ColumnInk(*img, img->Width() - 1 - x), 1) << "column " << x;
    }

    // The knives leave a link face on and a link edge on by turns, turned the way they fly: both lie along x and
    // are as long as each other, so they read as one chain and not as beads.
    for (const char* file : {"Chain01_RE.png", "Chain02_RE.png"}) {
        SCOPED_TRACE(file);
        const auto img = DecodeFile(spell / file);
        ASSERT_TRUE(img);
        const Drawn d = Opaque(*img);
        EXPECT_GE(d.right - d.left, img->Width() * 0.85) << "shorter than the picture";
        EXPECT_GE(d.right - d.left, 1.8 * (d.bottom - d.top)) << "not lying along x";
    }

    // The falling apples are alpha-blended over the screen: a solid fruit, not a clear bubble with a rim.
    for (const char* file : {"Apple01_RE.png"}) {
        SCOPED_TRACE(file);
        const auto img = DecodeFile(spell / file);
        ASSERT_TRUE(img);
        EXPECT_GE(img->Get(img->Width() / 2, img->Height() * 5 / 8).a, 220) << "see-through in the middle";
    }
}

// Spell pictures whose colour codes the plain shade names do not spell out: the red-blue halo of the blue band (RBL)
// beside the red one's RE is blue, and the eye of the spell that cycles its heads through the twelve colours of the
// wheel (RA) shows them round its iris. An unknown code comes out white, which neither is.
TEST(KitPictures, SpellPictureCodesShowTheirColours) {
    using Writer = void (*)(kit::Output&);
    enum class Look { Blue, Rainbow };
    const struct {
        const char* file;
        Writer write;
        Look look;
    } cases[] = {{"Blur01_RBL.png", kit::WriteCharacter46SpellContent, Look::Blue},
                 {"Eye02_RA.png", kit::WriteCharacter36SpellContent, Look::Rainbow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::ScopedWorkDir work("kit-pictures-spell-codes");
        kit::Output out(work.Path());
        c.write(out);
        ASSERT_TRUE(out.Ok()) << out.Error();
        const auto img = DecodeFile(fs::path(work.Path()) / "Content/img1/Spell" / c.file);
        ASSERT_TRUE(img);
        switch (c.look) {
        case Look::Blue: {
            const Drawn d = Opaque(*img);
            EXPECT_GT(d.b, d.r + 60) << "not blue";
            EXPECT_GT(d.b, d.g + 30) << "not blue";
            break;
        }
        case Look::Rainbow: {
            // Hues of the saturated opaque pixels, in twelve buckets of 30 degrees.
            int buckets[12] = {};
            for (int y = 0; y < img->Height(); ++y)
                for (int x = 0; x < img->Width(); ++x) {
                    const kit::Rgba p = img->Get(x, y);
                    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
                    if (p.a < 200 || hi - lo < 80) continue;
                    double hue = 0;
                    if (hi == p.r)
                        hue = 60.0 * (p.g - p.b) / (hi - lo);
                    else if (hi == p.g)
                        hue = 120 + 60.0 * (p.b - p.r) / (hi - lo);
                    else
                        hue = 240 + 60.0 * (p.r - p.g) / (hi - lo);
                    ++buckets[static_cast<int>(std::fmod(hue + 375, 360) / 30) % 12];
                }
            EXPECT_GE(std::count_if(std::begin(buckets), std::end(buckets), [](int n) { return n >= 20; }), 10)
                << "the iris does not run round the colour wheel";
            break;
        }
        }
    }
}

} // namespace kit_pictures_test
