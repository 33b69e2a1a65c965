// Texture registry, reference counts and the pool of file images kept after their last handle is deleted.
//
// Scenes load the same files over and over (a spell loads its images when cast and deletes them when done; a
// floor loads its tiles at entry), so a texture whose pixels still equal its file is parked instead of
// destroyed, and the next load of that file takes it back without decoding or uploading.
#include "platform/render/render_internal.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace plat::detail::render {
namespace {

constexpr uint32_t kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenMask = 0xFFF;
constexpr size_t kIdleBudgetBytes = size_t{48} << 20;
constexpr size_t kIdleMaxCount = 4096;
// A file image nothing has drawn from for this many frames (five seconds) gives its storage back; the scan runs
// every second.
constexpr uint64_t kUnusedFrames = 300;
constexpr uint64_t kScanFrames = 60;
// A surface keeps its pixels while idle (compressed), so it may go sooner than a file image: the scene left behind by
// a battle holds three full-screen ones.
constexpr uint64_t kUnusedSurfaceFrames = 120;
// Smaller surfaces are not worth a read-back and a compression.
constexpr int64_t kMinEvictedPixels = 256 * 256;
// A picture or surface this large about to get its storage (a scene being entered, as often as not) first has the
// textures idle for a second give theirs back, so the scene left behind and the one entered do not peak together.
constexpr int64_t kRoomPixels = 1024 * 1024;
constexpr uint64_t kRoomIdleFrames = 60;

size_t g_idleCount = 0;

void Unpool(Texture* t) {
    if (!t->pristine) return;
    t->pristine = false;
    auto it = S().pristineByKey.find(t->fileKey);
    if (it == S().pristineByKey.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
    if (list.empty()) S().pristineByKey.erase(it);
}

size_t IdleCost(const Texture* t) {
    return t->tex ? t->Bytes() : 0;
}

void LeaveIdle(Texture* t) {
    if (!t->idleTick) return;
    t->idleTick = 0;
    S().idleBytes -= IdleCost(t);
    --g_idleCount;
}

void EvictIdle() {
    State& s = S();
    while (s.idleBytes > kIdleBudgetBytes || g_idleCount > kIdleMaxCount) {
        Texture* oldest = nullptr;
        for (auto& p : s.textures)
            if (p && p->idleTick && (!oldest || p->idleTick < oldest->idleTick)) oldest = p.get();
        if (!oldest) break;
        DestroyTexture(oldest);
    }
}

} // namespace

Texture* NewTexture(int w, int h, Fmt fmt, bool surface) {
    State& s = S();
    uint32_t index;
    if (!s.freeTextureSlots.empty()) {
        index = s.freeTextureSlots.back();
        s.freeTextureSlots.pop_back();
    } else {
        if (s.textures.size() >= kIndexMask) return nullptr;
        index = static_cast<uint32_t>(s.textures.size());
        s.textures.emplace_back();
        s.textureGen.push_back(1);
    }
    auto t = std::make_unique<Texture>();
    t->w = w;
    t->h = h;
    t->fmt = fmt;
    t->surface = surface;
    t->opaqueAlpha = fmt == Fmt::Opaque;
    t->id = ((s.textureGen[index] & kGenMask) << kIndexBits) | (index + 1);
    s.textures[index] = std::move(t);
    return s.textures[index].get();
}

Texture* TextureById(TextureId id) {
    State& s = S();
    const uint32_t index = (id & kIndexMask);
    if (index == 0 || index > s.textures.size()) return nullptr;
    Texture* t = s.textures[index - 1].get();
    return t && t->id == id ? t : nullptr;
}

void AddUser(Texture* t) {
    LeaveIdle(t);
    ++t->users;
}

void ReleaseUser(Texture* t) {
    if (--t->users > 0) return;
    if (t->pristine && !t->fileKey.empty()) {
        t->idleTick = ++S().tick;
        S().idleBytes += IdleCost(t);
        ++g_idleCount;
        EvictIdle();
        return;
    }
    DestroyTexture(t);
}

void DestroyTexture(Texture* t) {
    State& s = S();
    ForgetTexture(t);
    Unpool(t);
    LeaveIdle(t);
    if (s.gl) {
        if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
        if (t->tex) glDeleteTextures(1, &t->tex);
    }
    const uint32_t index = (t->id & kIndexMask) - 1;
    s.textureGen[index] = (s.textureGen[index] + 1) & kGenMask;
    if (s.textureGen[index] == 0) s.textureGen[index] = 1;
    s.textures[index].reset();
    s.freeTextureSlots.push_back(index);
}

void DestroyAllTextures() {
    State& s = S();
    for (auto& p : s.textures)
        if (p) DestroyTexture(p.get());
    s.pristineByKey.clear();
    s.idleBytes = 0;
    g_idleCount = 0;
}

void MarkDrawn(Texture* t) {
    ++t->version;
    t->usedFrame = S().frame;
    t->opaqueAlpha = t->fmt == Fmt::Opaque; // writers that keep it opaque say so again
    t->pendingFile = false;
    Unpool(t);
}

void MarkWritten(Texture* t) {
    MarkDrawn(t);
    InkForget(t);
}

namespace {

// Gives back the storage of file images (decoded again when next used) and surfaces (kept compressed) that nothing
// has used for the given numbers of frames, or (with sinceScene) since the current scene began.
void GiveBackIdle(uint64_t fileFrames, uint64_t surfaceFrames, const Texture* keep, bool sinceScene = false) {
    State& s = S();
    const auto unused = [&](const Texture* t, uint64_t frames) {
        return s.frame - t->usedFrame >= frames ||
               (sinceScene && t->usedFrame < s.sceneFrame && static_cast<int64_t>(t->w) * t->h >= kMinEvictedPixels);
    };
    for (auto& p : s.textures) {
        Texture* t = p.get();
        if (!t || t == keep || !t->tex || !t->pristine || t->surface || t->external || t->scratch ||
            !unused(t, fileFrames))
            continue;
        if (t->idleTick) s.idleBytes -= t->Bytes();
        ReleaseStorage(t);
        t->pendingFile = true;
    }
    for (auto& p : s.textures) {
        Texture* t = p.get();
        if (t && t != keep && t->tex && t->surface && !t->external && !t->scratch && t != s.target.tex &&
            t != s.backScreen && static_cast<int64_t>(t->w) * t->h >= kMinEvictedPixels && unused(t, surfaceFrames))
            EvictSurface(t);
    }
}

uint64_t g_roomMadeFrame = UINT64_MAX;
// Whether the current scene has already had the textures it has not used give their storage back.
bool g_sceneRoomMade = true;

} // namespace

void ReleaseUnusedFileImages() {
    State& s = S();
    if (s.frame % kScanFrames != 0 || !s.shortcuts) return;
    GiveBackIdle(kUnusedFrames, kUnusedSurfaceFrames, nullptr);
    ReleaseIdleScratch(kUnusedFrames);
}

void MakeRoomFor(const Texture* t) {
    State& s = S();
    if (!s.shortcuts || static_cast<int64_t>(t->w) * t->h < kRoomPixels || g_roomMadeFrame == s.frame) return;
    g_roomMadeFrame = s.frame;
    GiveBackIdle(kRoomIdleFrames, kRoomIdleFrames, t, !g_sceneRoomMade);
    g_sceneRoomMade = true;
}

void NoteSceneBegins() {
    S().sceneFrame = S().frame + 1;
    g_sceneRoomMade = false;
}

Texture* FindPooled(const std::string& key, const FileStamp& stamp, bool* idle) {
    State& s = S();
    auto it = s.pristineByKey.find(key);
    if (it == s.pristineByKey.end()) return nullptr;
    // The file changed on disk: its old pixels are no longer pristine.
    std::vector<Texture*> stale;
    for (Texture* t : it->second)
        if (!(t->fileStamp == stamp)) stale.push_back(t);
    for (Texture* t : stale) {
        if (t->idleTick)
            DestroyTexture(t);
        else
            Unpool(t);
    }
    it = s.pristineByKey.find(key);
    if (it == s.pristineByKey.end()) return nullptr;
    // One another load holds is shared before an idle one is taken back: the idle one may then go.
    Texture* parked = nullptr;
    for (Texture* t : it->second) {
        if (!t->idleTick) {
            *idle = false;
            return t;
        }
        if (!parked) parked = t;
    }
    *idle = parked != nullptr;
    return parked;
}

void AddToPool(Texture* t) {
    t->pristine = true;
    S().pristineByKey[t->fileKey].push_back(t);
}

void JoinLoad(Texture* t, uint32_t load) {
    for (auto& [id, images] : t->loads)
        if (id == load) {
            ++images;
            return;
        }
    t->loads.emplace_back(load, 1);
}

void LeaveLoad(Texture* t, uint32_t load) {
    for (size_t i = 0; i < t->loads.size(); ++i)
        if (t->loads[i].first == load) {
            if (--t->loads[i].second == 0) t->loads.erase(t->loads.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void Unshare(Image* im) {
    Texture* shared = im->tex;
    if (shared->loads.size() <= 1) return;
    // Only pristine file images are shared (a write always comes here first), so the load's own texture starts as
    // the file, decoded or copied from the shared one when the write needs its pixels.
    Texture* own = NewTexture(shared->w, shared->h, shared->fmt, false);
    if (!own) return;
    own->fileKey = shared->fileKey;
    own->fileStamp = shared->fileStamp;
    own->pendingFile = true;
    AddToPool(own);
    const uint32_t load = im->load;
    S().images.ForEach([&](int, Image& other) {
        if (other.tex != shared || other.load != load) return;
        other.tex = own;
        AddUser(own);
        JoinLoad(own, load);
        LeaveLoad(shared, load);
        ReleaseUser(shared); // other loads still hold it
    });
}

} // namespace plat::detail::render
