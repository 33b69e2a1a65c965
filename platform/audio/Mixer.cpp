/*
 * Turns the active voices into output samples, one chunk at a time. Mix clears a float
 * accumulator, lets MixVoice add each active voice to it, then rounds and clamps the sums to
 * int16. A voice with a decoder is handed on to MixStream, which reads from a sliding window that
 * Refill and FillWindow keep topped up; other voices read their samples directly. Both paths use
 * MixRun for stretches at steady gain and go frame by frame during ramps and at the edges. A voice
 * that has played out returns false and is taken off the active list.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::audio {
namespace {

// Steps the ramp before the gain is used. The last step assigns the target itself, so rounding
// gathered over the additions does not stay in the gain.
inline float NextGain(Voice& v) {
    if (v.rampLeft > 0) {
        v.gain += v.gainStep;
        if (--v.rampLeft == 0) v.gain = v.targetGain;
    }
    return v.gain;
}

// Drops the first `frames` frames of a streamed voice's window.
void DropFront(Voice& v, int64_t frames) {
    // Leaves pos alone, so the caller has to rebase it. The kept part can overlap its new place,
    // hence memmove.
    const int64_t keep = v.windowFrames - frames;
    if (keep > 0)
        std::memmove(v.window.data(), v.window.data() + frames * 2, static_cast<size_t>(keep) * 2 * sizeof(int16_t));
    v.windowFrames = std::max<int64_t>(keep, 0);
}

// Slides the window so the frames at floor(pos) and after are in it, decoding past any frames that a large step
// jumped over.
void Refill(Voice& v) {
    const int64_t i = static_cast<int64_t>(v.pos);
    int64_t skip = 0;
    if (i < v.windowFrames) {
        DropFront(v, i);
    } else {
        // With 4096 frames in the window and pos at 4099.5, skip is 3 and pos becomes 0.5; the
        // loop below decodes on and discards those three frames.
        skip = i - v.windowFrames;
        v.windowFrames = 0;
    }
    v.pos -= static_cast<double>(i);
    for (;;) {
        Mixer::FillWindow(v);
        // An empty window after filling means the stream ended before the skip was used up;
        // without this test the loop would never finish.
        if (skip == 0 || v.windowFrames == 0) break;
        const int64_t drop = std::min(skip, v.windowFrames);
        DropFront(v, drop);
        skip -= drop;
    }
}

// Frames starting at pos whose interpolation partner (floor(pos) + 1) lies inside the first `len` frames. The result
// leaves a margin of at least one step, far above the rounding of the running position.
inline int InsideRun(double pos, double step, int64_t len, int limit) {
    // For len 10, pos 0 and step 1 the room is 9: frames 0 to 8 are mixed and the last partner is
    // frame 9. The limit is applied before the cast, so a tiny step cannot overflow int.
    const double room = (static_cast<double>(len) - 1.0 - pos) / step;
    return room >= 1.0 ? static_cast<int>(std::min(std::floor(room), static_cast<double>(limit))) : 0;
}

// The common case without branches: every frame interpolates between two frames of s at a steady gain.
inline void MixRun(const int16_t* s, double& pos, double step, float g, float* acc, int frames) {
    for (int k = 0; k < frames; ++k) {
        const int64_t i = static_cast<int64_t>(pos);
        const float f = static_cast<float>(pos - static_cast<double>(i));
        const float al = s[i * 2], ar = s[i * 2 + 1];
        const float bl = s[i * 2 + 2], br = s[i * 2 + 3];
        acc[k * 2] += (al + (bl - al) * f) * g;
        acc[k * 2 + 1] += (ar + (br - ar) * f) * g;
        pos += step;
    }
}

} // namespace

// Out-of-range volumes are clamped first; 128 gives about 0.25.
float VolumeToGain(int volume) {
    const float v = static_cast<float>(std::clamp(volume, 0, 255)) / 255.0f;
    return v * v;
}

Mixer::Mixer() {
    active_.reserve(256);
    acc_.resize(static_cast<size_t>(kChunkFrames) * 2);
}

// The list holds a plain pointer, so the voice must stay at its address until it is stopped.
// Starting an active voice again changes nothing, which keeps it from being mixed twice.
void Mixer::Start(Voice& v) {
    if (v.activeSlot >= 0) return;
    v.activeSlot = static_cast<int>(active_.size());
    active_.push_back(&v);
}

void Mixer::Stop(Voice& v) {
    const int slot = v.activeSlot;
    if (slot < 0 || static_cast<size_t>(slot) >= active_.size() || active_[static_cast<size_t>(slot)] != &v) return;
    Voice* last = active_.back();
    // The last voice fills the gap, so removal takes constant time but does not keep the order.
    active_[static_cast<size_t>(slot)] = last;
    last->activeSlot = slot;
    active_.pop_back();
    // Comes last because v may itself be the voice that was moved, and its slot was just written
    // above.
    v.activeSlot = -1;
}

void Mixer::StopAll() {
    for (Voice* v : active_)
        v->activeSlot = -1;
    active_.clear();
}

void Mixer::SetGain(Voice& v, float gain) {
    v.targetGain = gain;
    if (!IsActive(v)) {
        v.gain = gain;
        v.rampLeft = 0;
        return;
    }
    // The ramp starts from the present gain, so a change in the middle of a ramp makes no jump.
    // From 1.0 to 0.25 each frame adds -0.003125.
    v.gainStep = (gain - v.gain) / static_cast<float>(kGainRampFrames);
    v.rampLeft = kGainRampFrames;
}

void Mixer::FillWindow(Voice& v) {
    if (!v.decoder) {
        v.atEnd = true;
        return;
    }
    bool rewound = false;
    while (v.windowFrames < kWindowFrames && !v.atEnd) {
        const int got =
            v.decoder->Read(v.window.data() + v.windowFrames * 2, static_cast<int>(kWindowFrames - v.windowFrames));
        if (got > 0) {
            v.windowFrames += got;
            // Cleared on any output, so a short loop can go round several times in one fill: 1000
            // frames fit four times into 4096, plus 96.
            rewound = false;
            continue;
        }
        // A loop goes on from the first frame; a stream that gives nothing even after rewinding has ended.
        if (v.loop && !rewound && v.decoder->Rewind()) {
            rewound = true;
            continue;
        }
        v.atEnd = true;
    }
}

void Mixer::Mix(int16_t* out, int frames) {
    while (frames > 0) {
        const int n = std::min(frames, kChunkFrames);
        float* acc = acc_.data();
        std::fill(acc, acc + n * 2, 0.0f);
        for (size_t i = 0; i < active_.size();) {
            Voice& v = *active_[i];
            if (MixVoice(v, acc, n))
                ++i;
            else
                Stop(v); // the last voice moves into slot i
        }
        for (int k = 0; k < n * 2; ++k) {
            const float s = std::clamp(acc[k], -32768.0f, 32767.0f);
            // The cast truncates, so the half added away from zero rounds to nearest: -100.6
            // becomes -101.
            out[k] = static_cast<int16_t>(static_cast<int>(s + (s < 0 ? -0.5f : 0.5f)));
        }
        out += n * 2;
        frames -= n;
    }
}

// False once a voice has played out.
bool Mixer::MixVoice(Voice& v, float* acc, int frames) {
    if (v.decoder) return MixStream(v, acc, frames);
    const int16_t* s = v.pcm;
    const int64_t len = v.pcmFrames;
    if (!s || len <= 0) return false;
    const double lenD = static_cast<double>(len);
    double pos = v.pos;
    for (int k = 0; k < frames;) {
        if (pos >= lenD) {
            if (!v.loop) break;
            // Keeps the fraction across the seam, and copes with a step longer than the sound:
            // 100.25 in 100 frames becomes 0.25.
            pos = std::fmod(pos, lenD);
        }
        if (v.rampLeft == 0) {
            if (const int run = InsideRun(pos, v.step, len, frames - k); run > 0) {
                MixRun(s, pos, v.step, v.gain, acc + k * 2, run);
                k += run;
                continue;
            }
        }
        const int64_t i = static_cast<int64_t>(pos);
        const float f = static_cast<float>(pos - static_cast<double>(i));
        const float al = s[i * 2], ar = s[i * 2 + 1];
        float bl = 0, br = 0; // a once-sound fades into silence over its last interval
        if (i + 1 < len) {
            bl = s[i * 2 + 2];
            br = s[i * 2 + 3];
        } else if (v.loop) {
            // The last frame of a loop blends towards the first, so the seam has no gap.
            bl = s[0];
            br = s[1];
        }
        const float g = NextGain(v);
        acc[k * 2] += (al + (bl - al) * f) * g;
        acc[k * 2 + 1] += (ar + (br - ar) * f) * g;
        pos += v.step;
        ++k;
    }
    if (pos >= lenD && !v.loop) {
        v.pos = 0; // a later resume starts over
        return false;
    }
    v.pos = pos;
    return true;
}

bool Mixer::MixStream(Voice& v, float* acc, int frames) {
    for (int k = 0; k < frames;) {
        int64_t i = static_cast<int64_t>(v.pos);
        if (i + 1 >= v.windowFrames && !v.atEnd) {
            Refill(v);
            // Refill has rebased pos to the new window, so the old index no longer holds.
            i = static_cast<int64_t>(v.pos);
        }
        if (i >= v.windowFrames) break;
        const int16_t* w = v.window.data();
        if (v.rampLeft == 0) {
            if (const int run = InsideRun(v.pos, v.step, v.windowFrames, frames - k); run > 0) {
                MixRun(w, v.pos, v.step, v.gain, acc + k * 2, run);
                k += run;
                continue;
            }
        }
        const float f = static_cast<float>(v.pos - static_cast<double>(i));
        const float al = w[i * 2], ar = w[i * 2 + 1];
        // Stays zero only at the end of the stream; a looping stream's window already runs on into
        // the first frames.
        float bl = 0, br = 0;
        if (i + 1 < v.windowFrames) {
            bl = w[i * 2 + 2];
            br = w[i * 2 + 3];
        }
        const float g = NextGain(v);
        acc[k * 2] += (al + (bl - al) * f) * g;
        acc[k * 2 + 1] += (ar + (br - ar) * f) * g;
        v.pos += v.step;
        ++k;
    }
    // The end of decoding alone is not enough: frames still in the window are played first.
    if (v.atEnd && static_cast<int64_t>(v.pos) >= v.windowFrames) {
        v.needsRewind = true;
        return false;
    }
    return true;
}

} // namespace plat::audio
