// Image files and handles: decoding, malformed files, sheets, derived images, handle rules and the load pool.
#include "platform/render/render_probe.h"
#include "tests/platform/render_testing.h"

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace rendertest {
namespace {

namespace d = plat::detail;

// The bitwise form of the CRC-32 that PNG chunks use: the register starts at all ones, takes in
// each byte at its low end, and is inverted on return.
uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // Subtracting the low bit from zero gives a mask: all ones when the bit is 1, so the
        // polynomial is mixed in, and zero when it is 0, so only the shift remains.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Writes the most significant byte first, as PNG stores its integers: 20000 (0x4E20) becomes 00 00
// 4E 20. The string must already hold at + 4 bytes, since indexing does not grow it.
void Put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// A valid PNG whose header claims width x height (with a correct header CRC).
std::string ClaimedSize(uint32_t width, uint32_t height) {
    std::string png = PngBytes(2, 2, [](int, int) { return Rgba{1, 2, 3, 255}; });
    // After the 8-byte signature and 4-byte length, the header chunk's type starts at 12, the
    // width at 16 and the height at 20. The CRC at 29 covers type and data, 4 + 13 = 17 bytes from
    // 12, so it must be computed after both sizes are in place. A stale CRC would give the decoder
    // another reason to refuse, and the size check would go untested.
    Put32(png, 16, width);
    Put32(png, 20, height);
    Put32(png, 29, Crc32(reinterpret_cast<const uint8_t*>(png.data()) + 12, 17));
    return png;
}

// Red follows x and green follows y, so swapped axes or shifted pixels change the result. Alpha
// varies too: (2, 1) gives 20, 10, 100, 253. Keep x and y at 25 or less, or a channel passes 255.
Rgba Pattern(int x, int y) {
    return Rgba{x * 10, y * 10, 100, 255 - x};
}

TEST(PngCodec, RoundTripsPixels) {
    const std::vector<uint8_t> px = Pixels(5, 3, Pattern);
    std::vector<uint8_t> png;
    // The row stride is in bytes: 5 pixels of 4 bytes make 20.
    ASSERT_TRUE(d::EncodePng(px.data(), 5, 3, 20, true, false, &png));
    d::DecodedImage img;
    ASSERT_TRUE(d::DecodePng(png.data(), png.size(), &img));
    EXPECT_EQ(img.width, 5);
    EXPECT_EQ(img.height, 3);
    EXPECT_EQ(img.rgba, px);
    int w = 0, h = 0;
    ASSERT_TRUE(d::ReadPngSize(png.data(), png.size(), &w, &h));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);

    // Without alpha the decoded pixels are opaque.
    ASSERT_TRUE(d::EncodePng(px.data(), 5, 3, 20, false, true, &png));
    ASSERT_TRUE(d::DecodePng(png.data(), png.size(), &img));
    EXPECT_EQ(img.rgba[3], 255);
    // Index 4 is the red of the second pixel, and Pattern(1, 0) has red 10, so the colour survives
    // when alpha is dropped.
    EXPECT_EQ(img.rgba[4], 10);
}

// The contents come from a function, so they are built inside the running test and not while the
// static table is initialised. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct BadFile {
    const char* name;
    std::function<std::string()> bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Without it a failure would print the object's raw bytes.
void PrintTo(const BadFile& f, std::ostream* os) {
    *os << f.name;
}

std::string Valid() {
    return PngBytes(4, 4, Pattern);
}

// The entries fail at different depths: no usable signature, data that stops early, a damaged
// chunk, and headers claiming sizes that cannot be served. 16384 x 16384 would need 1 GiB as RGBA,
// and the product of the two 0x7FFFFFFF sides does not fit in 32 bits.
const BadFile kBadFiles[] = {
    {"Empty", [] { return std::string(); }},
    {"SignatureOnly", [] { return Valid().substr(0, 8); }},
    {"Truncated",
     [] {
         const std::string v = Valid();
         return v.substr(0, v.size() / 2);
     }},
    {"BadCrc",
     [] {
         std::string v = Valid();
         // Skipping the four type bytes and two more lands inside the compressed data. Flipping
         // bits there leaves the chunk's length intact but makes its stored CRC wrong.
         v[v.find("IDAT") + 6] ^= 0x55;
         return v;
     }},
    {"WiderThanLimit", [] { return ClaimedSize(20000, 4); }},
    {"TooManyPixels", [] { return ClaimedSize(16384, 16384); }},
    {"ZeroWidth", [] { return ClaimedSize(0, 4); }},
    {"HugeDimensions", [] { return ClaimedSize(0x7FFFFFFF, 0x7FFFFFFF); }},
    {"NotPng", [] { return std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14) + std::string(64, '\x7f'); }},
    {"Text", [] { return std::string("hello, this is no image at all\n"); }},
};

// WithParamInterface adds the parameter to the existing render fixture, so the same file can go
// through both the bare decoder and the loading calls.
class BadPngTest : public RenderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadPngTest, LoadFailsAndDecoderRefuses) {
    const std::string bytes = GetParam().bytes();
    d::DecodedImage img;
    EXPECT_FALSE(d::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &img));
    EXPECT_TRUE(img.rgba.empty());
    testsupport::WriteBytes("bad.png", bytes);
    EXPECT_EQ(plat::LoadImage("bad.png"), -1);
    // Prefilled with 7, so the -1 expected in the last slot proves that a failed load overwrites
    // the caller's array right to its end.
    int handles[4] = {7, 7, 7, 7};
    EXPECT_EQ(plat::LoadDivImage("bad.png", 4, 2, 2, 2, 2, handles), -1);
    EXPECT_EQ(handles[3], -1);
}

// Names each case after its file, as in Files/BadPngTest.LoadFailsAndDecoderRefuses/BadCrc, so a
// single one can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Files, BadPngTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, HeaderOnlyChecksRefuseAbsurdSizesInNoRasterMode) {
    testsupport::WriteBytes("huge.png", ClaimedSize(100000, 100000));
    testsupport::WriteBytes("ok.png", Valid());
    // Must come before the loads: in this mode a load still has to refuse a missing file or an
    // absurd header, and still has to report the size of a good one.
    plat::SetNoRaster(true);
    EXPECT_EQ(plat::LoadImage("huge.png"), -1);
    EXPECT_EQ(plat::LoadImage("missing.png"), -1);
    const int ok = Own(plat::LoadImage("ok.png"));
    int w = 0, h = 0;
    EXPECT_EQ(plat::GetImageSize(ok, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    // Pixels decoded once raster drawing needs them.
    plat::SetNoRaster(false);
    EXPECT_EQ(Px(ok, 2, 1), Pattern(2, 1));
}

TEST_F(RenderTest, LoadsPixelsAndPathsCaseInsensitively) {
    testsupport::WriteBytes("Sub/Pic.PNG", Valid());
    // The name differs from the one on disk in both letter case and separator, so both have to be
    // resolved for the load to succeed.
    const int img = Own(plat::LoadImage("sub\\pic.png"));
    ASSERT_GT(img, 0);
    int w = 0, h = 0;
    ASSERT_EQ(plat::GetImageSize(img, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(Px(img, 3, 2), Pattern(3, 2));
    EXPECT_EQ(plat::LoadImage("sub/none.png"), -1);
}

TEST_F(RenderTest, DivImageCutsCellsRowByRow) {
    // 3 x 2 cells of 2 x 2; cell i is filled with red = 10 * i.
    testsupport::WriteBytes("sheet.png", PngBytes(6, 4, [](int x, int y) {
                                // Integer division turns a pixel into its cell: (3, 2) gives (2 /
                                // 2) * 3 + 3 / 2 = 4, so red is 40.
                                return Rgba{10 * ((y / 2) * 3 + x / 2), 0, 0, 255};
                            }));
    int cells[5] = {};
    // Asking for 5 of the 6 cells is allowed; the grid may hold more than the caller takes. Cells
    // are numbered along the row first, so cells[3] starts the second row.
    ASSERT_EQ(plat::LoadDivImage("sheet.png", 5, 3, 2, 2, 2, cells), 0);
    for (int i = 0; i < 5; ++i) {
        Own(cells[i]);
        int w = 0, h = 0;
        ASSERT_EQ(plat::GetImageSize(cells[i], &w, &h), 0);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(Px(cells[i], 1, 1).r, 10 * i) << "cell " << i;
    }
    // Drawing a cell scaled up never shows its neighbours.
    const int target = Screen(16, 16, false);
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    // Cell 1 lies between red 0 on its left and red 20 on its right. Stretched from 2 to 16
    // pixels, a filter reading across the cell's edge would pull column 0 below 10 or column 15
    // above it.
    plat::DrawExtendGraph(0, 0, 16, 16, cells[1], false);
    EXPECT_EQ(Px(target, 0, 8).r, 10);
    EXPECT_EQ(Px(target, 15, 8).r, 10);

    // Only the image smaller than its cells is the file's fault, and reaches the load-failure hook.
    std::vector<std::pair<std::string, plat::LoadFailure>> failures;
    // The callback captures nothing, so the list reaches it through the context pointer.
    plat::SetLoadFailureHook([](std::string_view path, plat::LoadFailure why,
                                void* context) { static_cast<decltype(failures)*>(context)->emplace_back(path, why); },
                             &failures);
    int bad[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(plat::LoadDivImage("sheet.png", 4, 4, 1, 2, 2, bad), -1); // 4 columns of 2 exceed 6 pixels
    EXPECT_EQ(bad[0], -1);
    EXPECT_EQ(bad[3], -1);
    // Seven cells asked of a 3 x 2 grid, then zero columns, then no array to fill: these are the
    // caller's mistakes, so each is refused without adding to the failure list.
    EXPECT_EQ(plat::LoadDivImage("sheet.png", 7, 3, 2, 2, 2, bad), -1); // more cells than the grid holds
    EXPECT_EQ(plat::LoadDivImage("sheet.png", 1, 0, 1, 2, 2, bad), -1);
    EXPECT_EQ(plat::LoadDivImage("sheet.png", 1, 1, 1, 2, 2, nullptr), -1);
    // Unhooked before the test ends, because the context points at a local vector that a later
    // failure would otherwise write to.
    plat::SetLoadFailureHook(nullptr, nullptr);
    EXPECT_EQ(failures, (decltype(failures){{"sheet.png", plat::LoadFailure::SmallerThanCells}}));
}

TEST_F(RenderTest, DerivedImagesClipAndOutliveSiblings) {
    const int base = LoadPng("base.png", 8, 8, Pattern);
    ASSERT_GT(base, 0);
    // Covers (2, 3) to (5, 6) of the base. The later image c starts at (1, 1) inside it, so c's
    // first pixel is the base's (3, 4).
    const int a = Own(plat::DerivedImage(2, 3, 4, 4, base));
    const int b = Own(plat::DerivedImage(6, 6, 10, 10, base)); // clipped to 2 x 2
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // x = 8 is the first column past the base, so clipping leaves nothing. An empty result is
    // refused, as is a requested width of 0.
    EXPECT_EQ(plat::DerivedImage(8, 0, 2, 2, base), -1);
    EXPECT_EQ(plat::DerivedImage(0, 0, 0, 2, base), -1);
    int w = 0, h = 0;
    ASSERT_EQ(plat::GetImageSize(b, &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    const int c = Own(plat::DerivedImage(1, 1, 2, 2, a)); // derived of derived
    // Both parents go before the pixels are read: b and c must keep the shared pixels alive by
    // themselves. The offsets still count from the base, so b's (1, 1) is (7, 7).
    EXPECT_EQ(plat::DeleteImage(base), 0);
    EXPECT_EQ(plat::DeleteImage(a), 0);
    EXPECT_EQ(Px(b, 1, 1), Pattern(7, 7));
    EXPECT_EQ(Px(c, 0, 0), Pattern(3, 4));
}

TEST_F(RenderTest, InvalidHandlesAreRejectedEverywhere) {
    const int img = LoadPng("img.png", 4, 4, Pattern);
    ASSERT_GT(img, 0);
    ASSERT_EQ(plat::DeleteImage(img), 0);
    // A handle laid out like a live image handle but of the sound kind.
    const int soundKind = (2 << 28) | 1;
    // A valid target serves as the other argument in the two-image calls, so a refusal can only
    // come from the bad handle.
    const int target = Screen(4, 4, false);
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    // Taken before the loop so that the comparison after it shows that refused draws are not
    // counted.
    const int64_t before = plat::GetStats().drawCalls;
    for (const int bad : {-1, 0, img, soundKind, 12345}) {
        SCOPED_TRACE(bad);
        // The outputs hold 77 going in and must still hold it after the failed call, so callers
        // may keep defaults in them.
        int w = 77, h = 77;
        EXPECT_EQ(plat::GetImageSize(bad, &w, &h), -1);
        EXPECT_EQ(w, 77);
        EXPECT_EQ(h, 77);
        EXPECT_EQ(plat::DrawGraph(0, 0, bad, true), -1);
        EXPECT_EQ(plat::DrawExtendGraph(0, 0, 4, 4, bad, true), -1);
        EXPECT_EQ(plat::DrawRotaGraph(2, 2, 1, 0, bad, true, false), -1);
        EXPECT_EQ(plat::DrawModiGraph(0, 0, 4, 0, 4, 4, 0, 4, bad, true), -1);
        EXPECT_EQ(plat::DrawRectGraph(0, 0, 0, 0, 2, 2, bad, true, false), -1);
        EXPECT_EQ(plat::DrawRectExtendGraph(0, 0, 4, 4, 0, 0, 2, 2, bad, true), -1);
        EXPECT_EQ(plat::DeleteImage(bad), -1);
        EXPECT_EQ(plat::DerivedImage(0, 0, 1, 1, bad), -1);
        EXPECT_EQ(plat::GetDrawScreenGraph(0, 0, 4, 4, bad), -1);
        EXPECT_EQ(plat::FilterGauss(bad, target, 8, 10), -1);
        EXPECT_EQ(plat::FilterHsb(bad, true, 0, 0, 0), -1);
        EXPECT_EQ(plat::BlendDodge(target, bad, 255), -1);
        EXPECT_EQ(plat::BlendReplaceAlpha(bad, target, 255), -1);
        EXPECT_EQ(plat::SetDrawTarget(bad), -1);
        EXPECT_EQ(plat::GetDrawTarget(), target); // unchanged
        uint8_t px[4];
        EXPECT_EQ(plat::ReadPixel(bad, 0, 0, px), -1);
    }
    EXPECT_EQ(plat::GetStats().drawCalls, before);
    // A loaded image is no draw target.
    const int loaded = Own(LoadPng("img.png", 4, 4, Pattern));
    EXPECT_EQ(plat::SetDrawTarget(loaded), -1);
    uint8_t px[4];
    // The handle is valid here but x = 4 is one past the last column of a 4-pixel-wide image.
    EXPECT_EQ(plat::ReadPixel(loaded, 4, 0, px), -1);
    EXPECT_EQ(plat::MakeScreen(0, 10, true), -1);
    EXPECT_EQ(plat::MakeScreen(20000, 10, true), -1);
}

TEST_F(RenderTest, DeletingCurrentTargetFallsBackToBackScreen) {
    const int s = plat::MakeScreen(4, 4, false);
    ASSERT_EQ(plat::SetDrawTarget(s), 0);
    // The screen is deleted while it is still the draw target. Later draws need somewhere valid to
    // go, so the target becomes the back screen and does not keep the dead handle.
    ASSERT_EQ(plat::DeleteImage(s), 0);
    EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
}

TEST_F(RenderTest, LiveImageCountFollowsHandles) {
    // Compared as a difference, since other images may already be live. A derived image counts as
    // one of its own although it shows its parent's pixels, so the two calls add 2.
    const int64_t before = plat::GetStats().liveImages;
    const int a = plat::MakeScreen(4, 4, true);
    const int b = plat::DerivedImage(0, 0, 2, 2, a);
    EXPECT_EQ(plat::GetStats().liveImages, before + 2);
    plat::DeleteImage(a);
    plat::DeleteImage(b);
    EXPECT_EQ(plat::GetStats().liveImages, before);
}

TEST_F(RenderTest, ReloadAfterDeleteSeesChangedFileAndLoadsStayIndependent) {
    testsupport::WriteBytes("p.png", PngBytes(4, 4, [](int, int) { return Rgba{255, 0, 0, 255}; }));
    const int first = plat::LoadImage("p.png");
    ASSERT_GT(first, 0);
    const int second = Own(plat::LoadImage("p.png"));
    ASSERT_GT(second, 0);
    // Writes into the first load while the second is still held: the second must stay red, and so
    // must a third load made after the first is deleted.
    ASSERT_EQ(plat::FilterHsb(first, true, 120, 0, 0), 0);
    EXPECT_EQ(Px(second, 0, 0), (Rgba{255, 0, 0, 255}));
    plat::DeleteImage(first);
    const int third = Own(plat::LoadImage("p.png"));
    EXPECT_EQ(Px(third, 0, 0), (Rgba{255, 0, 0, 255})); // the filtered copy is never reused
    plat::DeleteImage(second);
    plat::DeleteImage(third);

    // Same name, new content on disk.
    testsupport::WriteBytes("p.png", PngBytes(6, 6, [](int, int) { return Rgba{0, 0, 255, 255}; }));
    // Moves the time on by five seconds, so the change shows even where the rewrite falls within
    // the file system's time resolution.
    std::filesystem::last_write_time("p.png", std::filesystem::last_write_time("p.png") + std::chrono::seconds(5));
    const int fourth = Own(plat::LoadImage("p.png"));
    EXPECT_EQ(Px(fourth, 0, 0), (Rgba{0, 0, 255, 255}));

    // Replaced by a file of the same size and modification time (as a copy or an unpacked archive that keeps the
    // original's time leaves it) while a load of the old one is still held.
    const std::string green = PngBytes(6, 6, [](int, int) { return Rgba{0, 255, 0, 255}; });
    // A precondition for the next step: the size has to match, or a size check alone would notice
    // the swap.
    ASSERT_EQ(green.size(), std::filesystem::file_size("p.png"));
    testsupport::WriteBytes("p.new", green);
    std::filesystem::last_write_time("p.new", std::filesystem::last_write_time("p.png"));
    // The rename puts a different file under the old name with equal size and time. Recognising a
    // file by path, size and time alone would hand out the blue pixels again, as the fourth load
    // still holds them.
    std::filesystem::rename("p.new", "p.png");
    const int fifth = Own(plat::LoadImage("p.png"));
    EXPECT_EQ(Px(fifth, 0, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Px(fourth, 0, 0), (Rgba{0, 0, 255, 255}));
}

// Loads of one file draw from one texture; every way of writing into a loaded image first gives the writer's load
// (with its derived images) a texture of its own, so the other loads still show the file.
TEST_F(RenderTest, LoadsOfOneFileShareATextureUntilOneOfThemIsWritten) {
    const Rgba file{200, 60, 30, 255};
    testsupport::WriteBytes("shared.png", PngBytes(8, 8, [&](int, int) { return file; }));
    const int mask = Own(LoadSolid("mask.png", Rgba{255, 255, 255, 0}, 8, 8));
    const int capture = Screen(8, 8, true);
    const int cpu = plat::MakeCpuImage(8, 8);
    ASSERT_EQ(plat::FillCpuImage(cpu, 10, 20, 30, 255), 0);
    // Each writer must really alter the pixel at (2, 2), or the inequality check below fails. The
    // sources are therefore chosen to differ from the file's colour: a grey screen, a mask with
    // alpha 0, a blue back screen and a dark CPU image.
    const std::pair<const char*, std::function<void(int)>> writers[] = {
        {"hsb", [](int im) { plat::FilterHsb(im, true, 120, 0, 0); }},
        {"dodge base", [capture](int im) { plat::BlendDodge(im, capture, 255); }},
        {"alpha", [mask](int im) { plat::BlendReplaceAlpha(im, mask, 255); }},
        {"gauss", [capture](int im) { plat::FilterGauss(capture, im, 32, 100); }},
        {"capture", [](int im) { plat::GetDrawScreenGraph(0, 0, 8, 8, im); }},
        {"upload", [cpu](int im) { plat::UploadCpuImage(cpu, im); }},
    };
    ASSERT_EQ(plat::SetDrawTarget(capture), 0);
    Fill(0, 0, 8, 8, Rgba{90, 90, 90, 255});
    // The back screen is left as the draw target for the loop, so the capture writer copies blue
    // from it and not the grey of the other screen.
    plat::SetDrawTarget(plat::kBackScreen);
    Fill(0, 0, 8, 8, Rgba{0, 0, 255, 255});
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        const int first = plat::LoadImage("shared.png");
        int cells[4] = {};
        ASSERT_EQ(plat::LoadDivImage("shared.png", 4, 2, 2, 4, 4, cells), 0);
        const int second = plat::LoadImage("shared.png");
        const int part = plat::DerivedImage(2, 2, 4, 4, second);
        EXPECT_TRUE(d::ImagesShareTexture(first, second));
        EXPECT_TRUE(d::ImagesShareTexture(first, cells[3]));
        if (!plat::IsNoRaster()) {
            EXPECT_EQ(Px(first, 0, 0), file);
        } // decoded while shared
        // Only the second load is written. Its derived image has to move to the new texture with
        // it, while the first load and the cells stay on the old one.
        write(second);
        EXPECT_FALSE(d::ImagesShareTexture(first, second));
        EXPECT_TRUE(d::ImagesShareTexture(second, part)) << "a derived image follows its load";
        EXPECT_TRUE(d::ImagesShareTexture(first, cells[0])) << "the untouched loads keep sharing";
        if (!plat::IsNoRaster()) {
            EXPECT_EQ(Px(first, 5, 5), file);
            // Cell 3 is the lower right 4 x 4 block, so its (1, 1) is the file's (5, 5).
            EXPECT_EQ(Px(cells[3], 1, 1), file);
            EXPECT_NE(Px(second, 2, 2), file);
            EXPECT_EQ(Px(part, 0, 0), Px(second, 2, 2));
        }
        // Deletes all the loads before the next writer's round, so that round starts with new
        // loads of the unchanged file.
        for (int h : {first, second, part, cells[0], cells[1], cells[2], cells[3]})
            plat::DeleteImage(h);
    }
    plat::DeleteCpuImage(cpu);
}

// Once a scene has begun, the first large texture it makes storage for has the large surfaces and pictures the new
// scene has not used give theirs back (long before the idle rule would); what the new scene used keeps its storage,
// and what was given back comes back with its pixels. Without a new scene they stay.
TEST_F(RenderTest, ANewSceneHasWhatItLeftUnusedGiveItsStorageBack) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    // The run without a new scene is the control: everything else is the same, so a difference in
    // storage comes from BeginScene alone.
    for (const bool newScene : {false, true}) {
        SCOPED_TRACE(newScene ? "new scene" : "same scene");
        const int left = plat::MakeScreen(512, 512, true), used = plat::MakeScreen(512, 512, false);
        const int large = plat::MakeScreen(1024, 1024, true);
        // Three different channel formulas make misplaced rows or swapped channels visible when
        // the pixels return: (300, 5) gives 44, 5, 41.
        const int picture = LoadPng("left.png", 512, 512, [](int x, int y) {
            return Rgba{x & 255, y & 255, (x ^ y) & 255, 255};
        });
        for (const int s : {left, used}) {
            ASSERT_EQ(plat::SetDrawTarget(s), 0);
            plat::DrawCircle(256, 256, 200, plat::GetColour(20, 180, 255), true);
        }
        plat::SetDrawTarget(plat::kBackScreen);
        plat::DrawGraph(0, 0, picture, false);
        plat::DrawGraph(0, 0, used, false);
        std::vector<uint8_t> leftBefore, pictureBefore;
        // Read before the scene begins, so that these reads do not count as use within the new
        // scene.
        ASSERT_TRUE(d::ReadImagePixels(left, &leftBefore));
        ASSERT_TRUE(d::ReadImagePixels(picture, &pictureBefore));
        plat::ScreenFlip();
        if (newScene) plat::BeginScene();
        plat::ScreenFlip();
        // Drawing this one after the scene began is what marks it as used; the other screen and
        // the picture are left alone from here until the check.
        plat::DrawGraph(0, 0, used, false);
        ASSERT_EQ(plat::SetDrawTarget(large), 0);
        // The first draw into the 1024 x 1024 screen makes its storage, and that is the moment
        // when unused surfaces are asked to give theirs back.
        plat::DrawBox(0, 0, 10, 10, plat::GetColour(255, 0, 0), true);
        plat::SetDrawTarget(plat::kBackScreen);
        // Storage is checked before the pixels are read again, because reading an image that gave
        // its storage back restores it and would hide the release.
        EXPECT_EQ(d::ImageHasStorage(left), !newScene);
        EXPECT_EQ(d::ImageHasStorage(picture), !newScene);
        EXPECT_TRUE(d::ImageHasStorage(used));
        std::vector<uint8_t> leftAfter, pictureAfter;
        ASSERT_TRUE(d::ReadImagePixels(left, &leftAfter));
        ASSERT_TRUE(d::ReadImagePixels(picture, &pictureAfter));
        EXPECT_EQ(leftBefore, leftAfter);
        EXPECT_EQ(pictureBefore, pictureAfter);
        for (int h : {left, used, large, picture})
            plat::DeleteImage(h);
    }
}

} // namespace
} // namespace rendertest
