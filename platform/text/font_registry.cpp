// Font files registered by path, face lookup by name, and the system fallback through fontconfig.
#include "platform/internal/state.h"
#include "platform/plat.h"
#include "platform/text/font_probe.h"
#include "platform/text/text_internal.h"

#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace detail::text {

FontBytes::~FontBytes() {
    if (fd >= 0) ::close(fd);
}

namespace {

// Large CJK fonts run to 20 MB and more.
constexpr size_t kMaxFontFileBytes = size_t{64} << 20;
// A collection claiming more faces than this is broken or hostile.
constexpr long kMaxFacesPerFile = 64;

// A face of a registered file is opened when first asked for: a collection's faces each hold a megabyte or so of
// FreeType's tables, and a game draws with one or two of them.
struct RegisteredFace {
    std::shared_ptr<const FontBytes> bytes;
    long index = 0;
    FaceRef source;
    std::vector<std::u16string> names; // lower case
};

struct RegisteredFile {
    std::string path;
    std::u16string stem; // lower case
    std::vector<RegisteredFace> faces;
};

struct FallbackFace {
    std::string file;
    int index = 0;
    FaceRef source;
};

struct Registry {
    FT_Library library = nullptr;
    std::vector<RegisteredFile> files; // oldest first
    bool fontconfigTried = false;
    FcConfig* fontconfig = nullptr;
    std::vector<FallbackFace> fallbacks;
};

Registry& R() {
    // Never destroyed: Shutdown may run from an exit handler after function statics are gone.
    static auto* registry = new Registry;
    return *registry;
}

char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::u16string Lower(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out)
        c = LowerAscii(c);
    return out;
}

// Decodes a name-table record we can read (Unicode and Windows records are UTF-16BE; Mac Roman is taken as
// Latin-1, which is exact for the ASCII names that matter). Empty when the encoding is another one.
std::u16string DecodeSfntName(const FT_SfntName& n) {
    std::u16string out;
    if (n.platform_id == TT_PLATFORM_APPLE_UNICODE || n.platform_id == TT_PLATFORM_MICROSOFT) {
        for (FT_UInt i = 0; i + 1 < n.string_len; i += 2)
            out.push_back(static_cast<char16_t>((n.string[i] << 8) | n.string[i + 1]));
    } else if (n.platform_id == TT_PLATFORM_MACINTOSH && n.encoding_id == TT_MAC_ID_ROMAN) {
        for (FT_UInt i = 0; i < n.string_len; ++i)
            out.push_back(static_cast<char16_t>(n.string[i]));
    }
    return out;
}

std::vector<std::u16string> FaceNames(FT_Face face) {
    std::vector<std::u16string> names;
    auto add = [&names](std::u16string name) {
        if (name.empty()) return;
        name = Lower(name);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    };
    if (face->family_name) {
        add(Utf8ToUtf16(face->family_name));
        if (face->style_name) add(Utf8ToUtf16(std::string(face->family_name) + " " + face->style_name));
    }
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count && i < 1024; ++i) {
        FT_SfntName n;
        if (FT_Get_Sfnt_Name(face, i, &n) != 0) continue;
        if (n.name_id == TT_NAME_ID_FONT_FAMILY || n.name_id == TT_NAME_ID_FULL_NAME ||
            n.name_id == TT_NAME_ID_TYPOGRAPHIC_FAMILY || n.name_id == TT_NAME_ID_WWS_FAMILY)
            add(DecodeSfntName(n));
    }
    return names;
}

// A face we can draw with: outlines, a character map, and a glyph that loads.
bool Usable(FT_Face face) {
    if (!FT_IS_SCALABLE(face)) return false;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && !face->charmap) return false;
    if (FT_Set_Pixel_Sizes(face, 0, 16) != 0) return false;
    FT_UInt index = FT_Get_Char_Index(face, 'A');
    if (index == 0) FT_Get_First_Char(face, &index);
    return FT_Load_Glyph(face, index, kLoadFlags) == 0;
}

// FreeType's stream read: a count of 0 is a seek, answered 0 when the offset lies within the file.
unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    const auto* bytes = static_cast<const FontBytes*>(stream->descriptor.pointer);
    if (count == 0) return offset <= bytes->size ? 0 : 1;
    unsigned long done = 0;
    while (done < count && offset + done < bytes->size) {
        const ssize_t n = ::pread(bytes->fd, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

// A new source holding face `index` of the bytes (and the bytes alive); null when FreeType refuses it.
FaceRef NewFace(FT_Library library, const std::shared_ptr<const FontBytes>& bytes, long index) {
    if (!library || !bytes) return nullptr;
    auto source = std::make_shared<FaceSource>();
    source->bytes = bytes;
    FT_Open_Args args{};
    if (bytes->fd >= 0) {
        source->stream.size = static_cast<unsigned long>(bytes->size);
        source->stream.descriptor.pointer = const_cast<FontBytes*>(bytes.get());
        source->stream.read = ReadFontFile;
        args.flags = FT_OPEN_STREAM;
        args.stream = &source->stream;
    } else {
        args.flags = FT_OPEN_MEMORY;
        args.memory_base = bytes->data;
        args.memory_size = static_cast<FT_Long>(bytes->size);
    }
    if (FT_Open_Face(library, &args, index, &source->face) != 0) {
        source->face = nullptr;
        return nullptr;
    }
    return source;
}

FaceRef OpenFace(FT_Library library, const std::shared_ptr<const FontBytes>& bytes, long index) {
    FaceRef source = NewFace(library, bytes, index);
    if (!source || !Usable(source->face)) return nullptr;
    source->vertical = LoadVerticalForms(source->face);
    return source;
}

// The face of a registered file, opened on first use.
FaceRef SourceOf(RegisteredFace& face) {
    if (!face.source && face.bytes) face.source = OpenFace(R().library, face.bytes, face.index);
    return face.source;
}

// Hands every usable face of a font file or collection to `visit` in turn, open only while it is handed over unless
// the visitor keeps it: a collection's faces each hold megabytes of FreeType's tables.
template <class Visit>
bool VisitFaces(FT_Library library, const std::shared_ptr<const FontBytes>& bytes, Visit&& visit) {
    bool any = false;
    if (!library || !bytes || bytes->size == 0) return any;
    long count = 1;
    for (long i = 0; i < count; ++i) {
        FaceRef source = NewFace(library, bytes, i);
        if (!source) {
            if (i == 0) return any;
            continue;
        }
        if (i == 0) count = std::clamp<long>(source->face->num_faces, 1, kMaxFacesPerFile);
        if (Usable(source->face)) {
            any = true;
            visit(std::move(source));
        }
    }
    return any;
}

// Opens every usable face of a font file or collection.
std::vector<FaceRef> OpenFaces(FT_Library library, const std::shared_ptr<const FontBytes>& bytes) {
    std::vector<FaceRef> faces;
    VisitFaces(library, bytes, [&](FaceRef&& face) { faces.push_back(std::move(face)); });
    return faces;
}

std::shared_ptr<const FontBytes> CopyBytes(const uint8_t* data, size_t size) {
    auto bytes = std::make_shared<FontBytes>();
    bytes->copy.assign(data, data + size);
    bytes->data = bytes->copy.data();
    bytes->size = size;
    return bytes;
}

// Null when the file is missing, empty, not a regular file or too large. Content font files are never rewritten
// while the game runs; one replaced by a rename leaves the open file on the old one.
std::shared_ptr<const FontBytes> OpenFile(const std::string& path) {
    int64_t size = 0;
    const int fd = OpenRegularFile(path.c_str(), &size);
    if (fd < 0) return nullptr;
    if (size <= 0 || static_cast<uint64_t>(size) > kMaxFontFileBytes) {
        ::close(fd);
        return nullptr;
    }
    auto bytes = std::make_shared<FontBytes>();
    bytes->fd = fd;
    bytes->size = static_cast<size_t>(size);
    return bytes;
}

std::u16string FileStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return Lower(Utf8ToUtf16(name));
}

FaceRef SystemFallback(std::u16string_view name) {
    Registry& r = R();
    if (!r.fontconfigTried) {
        r.fontconfigTried = true;
        r.fontconfig = FcInitLoadConfigAndFonts();
    }
    if (!r.fontconfig) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    const std::string utf8 = Utf16ToUtf8(name);
    if (!utf8.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()));
    // The game's text is Japanese: whatever the name, the face must cover it.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(r.fontconfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(r.fontconfig, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    std::string path;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FcPatternDestroy(match);
    if (path.empty()) return nullptr;

    for (const FallbackFace& f : r.fallbacks)
        if (f.file == path && f.index == index) return f.source;
    // Read on demand like a content font, never held in memory.
    const FaceRef source = OpenFace(r.library, OpenFile(path), index);
    if (!source) return nullptr;
    r.fallbacks.push_back({path, index, source});
    return source;
}

} // namespace

bool RegistryInit() {
    Registry& r = R();
    if (r.library) return true;
    return FT_Init_FreeType(&r.library) == 0;
}

void RegistryShutdown() {
    Registry& r = R();
    r.files.clear();
    r.fallbacks.clear();
    if (r.fontconfig) FcConfigDestroy(r.fontconfig);
    r.fontconfig = nullptr;
    r.fontconfigTried = false;
    if (r.library) FT_Done_FreeType(r.library);
    r.library = nullptr;
}

FT_Library Library() {
    return R().library;
}

FaceRef FindFace(std::u16string_view name) {
    Registry& r = R();
    if (!r.library) return nullptr;
    const std::u16string wanted = Lower(name);
    if (!wanted.empty()) {
        for (auto file = r.files.rbegin(); file != r.files.rend(); ++file) {
            for (RegisteredFace& face : file->faces)
                if (std::find(face.names.begin(), face.names.end(), wanted) != face.names.end())
                    if (FaceRef source = SourceOf(face)) return source;
            if (file->stem == wanted)
                if (FaceRef source = SourceOf(file->faces.front())) return source;
        }
    }
    // The game asks for its own font's family name, which a replacement font file will not carry.
    if (!r.files.empty())
        if (FaceRef source = SourceOf(r.files.back().faces.front())) return source;
    return SystemFallback(name);
}

} // namespace detail::text

namespace detail {

int ProbeFontBytes(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > text::kMaxFontFileBytes) return kFail;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return kFail;
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    int usable = 0;
    {
        const std::vector<text::FaceRef> faces = text::OpenFaces(library, text::CopyBytes(data, size));
        usable = static_cast<int>(faces.size());
        text::Coverage body, edge;
        const text::GlyphStyle styles[] = {{true, 2, 64, true}, {false, 1, 0, false}};
        for (size_t f = 0; f < faces.size() && f < 4; ++f) {
            FT_Face face = faces[f]->face;
            text::FaceNames(face);
            text::LoadVerticalForms(face);
            text::CellSize cell;
            if (!text::SetCellSize(face, 24, &cell)) continue;
            for (const char32_t c : {U'A', U'g', U'\u3042', U'\u6F22'}) {
                const FT_UInt index = FT_Get_Char_Index(face, c);
                text::GlyphAdvance(face, index);
                for (const text::GlyphStyle& style : styles)
                    text::RasteriseGlyph(face, stroker, index, style, &body, &edge);
            }
        }
    }
    if (stroker) FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
    return usable > 0 ? usable : kFail;
}

void ForgetFontFilesForTest() {
    text::R().files.clear();
}

} // namespace detail

int AddFontFile(std::string_view path) {
    auto& r = detail::text::R();
    if (!r.library) return kFail;
    detail::text::RegisteredFile file;
    file.path = ResolvePath(path);
    const std::shared_ptr<const detail::text::FontBytes> bytes = detail::text::OpenFile(file.path);
    // Only the names are kept; each face is opened again when first asked for.
    if (!detail::text::VisitFaces(r.library, bytes, [&](detail::text::FaceRef&& face) {
            file.faces.push_back(
                {bytes, face->face->face_index & 0xFFFF, nullptr, detail::text::FaceNames(face->face)});
        })) {
        // An empty file is there but holds no font, like one FreeType refuses.
        detail::ReportLoadFailure(path, FileExists(path) ? LoadFailure::Undecodable : LoadFailure::Missing);
        return kFail;
    }
    file.stem = detail::text::FileStem(file.path);
    // Registering a file again makes it the newest; fonts made from the old copy keep it alive.
    std::erase_if(r.files, [&](const detail::text::RegisteredFile& f) { return f.path == file.path; });
    r.files.push_back(std::move(file));
    return 0;
}

} // namespace plat
