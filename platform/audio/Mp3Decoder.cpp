// MP3 through libmpg123 with a reader over memory (no feeding, so decoding allocates nothing once running).
#include "platform/audio/Decoder.h"
#include "platform/audio/MemoryReader.h"
#include "platform/internal/byte_order.h"

#include <mpg123.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

namespace plat::audio {
namespace {

// Where the first frame starts when it follows the ID3v2 tags at the front directly, else `size` (a file that
// only finds its first frame by searching has no place to count from).
size_t FirstFrameAt(const uint8_t* data, size_t size) {
    size_t at = 0;
    while (size - at >= 10 && std::memcmp(data + at, "ID3", 3) == 0) {
        const uint8_t* tag = data + at;
        if ((tag[6] | tag[7] | tag[8] | tag[9]) & 0x80) return size; // not a tag size
        const size_t body = (size_t{tag[6]} << 21) | (size_t{tag[7]} << 14) | (size_t{tag[8]} << 7) | tag[9];
        const size_t length = 10 + body + ((tag[5] & 0x10) ? 10 : 0); // a footer repeats the header
        if (length > size - at) return size;
        at += length;
    }
    return size - at >= 4 && IsMpegFrameHeader(data + at) ? at : size;
}

// The stream's length in bytes from its first frame on, as a Xing/Info or VBRI tag in that frame announces it;
// 0 when the frame announces none.
uint32_t AnnouncedStreamBytes(const uint8_t* frame, size_t avail) {
    const int version = (frame[1] >> 3) & 3, layer = (frame[1] >> 1) & 3;
    if (layer != 1) return 0; // the tags live in layer III frames only
    const bool mono = (frame[3] >> 6) == 3;
    const size_t sideInfo = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const size_t xing = 4 + ((frame[1] & 1) ? 0 : 2) + sideInfo; // past the header, its checksum and side info
    if (avail >= xing + 8 && (std::memcmp(frame + xing, "Xing", 4) == 0 || std::memcmp(frame + xing, "Info", 4) == 0)) {
        const uint32_t flags = detail::ReadBe32(frame + xing + 4);
        if (!(flags & 2)) return 0;
        const size_t bytes = xing + 8 + ((flags & 1) ? 4 : 0); // after the frame count, when there is one
        return avail >= bytes + 4 ? detail::ReadBe32(frame + bytes) : 0;
    }
    constexpr size_t kVbri = 4 + 32;
    if (avail >= kVbri + 14 && std::memcmp(frame + kVbri, "VBRI", 4) == 0) return detail::ReadBe32(frame + kVbri + 10);
    return 0;
}

// The file ends before the stream bytes its first frame announces. A file longer than announced is whole (a tag
// at its end, or a count written by an encoder that leaves its own frame out). The count is held against the whole
// file, since encoders differ on whether it takes in the tags at the front.
bool EndsBeforeAnnounced(const uint8_t* data, size_t size) {
    const size_t first = FirstFrameAt(data, size);
    if (first >= size) return false;
    return AnnouncedStreamBytes(data + first, size - first) > size;
}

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
        cutShort_ = EndsBeforeAnnounced(reader_.data, reader_.size);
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
