/*
 * Decodes Ogg Vorbis held in memory piece by piece through libvorbisfile. Open checks the data,
 * hooks the library to callbacks that read from the shared bytes, and keeps the State only if the
 * stream is usable. Read decodes into a spare buffer and copies from there, so what does not fit
 * waits for the next call. At the end it stops or, when looping, seeks back to the start.
 */
#include "platform/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace plat {

struct OggStream::State {
    // Shared ownership keeps the bytes alive for as long as the callbacks may read them.
    std::shared_ptr<const std::string> bytes;
    std::size_t pos = 0;
    OggVorbis_File vf{};
    bool open = false;
    bool ended = false;  // the end was reached (without looping)
    bool broken = false; // a read failed: nothing more comes
    // The tail of the last ov_read that did not fit the caller's buffer.
    std::int16_t spare[4096];
    int spareAt = 0, spareCount = 0;

    ~State() {
        // Only a successful ov_open_callbacks leaves something to clear.
        if (open) ov_clear(&vf);
    }

    static std::size_t ReadFn(void* ptr, std::size_t size, std::size_t count, void* source) {
        State& s = *static_cast<State*>(source);
        if (size == 0) return 0;
        // Whole items only: with 10 bytes left and a size of 4, at most 2 are copied. At the end
        // this gives 0, which the library takes as the end of the data.
        const std::size_t items = std::min(count, (s.bytes->size() - s.pos) / size);
        std::memcpy(ptr, s.bytes->data() + s.pos, items * size);
        s.pos += items * size;
        return items;
    }
    static int SeekFn(void* source, ogg_int64_t offset, int whence) {
        State& s = *static_cast<State*>(source);
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR)
            base = ogg_int64_t(s.pos);
        else if (whence == SEEK_END)
            base = ogg_int64_t(s.bytes->size());
        else if (whence != SEEK_SET)
            return -1;
        const ogg_int64_t to = base + offset;
        if (to < 0 || to > ogg_int64_t(s.bytes->size())) return -1;
        s.pos = std::size_t(to);
        return 0;
    }
    static long TellFn(void* source) { return long(static_cast<State*>(source)->pos); }
};

OggStream::OggStream() = default;
OggStream::~OggStream() = default;

bool OggStream::Open(std::shared_ptr<const std::string> bytes) {
    state_.reset();
    rate_ = channels_ = 0;
    frames_ = 0;
    if (!bytes || bytes->size() < 4 || std::memcmp(bytes->data(), "OggS", 4) != 0) return false;
    auto s = std::make_unique<State>();
    s->bytes = std::move(bytes);
    // No close callback, as the State owns its share of the bytes. The library keeps the State's
    // address, so the State stays on the heap and only its owner changes in the move below.
    const ov_callbacks callbacks{State::ReadFn, State::SeekFn, nullptr, State::TellFn};
    if (ov_open_callbacks(s.get(), &s->vf, nullptr, 0, callbacks) != 0) return false;
    s->open = true;
    const vorbis_info* const info = ov_info(&s->vf, -1);
    if (!info || info->channels <= 0 || info->rate <= 0 || info->rate > INT_MAX) return false;
    rate_ = int(info->rate);
    channels_ = info->channels;
    frames_ = std::max<ogg_int64_t>(ov_pcm_total(&s->vf, -1), 0);
    state_ = std::move(s);
    return true;
}

int OggStream::Read(std::int16_t* out, int frames, bool loop) {
    if (!state_ || frames <= 0) return 0;
    State& s = *state_;
    const int want = frames * channels_;
    int got = 0;
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    bool restarted = false; // one start-over per call, so an empty stream cannot spin
    while (got < want && !s.broken) {
        if (s.spareCount > 0) {
            const int take = std::min(s.spareCount, want - got);
            std::memcpy(out + got, s.spare + s.spareAt, std::size_t(take) * sizeof(std::int16_t));
            got += take;
            s.spareAt += take;
            s.spareCount -= take;
            continue;
        }
        if (s.ended) {
            // The restarted flag clears once samples arrive, so a short stream can loop many times
            // in one call; a second end with no samples in between stops it.
            if (!loop || restarted || ov_raw_seek(&s.vf, 0) != 0) break;
            s.ended = false;
            restarted = true;
        }
        int link = 0;
        const long n =
            ov_read(&s.vf, reinterpret_cast<char*>(s.spare), int(sizeof s.spare), bigEndian, 2, 1, &link);
        if (n == OV_HOLE) continue; // a gap in the stream: play on past it
        if (n < 0) {
            s.broken = true;
            break;
        }
        // A chained stream that changes its layout midway would play at the wrong speed: it
        // ends there, as the whole decode does.
        const vorbis_info* const now = n > 0 ? ov_info(&s.vf, link) : nullptr;
        // The block just decoded is not handed out, as spareCount is still 0 here.
        if (n == 0 || !now || now->channels != channels_ || now->rate != rate_) {
            s.ended = true;
            continue;
        }
        restarted = false;
        s.spareAt = 0;
        // ov_read counts bytes and a sample takes two: 4096 bytes make 2048 samples, or 1024
        // stereo frames.
        s.spareCount = int(n / 2);
    }
    // Whole frames only.
    return got / channels_;
}

} // namespace plat
