// Sound handles, the decoded-sound cache and the audio device.
//
// Threads: the game calls these functions on its main thread; SDL calls the device callback on its audio thread.
// The mixer and every voice field it reads are shared and only touched under `mutex`. The handle table and the
// cache belong to the main thread. Whole-file decoding, opening decoders and pre-filling a stream's window happen
// outside the lock on voices that are not in the mixer; only a playing stream decodes on the audio thread.
//
// Loading is cheap: a compressed file is only checked (its decoder opened) at load and decoded whole at its first
// play, so a spell that loads many sounds on one frame pays for the ones it plays, when it plays them.
#include "platform/audio/Decoder.h"
#include "platform/audio/Mixer.h"
#include "platform/internal/handles.h"
#include "platform/internal/state.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {
namespace {

using audio::Mixer;
using audio::Voice;

constexpr size_t kMaxFileBytes = size_t{64} << 20;
constexpr int kMaxBuffers = 32;
// Longer files stream from their bytes instead of being decoded whole: a short limit when streaming is asked
// for, and a memory guard otherwise.
constexpr int kStreamAfterSecondsWhenAsked = 10;
constexpr int kStreamAfterSeconds = 60;
// Decoded sounds no handle uses any more stay cached up to this size, so spells that reload their sounds on
// every cast find them ready.
constexpr size_t kCacheBytes = size_t{48} << 20;
constexpr int kPitchLimitCents = 4800;
constexpr int kDeviceFrames = 1024;

// What one file gives the sounds made from it: decoded samples, or the file's bytes to stream from. Shared by
// every handle of the file and by the cache; changed only on the main thread.
struct SoundData {
    enum class Kind { Pending, Whole, Streamed };
    Kind kind = Kind::Pending;
    audio::Pcm pcm;     // Whole
    audio::Bytes bytes; // Pending and Streamed
    int rate = 0;
    int64_t wholeLimit = 0; // longest decode (frames) before the file streams instead
    std::string path;       // as the load that read the file named it, for the report of a decode that fails later
    bool silenceReported = false; // a stream whose body gave nothing has been reported
    bool cutShort = false;        // the file ends inside its samples: what is there plays

    size_t MemoryBytes() const {
        return pcm.samples.capacity() * sizeof(int16_t) + (bytes ? bytes->size() : 0) + sizeof(*this);
    }
};

struct Sound {
    std::shared_ptr<SoundData> data;
    std::vector<Voice> voices;
    int next = 0;  // buffer the next play from the start takes
    int last = -1; // buffer of the latest play
    int volume = 255;
};

struct CacheEntry {
    detail::FileStamp file;
    std::shared_ptr<SoundData> data;
    uint64_t lastUse = 0;
};

struct AudioState {
    std::mutex mutex;
    Mixer mixer;
    detail::HandleTable<Sound> sounds{detail::HandleKind::Sound};
    std::unordered_map<std::string, CacheEntry> cache;
    uint64_t useClock = 0;
    SDL_AudioDeviceID device = 0;
    bool sdlAudio = false;
    bool ready = false;

    AudioState() = default;
    AudioState(const AudioState&) = delete;
    AudioState& operator=(const AudioState&) = delete;
    // A program that exits without Shutdown must still stop the callback before the voices go away.
    ~AudioState() { CloseDevice(); }

    void CloseDevice() {
        if (device != 0) {
            SDL_CloseAudioDevice(device); // returns once the callback has finished
            device = 0;
        }
        if (sdlAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            sdlAudio = false;
        }
    }
};

AudioState& State() {
    static AudioState state;
    return state;
}

void DeviceCallback(void* user, Uint8* stream, int len) {
    auto* s = static_cast<AudioState*>(user);
    std::lock_guard<std::mutex> lock(s->mutex);
    s->mixer.Mix(reinterpret_cast<int16_t*>(stream), len / static_cast<int>(2 * sizeof(int16_t)));
}

void UpdateStats() {
    detail::MutableStats().liveSounds = State().sounds.Live();
}

// Releases cached sounds no handle holds, oldest use first, until the unused ones fit the budget.
void TrimCache() {
    auto& cache = State().cache;
    size_t unused = 0;
    std::vector<std::pair<uint64_t, const std::string*>> candidates;
    for (const auto& [key, entry] : cache) {
        if (entry.data.use_count() == 1) {
            unused += entry.data->MemoryBytes();
            candidates.emplace_back(entry.lastUse, &key);
        }
    }
    if (unused <= kCacheBytes) return;
    std::sort(candidates.begin(), candidates.end());
    std::vector<std::string> evict;
    for (const auto& [use, key] : candidates) {
        if (unused <= kCacheBytes) break;
        unused -= cache.at(*key).data->MemoryBytes();
        evict.push_back(*key);
    }
    for (const auto& key : evict)
        cache.erase(key);
}

std::shared_ptr<SoundData> BuildSoundData(std::vector<uint8_t>&& raw) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(raw));
    auto decoder = audio::OpenDecoder(bytes);
    if (!decoder) return nullptr;
    auto data = std::make_shared<SoundData>();
    data->rate = decoder->Rate();
    data->cutShort = decoder->CutShort();
    if (decoder->GetFormat() == audio::Format::Wav) {
        // Already samples: converting them costs no more than a copy.
        if (!audio::DecodeAll(*decoder, INT64_MAX, &data->pcm) || data->pcm.frames <= 0) return nullptr;
        data->kind = SoundData::Kind::Whole;
        return data;
    }
    const int seconds = detail::GetSettings().soundStreamFromFile ? kStreamAfterSecondsWhenAsked : kStreamAfterSeconds;
    data->wholeLimit = int64_t{data->rate} * seconds;
    data->kind = decoder->Frames() > data->wholeLimit ? SoundData::Kind::Streamed : SoundData::Kind::Pending;
    data->bytes = std::move(bytes);
    return data;
}

// Decodes a pending file whole; one that turns out longer than its limit (an MP3's length is only an estimate)
// streams instead.
void EnsureDecoded(SoundData& data) {
    if (data.kind != SoundData::Kind::Pending) return;
    auto decoder = audio::OpenDecoder(data.bytes);
    if (decoder && !audio::DecodeAll(*decoder, data.wholeLimit, &data.pcm)) {
        data.pcm = audio::Pcm{};
        data.kind = SoundData::Kind::Streamed;
        return;
    }
    data.pcm.samples.shrink_to_fit();
    data.kind = SoundData::Kind::Whole;
    data.bytes.reset();
    // Its header was sound, its body gives nothing: said once, since it never plays again.
    if (data.pcm.frames <= 0) detail::ReportLoadFailure(data.path, LoadFailure::Undecodable);
}

// The sound data for a file, from the cache when the file is unchanged.
std::shared_ptr<SoundData> LoadData(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    detail::FileStamp stamp;
    if (resolved.empty() || !detail::StampRegularFile(resolved.c_str(), &stamp)) {
        detail::ReportLoadFailure(path, LoadFailure::Missing);
        return nullptr;
    }
    std::error_code ec;
    std::string key = std::filesystem::absolute(resolved, ec).lexically_normal().string();
    if (ec) key = resolved;

    auto& s = State();
    auto it = s.cache.find(key);
    if (it != s.cache.end()) {
        if (it->second.file == stamp) {
            it->second.lastUse = ++s.useClock;
            return it->second.data;
        }
        s.cache.erase(it);
    }
    std::vector<uint8_t> raw;
    if (!ReadFile(resolved, raw, kMaxFileBytes)) {
        // Unreadable or larger than any sound is read: no readable file.
        detail::ReportLoadFailure(path, LoadFailure::Missing);
        return nullptr;
    }
    std::shared_ptr<SoundData> data = BuildSoundData(std::move(raw));
    if (!data) {
        detail::ReportLoadFailure(path, LoadFailure::Undecodable);
        return nullptr;
    }
    data->path = std::string(path);
    if (data->cutShort) detail::ReportLoadFailure(path, LoadFailure::CutShort);
    s.cache[key] = CacheEntry{stamp, data, ++s.useClock};
    TrimCache();
    return data;
}

// Readies a silent streamed voice to play: opens its decoder on first use, rewinds when asked, pre-fills the window
// (so the audio thread's first use of it decodes nothing).
bool PrepareStream(Voice& v, const SoundData& data, bool fromStart) {
    if (!v.decoder) {
        v.decoder = audio::OpenDecoder(data.bytes);
        if (!v.decoder) return false;
        v.window.assign(static_cast<size_t>(audio::kWindowFrames) * 2, 0);
    } else if (fromStart || v.needsRewind) {
        if (!v.decoder->Rewind()) return false;
    } else {
        return true; // resume where it stopped
    }
    v.windowFrames = 0;
    v.pos = 0;
    v.atEnd = false;
    v.needsRewind = false;
    Mixer::FillWindow(v);
    return true;
}

} // namespace

namespace detail {

bool AudioInit() {
    auto& s = State();
    if (s.ready) return s.device != 0 || GetSettings().headless;
    s.ready = true;
    if (GetSettings().headless) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    s.sdlAudio = true;
    SDL_AudioSpec want{};
    want.freq = audio::kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = DeviceCallback;
    want.userdata = &s;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer has one fixed format.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (s.device == 0) {
        s.CloseDevice(); // the game runs silent; sounds still load and keep their states
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void AudioShutdown() {
    auto& s = State();
    if (!s.ready) return;
    s.CloseDevice();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.mixer.StopAll();
    }
    s.sounds.Clear();
    s.cache.clear();
    s.ready = false;
    UpdateStats();
}

} // namespace detail

int LoadSound(std::string_view path, int buffers) {
    auto& s = State();
    if (!s.ready) return kFail;
    auto data = LoadData(path);
    if (!data) return kFail;

    const int cents = std::clamp(detail::GetSettings().createSoundPitchCents, -kPitchLimitCents, kPitchLimitCents);
    const double step = audio::StepFor(data->rate, cents);

    auto sound = std::make_unique<Sound>();
    sound->voices = std::vector<Voice>(static_cast<size_t>(std::clamp(buffers, 1, kMaxBuffers)));
    for (Voice& v : sound->voices) {
        v.step = step;
        v.gain = v.targetGain = 1.0f;
    }
    sound->data = std::move(data);
    const int handle = s.sounds.Add(std::move(sound));
    UpdateStats();
    return handle < 0 ? kFail : handle;
}

int DeleteSound(int sound) {
    // Its voices leave the mixer first, under the lock, so that no mix reads the samples as they go.
    if (StopSound(sound) == kFail) return kFail;
    State().sounds.Remove(sound);
    UpdateStats();
    TrimCache();
    return 0;
}

int SetSoundVolume(int sound, int volume) {
    auto& s = State();
    Sound* snd = s.sounds.Get(sound);
    if (!snd) return kFail;
    snd->volume = std::clamp(volume, 0, 255);
    const float gain = audio::VolumeToGain(snd->volume);
    std::lock_guard<std::mutex> lock(s.mutex);
    for (Voice& v : snd->voices)
        Mixer::SetGain(v, gain);
    return 0;
}

int PlaySound(int sound, int playType, bool fromStart) {
    auto& s = State();
    Sound* snd = s.sounds.Get(sound);
    if (!snd) return kFail;
    const bool loop = playType == kPlayLoop;
    SoundData& data = *snd->data;
    EnsureDecoded(data);
    if (data.kind == SoundData::Kind::Whole && data.pcm.frames <= 0) return kFail; // nothing came out of the file
    const int count = static_cast<int>(snd->voices.size());

    // From the start: the next buffer in turn (cutting it off if it still sounds). Otherwise the latest buffer
    // goes on from where it stopped.
    int index;
    if (fromStart || snd->last < 0) {
        index = snd->next;
        snd->next = (index + 1) % count;
    } else {
        index = snd->last;
    }
    snd->last = index;
    Voice& v = snd->voices[static_cast<size_t>(index)];
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!fromStart && Mixer::IsActive(v)) {
            v.loop = loop;
            if (loop) v.atEnd = false; // a stream that reached its end goes round again
            return 0;
        }
        s.mixer.Stop(v);
    }
    // The voice is out of the mixer now: this thread alone touches it until Start.
    if (data.kind == SoundData::Kind::Streamed) {
        v.loop = loop;
        if (!PrepareStream(v, data, fromStart)) return kFail;
        if (v.windowFrames == 0 && v.atEnd) {
            // Its header was sound, its body gives nothing: said once, however often it is played.
            if (!data.silenceReported) detail::ReportLoadFailure(data.path, LoadFailure::Undecodable);
            data.silenceReported = true;
            return kFail;
        }
    } else {
        v.pcm = data.pcm.samples.data();
        v.pcmFrames = data.pcm.frames;
        if (fromStart) v.pos = 0;
    }
    v.loop = loop;
    const float gain = audio::VolumeToGain(snd->volume);
    v.gain = v.targetGain = gain;
    v.rampLeft = 0;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mixer.Start(v);
    return 0;
}

int StopSound(int sound) {
    auto& s = State();
    Sound* snd = s.sounds.Get(sound);
    if (!snd) return kFail;
    std::lock_guard<std::mutex> lock(s.mutex);
    for (Voice& v : snd->voices)
        s.mixer.Stop(v);
    return 0;
}

int IsSoundPlaying(int sound) {
    auto& s = State();
    Sound* snd = s.sounds.Get(sound);
    if (!snd) return kFail;
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const Voice& v : snd->voices)
        if (Mixer::IsActive(v)) return 1;
    return 0;
}

int MixAudioForTest(int16_t* out, int frames) {
    auto& s = State();
    if (!out || frames < 0 || !s.ready) return kFail;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mixer.Mix(out, frames);
    return 0;
}

} // namespace plat
