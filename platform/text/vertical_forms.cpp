// The vertical forms of a face: the glyphs its substitution table draws in place of others in a column of Japanese
// text (single substitutions of the 'vert' feature, plain or inside extension lookups). The table is outside input:
// a read past its end, a count past its array or an offset out of place leaves the face without vertical forms.
#include "platform/text/font_probe.h"
#include "platform/text/text_internal.h"

#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <initializer_list>

namespace plat {
namespace detail::text {
namespace {

constexpr uint32_t Tag(const char (&s)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 8 | static_cast<uint32_t>(static_cast<uint8_t>(s[3]));
}

// Real fonts substitute a few hundred glyphs; a table that makes us visit or compose more entries than this is
// refused, so that coverage ranges, subtables and lookups repeated by a hostile file cannot stall loading.
constexpr size_t kMaxSteps = size_t{1} << 20;
// The largest substitution table loaded; the big collections' run to a few hundred kilobytes.
constexpr FT_ULong kMaxTableBytes = FT_ULong{16} << 20;

using Map = std::vector<std::pair<uint16_t, uint16_t>>;

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

    bool Bad() const { return bad_; }
    void Fail() { bad_ = true; }

    uint16_t U16(size_t at) {
        if (!Have(at, 2)) return 0;
        return static_cast<uint16_t>(data_[at] << 8 | data_[at + 1]);
    }
    uint32_t U32(size_t at) {
        if (!Have(at, 4)) return 0;
        return static_cast<uint32_t>(data_[at]) << 24 | static_cast<uint32_t>(data_[at + 1]) << 16 |
               static_cast<uint32_t>(data_[at + 2]) << 8 | data_[at + 3];
    }
    // Counts a step of work; false once the table has asked for too many, or is damaged.
    bool Step() { return Steps(1); }
    bool Steps(size_t n) {
        steps_ += n;
        if (steps_ > kMaxSteps) bad_ = true;
        return !bad_;
    }

private:
    bool Have(size_t at, size_t n) {
        if (bad_ || at > size_ || size_ - at < n) bad_ = true;
        return !bad_;
    }

    const uint8_t* data_;
    size_t size_;
    size_t steps_ = 0;
    bool bad_ = false;
};

// The language system the game's text is set in: Japanese, else the script's default, in the first of the kana,
// ideograph and default scripts that the table lists. 0 when none is there.
size_t FindLangSys(Reader& r, size_t scriptList) {
    const uint16_t scripts = r.U16(scriptList);
    for (const uint32_t wanted : {Tag("kana"), Tag("hani"), Tag("DFLT")}) {
        for (uint16_t i = 0; i < scripts && r.Step(); ++i) {
            const size_t record = scriptList + 2 + size_t{6} * i;
            if (r.U32(record) != wanted) continue;
            const size_t script = scriptList + r.U16(record + 4);
            const uint16_t langs = r.U16(script + 2);
            for (uint16_t j = 0; j < langs && r.Step(); ++j) {
                const size_t lang = script + 4 + size_t{6} * j;
                if (r.U32(lang) == Tag("JAN ")) return script + r.U16(lang + 4);
            }
            if (const uint16_t fallback = r.U16(script)) return script + fallback;
        }
    }
    return 0;
}

// Appends the lookups of the language system's 'vert' features.
void VerticalLookups(Reader& r, size_t langSys, size_t featureList, std::vector<uint16_t>* lookups) {
    const uint16_t features = r.U16(featureList);
    auto take = [&](uint16_t index) {
        if (index >= features) return r.Fail();
        const size_t record = featureList + 2 + size_t{6} * index;
        if (r.U32(record) != Tag("vert")) return;
        const size_t feature = featureList + r.U16(record + 4);
        const uint16_t count = r.U16(feature + 2);
        for (uint16_t k = 0; k < count && r.Step(); ++k)
            lookups->push_back(r.U16(feature + 4 + size_t{2} * k));
    };
    if (const uint16_t required = r.U16(langSys + 2); required != 0xFFFF) take(required);
    const uint16_t count = r.U16(langSys + 4);
    for (uint16_t i = 0; i < count && r.Step(); ++i)
        take(r.U16(langSys + 6 + size_t{2} * i));
}

// Appends what a single substitution subtable maps, in the order of its coverage.
void ReadSingle(Reader& r, size_t subtable, Map* out) {
    const uint16_t format = r.U16(subtable);
    if (format != 1 && format != 2) return r.Fail();
    const size_t coverage = subtable + r.U16(subtable + 2);
    // Format 1 adds a delta to the glyph; format 2 holds an array of substitutes, one per covered glyph.
    const uint16_t deltaOrCount = r.U16(subtable + 4);
    auto map = [&](uint32_t index, uint16_t glyph) {
        if (format == 1) {
            out->emplace_back(glyph, static_cast<uint16_t>(glyph + deltaOrCount));
        } else {
            if (index >= deltaOrCount) return r.Fail();
            out->emplace_back(glyph, r.U16(subtable + 6 + size_t{2} * index));
        }
    };
    const uint16_t coverageFormat = r.U16(coverage);
    const uint16_t count = r.U16(coverage + 2);
    if (coverageFormat == 1) {
        for (uint16_t i = 0; i < count && r.Step(); ++i)
            map(i, r.U16(coverage + 4 + size_t{2} * i));
    } else if (coverageFormat == 2) {
        for (uint16_t i = 0; i < count && r.Step(); ++i) {
            const size_t range = coverage + 4 + size_t{6} * i;
            const uint16_t first = r.U16(range), last = r.U16(range + 2), start = r.U16(range + 4);
            if (first > last) return r.Fail();
            for (uint32_t g = first; g <= last && r.Step(); ++g)
                map(start + (g - first), static_cast<uint16_t>(g));
        }
    } else {
        r.Fail();
    }
}

// What one lookup maps, sorted by glyph; of two subtables covering a glyph the first applies.
Map ReadLookup(Reader& r, size_t lookupList, uint16_t index) {
    Map entries;
    if (index >= r.U16(lookupList)) {
        r.Fail();
        return entries;
    }
    const size_t lookup = lookupList + r.U16(lookupList + 2 + size_t{2} * index);
    const uint16_t type = r.U16(lookup);
    // A lookup of another kind substitutes nothing a column draws one glyph for.
    if (type != 1 && type != 7) return entries;
    const uint16_t subtables = r.U16(lookup + 4);
    for (uint16_t s = 0; s < subtables && r.Step(); ++s) {
        size_t subtable = lookup + r.U16(lookup + 6 + size_t{2} * s);
        if (type == 7) {
            if (r.U16(subtable) != 1) {
                r.Fail();
                break;
            }
            const uint16_t inner = r.U16(subtable + 2);
            subtable += r.U32(subtable + 4);
            if (inner == 7) {
                r.Fail();
                break;
            }
            if (inner != 1) continue;
        }
        ReadSingle(r, subtable, &entries);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entries.erase(
        std::unique(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        entries.end());
    return entries;
}

const std::pair<uint16_t, uint16_t>* Find(const Map& map, uint16_t glyph) {
    const auto it = std::lower_bound(map.begin(), map.end(), glyph,
                                     [](const std::pair<uint16_t, uint16_t>& e, uint16_t g) { return e.first < g; });
    return it != map.end() && it->first == glyph ? &*it : nullptr;
}

// The lookups apply one after another, each to what the ones before made: the result maps each glyph straight to
// its final form.
Map Compose(const Map& before, const Map& lookup) {
    Map out;
    out.reserve(before.size() + lookup.size());
    for (const auto& [from, to] : before) {
        const auto* next = Find(lookup, to);
        out.emplace_back(from, next ? next->second : to);
    }
    for (const auto& e : lookup)
        if (!Find(before, e.first)) out.push_back(e);
    std::sort(out.begin(), out.end());
    std::erase_if(out, [](const auto& e) { return e.first == e.second; });
    return out;
}

} // namespace

FT_UInt VerticalForms::Of(FT_UInt glyph) const {
    if (glyph > 0xFFFF) return glyph;
    const auto* e = Find(map, static_cast<uint16_t>(glyph));
    return e ? e->second : glyph;
}

VerticalForms ReadVerticalForms(const uint8_t* table, size_t size, long glyphCount) {
    Reader r(table, size);
    if (r.U16(0) != 1 || r.U16(4) == 0 || r.U16(6) == 0 || r.U16(8) == 0) return {};
    const size_t langSys = FindLangSys(r, r.U16(4));
    if (r.Bad() || langSys == 0) return {};
    std::vector<uint16_t> lookups;
    VerticalLookups(r, langSys, r.U16(6), &lookups);
    if (r.Bad()) return {};
    std::sort(lookups.begin(), lookups.end());
    lookups.erase(std::unique(lookups.begin(), lookups.end()), lookups.end());
    const size_t lookupList = r.U16(8);
    Map map;
    for (const uint16_t index : lookups) {
        const Map entries = ReadLookup(r, lookupList, index);
        // Composing walks both maps: many lookups after a large one are as much work as one huge lookup.
        if (r.Bad() || !r.Steps(map.size() + entries.size())) return {};
        map = Compose(map, entries);
    }
    // A substitute the face does not have would draw nothing, or its missing glyph box.
    for (const auto& e : map)
        if (e.second >= glyphCount) return {};
    VerticalForms forms;
    forms.map = std::move(map);
    return forms;
}

VerticalForms LoadVerticalForms(FT_Face face) {
    FT_ULong length = 0;
    if (!face || !FT_IS_SFNT(face) || FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) != 0 || length == 0 ||
        length > kMaxTableBytes)
        return {};
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, table.data(), &length) != 0) return {};
    return ReadVerticalForms(table.data(), table.size(), face->num_glyphs);
}

} // namespace detail::text

namespace detail {

int ProbeVerticalForm(const uint8_t* table, size_t size, int glyphCount, int glyph) {
    const text::VerticalForms forms = text::ReadVerticalForms(table, size, glyphCount);
    return glyph < 0 ? glyph : static_cast<int>(forms.Of(static_cast<FT_UInt>(glyph)));
}

} // namespace detail
} // namespace plat
