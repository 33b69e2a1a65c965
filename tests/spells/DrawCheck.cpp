#include "tests/spells/DrawCheck.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "spells/SpellRegistry.h"
#include "tools/headless/SpellViewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

namespace drawcheck {
namespace {

// An image slot's draws bunch at the corner on a frame when at least kBunchMin of them are drawn and two thirds have
// their centre within kCorner pixels of it: a position in hundredths of a pixel divided twice lands there.
constexpr int kBunchMin = 3;
constexpr double kCorner = 24;
// A draw is far outside when its whole box lies more than kFar pixels beyond the screen's edges: farther than fast
// sparks fly or than the figures some animations raise from far below the screen, nearer than a position in pixels
// multiplied by 100. A run of kOffRun frames on which most images are drawn there is flagged.
constexpr double kFar = 48000;
constexpr int kOffRun = 20;
// Frames played before an id that has not finished counts as never done.
constexpr int kFrameBudget = 3000;
constexpr int kScreenW = 1920, kScreenH = 1080;

struct Box {
    double x1, y1, x2, y2;
};

// The screen box an image draw of the log covers; false for other entries.
bool DrawBox(const plat::DrawLogEntry& e, Box* box) {
    const std::vector<int>& v = e.ints;
    int w = 0, h = 0;
    const std::string_view op = e.op;
    auto span = [&](double x1, double y1, double x2, double y2) {
        *box = Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        return true;
    };
    if (op == "DrawModiGraph" && v.size() >= 8) {
        const double xs[4] = {double(v[0]), double(v[2]), double(v[4]), double(v[6])};
        const double ys[4] = {double(v[1]), double(v[3]), double(v[5]), double(v[7])};
        return span(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                    *std::max_element(ys, ys + 4));
    }
    if ((op == "DrawExtendGraph" || op == "DrawRectExtendGraph") && v.size() >= 4) return span(v[0], v[1], v[2], v[3]);
    if (op == "DrawRectGraph" && v.size() >= 6) return span(v[0], v[1], double(v[0]) + v[4], double(v[1]) + v[5]);
    if (plat::GetImageSize(e.image, &w, &h) != 0) return false;
    if (op == "DrawGraph" && v.size() >= 2) return span(v[0], v[1], double(v[0]) + w, double(v[1]) + h);
    if (op == "DrawRotaGraph" && v.size() >= 2 && !e.reals.empty()) {
        const double r = std::abs(e.reals[0]) * std::hypot(w, h) / 2;
        return span(v[0] - r, v[1] - r, v[0] + r, v[1] + r);
    }
    return false;
}

bool IsImageDraw(std::string_view op) {
    return op == "DrawGraph" || op == "DrawExtendGraph" || op == "DrawRotaGraph" || op == "DrawModiGraph" ||
           op == "DrawRectGraph" || op == "DrawRectExtendGraph";
}

// Whether what the entry draws can show: blending at a strength of 0 or less leaves the screen as it was.
bool Shows(const plat::DrawLogEntry& e) {
    return e.blendMode == plat::kBlendNone || e.blendParam > 0;
}

// How many times one image was drawn on a frame, and how many of those at the screen's corner.
struct Bunch {
    int draws = 0, atCorner = 0;
};

// "images[k]" for a handle the spell holds in slot k, else "image <handle>".
std::string SlotName(const CSpell* spell, int image) {
    for (int slot = 0; spell && slot < SPELL_IMAGE_COUNT; ++slot)
        if (spell->images[slot] == image) return "images[" + std::to_string(slot) + "]";
    return "image " + std::to_string(image);
}

// FNV-1a over the bytes of what an id does, in the order it does it.
class Digest {
public:
    template <typename T> void Add(const T& v) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i)
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    template <typename T> void AddAll(const std::vector<T>& values) {
        Add(values.size());
        for (const T& v : values)
            Add(v);
    }
    void Add(std::string_view text) {
        Add(text.size());
        for (char c : text)
            Add(c);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// A handle as the spell slot that holds it, else as the order in which the id first used it: handle numbers depend
// on everything loaded before in the process. Handles are the ints from 1 << 28 up, so an int argument that large
// (a handle passed to a filter, or a saturated number, the same in every run) is keyed the same way.
constexpr int kFirstHandle = 1 << 28;
class ImageKeys {
public:
    void Clear() { seen_.clear(); }
    int64_t Of(const CSpell* spell, int image) {
        if (image < kFirstHandle) return image;
        for (int slot = 0; spell && slot < SPELL_IMAGE_COUNT; ++slot)
            if (spell->images[slot] == image) return -1 - slot;
        return seen_.emplace(image, static_cast<int64_t>(seen_.size()) + 1000000).first->second;
    }

private:
    std::map<int, int64_t> seen_;
};

void AddEntry(Digest& d, ImageKeys& keys, const CSpell* spell, const plat::DrawLogEntry& e) {
    d.Add(std::string_view(e.op));
    d.Add(keys.Of(spell, e.target));
    d.Add(keys.Of(spell, e.image));
    for (int v : {e.blendMode, e.blendParam, e.r, e.g, e.b})
        d.Add(v);
    d.Add(e.ints.size());
    for (int v : e.ints)
        d.Add(keys.Of(spell, v));
    d.AddAll(e.reals);
    d.Add(e.text.size());
    for (char16_t c : e.text)
        d.Add(c);
}

// Random draws recorded per id: more than any animation makes in its whole run.
constexpr size_t kRandLogCapacity = size_t{1} << 22;

std::string Frame(int frame) {
    return "frame " + std::to_string(frame) + ": ";
}

// Stands in for the image slots of one spell that hold no image, so that drawing one shows in the draw log.
class SlotStandIns {
public:
    explicit SlotStandIns(int base) : base_(base) {}

    // Every empty slot (0: never loaded; -1: its load failed) gets a stand-in of its own.
    void Fill(CSpell& spell, bool failedOnly) {
        for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot) {
            const int h = spell.images[slot];
            if (h == -1 || (h == 0 && !failedOnly)) {
                const int standIn = plat::DerivedImage(0, 0, 8, 8, base_);
                if (standIn <= 0) continue;
                spell.images[slot] = standIn; // the spell releases it with its other handles
                standIns_[standIn] = {slot, h == -1};
            }
        }
    }
    // The slot a handle stands in for, or null.
    const std::pair<int, bool>* Find(int handle) const {
        const auto it = standIns_.find(handle);
        return it == standIns_.end() ? nullptr : &it->second;
    }
    void Clear() { standIns_.clear(); }

private:
    int base_;
    std::map<int, std::pair<int, bool>> standIns_; // handle -> slot, whether its load failed
};

// The ranges of records the spell being checked walked and searched, as ints of the work area, by record width.
std::map<int, std::set<std::pair<int, int>>> g_rangesByWidth;

void WatchRange(int first, int end, int width) {
    if (first < end) g_rangesByWidth[width].insert({first * width, end * width});
}

// Two ranges of records of different widths that share ints, where a pass over one takes the other's ints for records
// of its own: the first such pair, or "" when there is none.
std::string SharedInts() {
    for (auto a = g_rangesByWidth.begin(); a != g_rangesByWidth.end(); ++a)
        for (auto b = std::next(a); b != g_rangesByWidth.end(); ++b)
            for (const auto& [first, end] : a->second)
                for (const auto& [otherFirst, otherEnd] : b->second)
                    if (first < otherEnd && otherFirst < end)
                        return "records of " + std::to_string(a->first) + " ints over ints [" + std::to_string(first) +
                               ", " + std::to_string(end) + ") and of " + std::to_string(b->first) + " ints over [" +
                               std::to_string(otherFirst) + ", " + std::to_string(otherEnd) + ")";
    return "";
}

Report CheckOne(headless::SpellViewer& viewer, SlotStandIns& standIns, int id) {
    Report report;
    report.id = id;
    standIns.Clear();
    plat::SeedRand(static_cast<uint32_t>(id));
    plat::ArmRandLog(kRandLogCapacity);
    g_rangesByWidth.clear();
    spellarea::g_rangeWatch = WatchRange;
    viewer.Restart(id);
    Digest digest;
    ImageKeys keys;
    size_t randSeen = 0;
    unsigned seen = 0;
    auto flag = [&](Fault fault, std::string detail) {
        if (seen & fault) return;
        seen |= fault;
        report.findings.push_back({fault, std::move(detail)});
    };
    int originFrames = 0, offRun = 0;
    std::map<int, Bunch> bunches;        // by image handle, for one frame
    std::map<int, std::string> unloaded; // slot drawn without an image -> when first
    std::string originFirst, offFirst;
    for (int n = 1; n <= kFrameBudget; ++n) {
        plat::ClearDrawLog();
        viewer.Draw(n);
        const headless::SpellViewer::SpellFrame& f = viewer.LastSpellFrame();
        CSpell* spell = viewer.CurrentSpell();
        const std::vector<plat::DrawLogEntry>& log = plat::GetDrawLog();
        for (const plat::DrawLogEntry& e : log)
            AddEntry(digest, keys, spell, e);
        const std::vector<plat::RandDraw>& draws = plat::GetRandLog();
        for (; randSeen < draws.size(); ++randSeen)
            digest.Add(draws[randSeen]);
        for (int v : {f.frame, f.result, f.endFrame})
            digest.Add(v);
        int images = 0, farOut = 0;
        double farthest = 0;
        bunches.clear();
        for (size_t i = f.logBegin; i < f.logEnd && i < log.size(); ++i) {
            const plat::DrawLogEntry& e = log[i];
            if (!IsImageDraw(e.op)) continue;
            if (const auto* standIn = standIns.Find(e.image))
                unloaded.emplace(standIn->first, "images[" + std::to_string(standIn->first) + "] from frame " +
                                                     std::to_string(f.frame) +
                                                     (standIn->second ? " (its load failed)" : " (never loaded)"));
            Box b;
            if (e.target != plat::kBackScreen || !Shows(e) || !DrawBox(e, &b)) continue;
            ++images;
            const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
            Bunch& bunch = bunches[e.image];
            ++bunch.draws;
            if (std::abs(cx) <= kCorner && std::abs(cy) <= kCorner) ++bunch.atCorner;
            const double beyond =
                std::max({-kFar - b.x2, b.x1 - kScreenW - kFar, -kFar - b.y2, b.y1 - kScreenH - kFar});
            if (beyond > 0) ++farOut;
            farthest = std::max(farthest, beyond + kFar);
        }
        bool bunched = false;
        for (const auto& [image, bunch] : bunches) {
            if (bunch.draws < kBunchMin || bunch.atCorner * 3 < bunch.draws * 2) continue;
            if (!bunched && originFrames == 0)
                originFirst = Frame(f.frame) + std::to_string(bunch.atCorner) + " of " + std::to_string(bunch.draws) +
                              " draws of " + SlotName(spell, image) + " centred within " +
                              std::to_string(int(kCorner)) + " px of (0, 0)";
            bunched = true;
        }
        originFrames += bunched ? 1 : 0;
        if (images > 0 && farOut * 2 >= images) {
            if (offRun++ == 0)
                offFirst = Frame(f.frame) + std::to_string(farOut) + " of " + std::to_string(images) +
                           " images drawn far outside the screen (up to " + std::to_string(int64_t(farthest)) +
                           " px beyond its edges)";
            if (offRun == kOffRun) flag(kOffScreen, offFirst + ", for " + std::to_string(kOffRun) + " frames on");
        } else {
            offRun = 0;
        }
        if (f.frame == 1 && spell) standIns.Fill(*spell, true);
        if (f.result != ANIMATE_DONE && f.frame >= f.endFrame)
            flag(kPastEnd, Frame(f.frame) + "result " + std::to_string(f.result) + " at or after end frame " +
                               std::to_string(f.endFrame));
        if (f.result == ANIMATE_DONE) {
            report.doneFrame = f.frame;
            break;
        }
    }
    spellarea::g_rangeWatch = nullptr;
    if (const std::string shared = SharedInts(); !shared.empty()) flag(kOverlap, shared);
    digest.Add(plat::RandDrawCount());
    plat::DisarmRandLog();
    report.digest = digest.Value();
    if (!unloaded.empty()) {
        std::string detail;
        for (const auto& [slot, first] : unloaded) {
            detail += (detail.empty() ? "" : ", ") + first;
            report.unloadedSlots.push_back(slot);
        }
        flag(kUnloaded, detail + " drawn");
    }
    if (originFrames > 0) flag(kOrigin, originFirst + " (" + std::to_string(originFrames) + " such frames)");
    if (report.doneFrame == 0) flag(kPastEnd, "not done after " + std::to_string(kFrameBudget) + " frames");
    return report;
}

} // namespace

unsigned Report::Faults() const {
    unsigned faults = 0;
    for (const Finding& f : findings)
        faults |= f.fault;
    return faults;
}

std::string Report::Describe() const {
    static const std::pair<Fault, const char*> kNames[] = {{kOrigin, "origin"},
                                                           {kUnloaded, "unloaded"},
                                                           {kOffScreen, "off-screen"},
                                                           {kPastEnd, "past-end"},
                                                           {kOverlap, "overlap"}};
    std::string text = "spell " + std::to_string(id);
    for (const Finding& f : findings)
        for (const auto& [fault, name] : kNames)
            if (f.fault == fault) text += std::string("\n  ") + name + ": " + f.detail;
    return text;
}

std::vector<int> CheckedIds() {
    std::vector<int> ids;
    for (int id = 0; id < SPELL_ID_COUNT; ++id)
        if (HasOwnSpellClass(id)) ids.push_back(id);
    return ids;
}

std::vector<Report> CheckSpells(const std::vector<int>& ids) {
    std::vector<Report> reports;
    if (ids.empty()) return reports;
    plat::EnableDrawLog(true);
    const int base = plat::MakeScreen(8, 8, true);
    {
        SlotStandIns standIns(base);
        headless::SpellViewer viewer(ids.front());
        viewer.Load();
        viewer.SetOnStart([&standIns](CSpell& spell) { standIns.Fill(spell, false); });
        for (int id : ids) {
            const auto start = std::chrono::steady_clock::now();
            reports.push_back(CheckOne(viewer, standIns, id));
            reports.back().milliseconds = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    plat::DeleteImage(base);
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    return reports;
}

} // namespace drawcheck
