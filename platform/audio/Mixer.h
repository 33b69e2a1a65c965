// The software mixer: voices of whole samples or streamed decoders, resampled to the output rate by linear
// interpolation, scaled by a ramped gain, summed and clipped to stereo int16.
#pragma once

#include "platform/audio/Decoder.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat::audio {

constexpr int kOutputRate = 48000;
// Frames a streamed voice decodes ahead; sized so the audio thread decodes a few times a second per voice.
constexpr int kWindowFrames = 4096;
// Gain changes glide over this many output frames (5 ms) so fades and volume steps do not click.
constexpr int kGainRampFrames = 240;

// Source frames per output frame for a sound of this rate played at this pitch.
inline double StepFor(int rate, int cents) {
    return static_cast<double>(rate) / kOutputRate * std::exp2(cents / 1200.0);
}

// One playback buffer of a sound.
struct Voice {
    // Source: whole samples (pcm) or a decoder read through `window`.
    const int16_t* pcm = nullptr;
    int64_t pcmFrames = 0;
    std::unique_ptr<Decoder> decoder;
    std::vector<int16_t> window;
    int64_t windowFrames = 0;
    bool atEnd = false;       // the decoder has nothing more to give
    bool needsRewind = false; // finished a once play; the next play starts over

    double pos = 0;  // source frames, into pcm or into the window
    double step = 1; // source frames per output frame (rate ratio times pitch)
    bool loop = false;

    float gain = 0, targetGain = 0, gainStep = 0;
    int rampLeft = 0;
    int activeSlot = -1; // index in the mixer's active list, -1 when silent
};

// Not thread-safe: the owner serialises every call (the audio lock).
class Mixer {
public:
    Mixer();

    void Start(Voice& v);
    void Stop(Voice& v);
    static bool IsActive(const Voice& v) { return v.activeSlot >= 0; }
    // Glides to the new gain while the voice sounds; a silent voice takes it at once.
    static void SetGain(Voice& v, float gain);
    void StopAll();
    size_t ActiveCount() const { return active_.size(); }

    // Adds every active voice into `out` (interleaved stereo, overwritten); finished once-voices drop out.
    void Mix(int16_t* out, int frames);

    // Decodes into a streamed voice's window until it is full or the stream ends (rewinding when looping).
    static void FillWindow(Voice& v);

private:
    static constexpr int kChunkFrames = 1024;

    bool MixVoice(Voice& v, float* acc, int frames);
    bool MixStream(Voice& v, float* acc, int frames);

    std::vector<Voice*> active_;
    std::vector<float> acc_;
};

// The volume curve: 0..255 to a linear gain, (v/255)^2. Roughly even loudness steps; 255 is unity, 0 silence.
float VolumeToGain(int volume);

} // namespace plat::audio
