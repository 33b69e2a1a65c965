// Ogg Vorbis through libvorbisfile, reading from memory so a stream needs no file handle while it plays.
#include "platform/audio/Decoder.h"
#include "platform/audio/MemoryReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace plat::audio {
namespace {

size_t ReadCb(void* ptr, size_t size, size_t nmemb, void* source) {
    if (size == 0 || nmemb == 0) return 0;
    auto* r = static_cast<MemoryReader*>(source);
    const size_t items = std::min(nmemb, (r->size - r->pos) / size);
    return r->Read(ptr, items * size) / size;
}

int SeekCb(void* source, ogg_int64_t offset, int whence) {
    return static_cast<MemoryReader*>(source)->Seek(offset, whence) ? 0 : -1;
}

long TellCb(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->pos);
}

int16_t ToS16(float v) {
    const float s = v * 32768.0f;
    if (!(s > -32768.0f)) return -32768; // NaN from a damaged packet lands here too
    if (s >= 32767.0f) return 32767;
    return static_cast<int16_t>(std::lrintf(s));
}

class OggDecoder final : public Decoder {
public:
    explicit OggDecoder(Bytes bytes) : bytes_(std::move(bytes)) {
        reader_.data = bytes_->data();
        reader_.size = bytes_->size();
    }
    ~OggDecoder() override {
        if (open_) ov_clear(&vf_);
    }

    bool Open() {
        const ov_callbacks callbacks{ReadCb, SeekCb, nullptr, TellCb};
        if (ov_open_callbacks(&reader_, &vf_, nullptr, 0, callbacks) != 0) return false;
        open_ = true;
        const vorbis_info* vi = ov_info(&vf_, -1);
        if (!vi || vi->channels < 1 || vi->rate < kMinRate || vi->rate > kMaxRate) return false;
        format_ = Format::Ogg;
        rate_ = static_cast<int>(vi->rate);
        const ogg_int64_t total = ov_pcm_total(&vf_, -1);
        frames_ = total >= 0 ? total : -1;
        return true;
    }

    int Read(int16_t* out, int frames) override {
        int produced = 0, failures = 0;
        while (produced < frames && !broken_) {
            float** pcm = nullptr;
            int link = 0;
            const long n = ov_read_float(&vf_, &pcm, frames - produced, &link);
            if (n == 0) break;
            if (n == OV_HOLE) {
                // A hole or a bad packet: skip it, but give up on a stream that never recovers.
                if (++failures > 8) break;
                continue;
            }
            if (n < 0) {
                // A link whose decoder cannot be set up (a damaged codebook): the library keeps the half-built
                // codebooks and, asked again by a read or a seek, decodes with them and divides by zero. The stream
                // ends here for good.
                broken_ = true;
                break;
            }
            const vorbis_info* vi = ov_info(&vf_, link);
            if (!vi || vi->channels < 1 || n > frames - produced) break;
            // Vorbis orders three or more channels front-left, centre, front-right (except quad): keep the front
            // pair.
            const int ch = vi->channels;
            const float* left = pcm[0];
            const float* right = ch == 1 ? pcm[0] : (ch == 2 || ch == 4 ? pcm[1] : pcm[2]);
            int16_t* dst = out + static_cast<size_t>(produced) * 2;
            for (long i = 0; i < n; ++i) {
                dst[2 * i] = ToS16(left[i]);
                dst[2 * i + 1] = ToS16(right[i]);
            }
            produced += static_cast<int>(n);
        }
        return produced;
    }

    bool Rewind() override {
        if (broken_) return false;
        int seek = ov_pcm_seek(&vf_, 0);
        if (seek != 0 && seek != OV_EBADLINK) seek = ov_raw_seek(&vf_, 0);
        broken_ = seek == OV_EBADLINK; // the same failure, met while seeking
        return seek == 0;
    }

private:
    Bytes bytes_;
    MemoryReader reader_;
    OggVorbis_File vf_{};
    bool open_ = false;
    bool broken_ = false;
};

} // namespace

std::unique_ptr<Decoder> OpenOggDecoder(Bytes bytes) {
    if (!bytes) return nullptr;
    auto decoder = std::make_unique<OggDecoder>(std::move(bytes));
    if (!decoder->Open()) return nullptr;
    return decoder;
}

} // namespace plat::audio
