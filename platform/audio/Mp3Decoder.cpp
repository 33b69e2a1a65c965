// MP3 through libmpg123 with a reader over memory (no feeding, so decoding allocates nothing once running).
#include "platform/audio/Decoder.h"
#include "platform/audio/MemoryReader.h"

#include <mpg123.h>

#include <memory>
#include <mutex>
#include <utility>

namespace plat::audio {
namespace {

mpg123_ssize_t ReadCb(void* source, void* buf, size_t bytes) {
    return static_cast<mpg123_ssize_t>(static_cast<MemoryReader*>(source)->Read(buf, bytes));
}

off_t SeekCb(void* source, off_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(source);
    if (!r->Seek(offset, whence)) return -1;
    return static_cast<off_t>(r->pos);
}

class Mp3Decoder final : public Decoder {
public:
    explicit Mp3Decoder(Bytes bytes) : bytes_(std::move(bytes)) {
        reader_.data = bytes_->data();
        reader_.size = bytes_->size();
    }
    ~Mp3Decoder() override {
        if (mh_) {
            mpg123_close(mh_);
            mpg123_delete(mh_);
        }
    }

    bool Open() {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        mh_ = mpg123_new(nullptr, nullptr);
        if (!mh_) return false;
        mpg123_param(mh_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        // Only 16-bit output, at whatever rate the file has; the mixer resamples.
        mpg123_format_none(mh_);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(mh_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_replace_reader_handle(mh_, ReadCb, SeekCb, nullptr) != MPG123_OK) return false;
        if (mpg123_open_handle(mh_, &reader_) != MPG123_OK) return false;
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_getformat(mh_, &rate, &channels, &encoding) != MPG123_OK) return false;
        if (encoding != MPG123_ENC_SIGNED_16 || (channels != 1 && channels != 2) || rate < kMinRate || rate > kMaxRate)
            return false;
        format_ = Format::Mp3;
        rate_ = static_cast<int>(rate);
        channels_ = channels;
        const off_t length = mpg123_length(mh_);
        frames_ = length > 0 ? static_cast<int64_t>(length) : -1;
        return true;
    }

    int Read(int16_t* out, int frames) override {
        int produced = 0, failures = 0;
        while (produced < frames) {
            int16_t* dst = out + static_cast<size_t>(produced) * 2;
            const size_t want = static_cast<size_t>(frames - produced) * static_cast<size_t>(channels_) * 2;
            size_t done = 0;
            const int r = mpg123_read(mh_, reinterpret_cast<unsigned char*>(dst), want, &done);
            const int n = static_cast<int>(done / (static_cast<size_t>(channels_) * 2));
            if (channels_ == 1) {
                // Widen in place from the back, so no sample is overwritten before it is read.
                for (int i = n - 1; i >= 0; --i) {
                    const int16_t s = dst[i];
                    dst[2 * i] = s;
                    dst[2 * i + 1] = s;
                }
            }
            produced += n;
            if (r == MPG123_DONE) break;
            if (r == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0, encoding = 0;
                if (mpg123_getformat(mh_, &rate, &channels, &encoding) != MPG123_OK ||
                    encoding != MPG123_ENC_SIGNED_16 || (channels != 1 && channels != 2))
                    break;
                channels_ = channels;
            }
            // Damaged data makes mpg123 resync; a stream that keeps failing without output counts as ended.
            if (((r != MPG123_OK && r != MPG123_NEW_FORMAT) || n == 0) && ++failures > 8) break;
        }
        return produced;
    }

    bool Rewind() override { return mpg123_seek(mh_, 0, SEEK_SET) >= 0; }

private:
    Bytes bytes_;
    MemoryReader reader_;
    mpg123_handle* mh_ = nullptr;
    int channels_ = 2;
};

} // namespace

std::unique_ptr<Decoder> OpenMp3Decoder(Bytes bytes) {
    if (!bytes) return nullptr;
    auto decoder = std::make_unique<Mp3Decoder>(std::move(bytes));
    if (!decoder->Open()) return nullptr;
    return decoder;
}

} // namespace plat::audio
