/*
 * Decodes an Ogg Vorbis or WAV file held in memory into interleaved 16-bit samples in native byte
 * order, and converts sample buffers between formats, channel counts and rates through SDL.
 * DecodeSound chooses by the leading bytes: Ogg data goes to libvorbisfile, which reads through a
 * cursor over the caller's bytes, and anything else is tried as WAV. The WAV path uses
 * ConvertSamples to change the sample format alone, keeping the file's own rate and channels. A
 * failed decode leaves the result empty.
 */
#include "platform/SoundDecode.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace plat {

namespace {

// libvorbisfile reads through these, so a file already in memory is never written out again.
struct MemoryFile {
    // Borrowed from the caller, so the bytes must outlive the decode.
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // Stays within 0..size: reads and seeks both keep to it, so size - pos cannot wrap.
    std::size_t pos = 0;
};

std::size_t MemRead(void* ptr, std::size_t size, std::size_t count, void* source) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    // Whole items only, as fread counts them: with 10 bytes left, size 4 and count 5 give 2 items
    // and move the cursor by 8. Dividing the remainder, not multiplying count by size, avoids
    // overflow.
    const std::size_t items = std::min(count, (file.size - file.pos) / size);
    std::memcpy(ptr, file.data + file.pos, items * size);
    file.pos += items * size;
    return items;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = ogg_int64_t(file.pos);
    else if (whence == SEEK_END)
        base = ogg_int64_t(file.size);
    else if (whence != SEEK_SET)
        return -1;
    const ogg_int64_t to = base + offset;
    // Landing exactly on the end is allowed, since libvorbisfile seeks there to measure the
    // stream. A refused seek leaves the cursor where it was.
    if (to < 0 || to > ogg_int64_t(file.size)) return -1;
    file.pos = std::size_t(to);
    return 0;
}

long MemTell(void* source) {
    return long(static_cast<MemoryFile*>(source)->pos);
}

bool IsOgg(const unsigned char* data, std::size_t size) {
    return size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

bool DecodeOgg(const unsigned char* data, std::size_t size, Pcm& out) {
    MemoryFile file{data, size, 0};
    // With no close callback, ov_clear leaves the source alone; it lives on this stack frame and
    // owns nothing.
    const ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return false;
    const vorbis_info* const info = ov_info(&vf, -1);
    bool ok = info && info->channels > 0 && info->rate > 0 && info->rate <= INT_MAX;
    if (ok) {
        out.channels = info->channels;
        out.rate = int(info->rate);
        out.samples.clear();
        // The total only sizes the reservation; it is negative on error, and the loop below runs
        // until the stream ends either way.
        const ogg_int64_t total = ov_pcm_total(&vf, -1);
        if (total > 0) out.samples.reserve(std::size_t(total) * std::size_t(out.channels));
    }
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    std::int16_t buffer[4096];
    while (ok) {
        int link = 0;
        // Asks for signed two-byte words in the host's order, so the buffer can be used directly
        // as int16 values. The result is a count of bytes, hence the halving when samples are
        // appended.
        const long got =
            ov_read(&vf, reinterpret_cast<char*>(buffer), int(sizeof buffer), bigEndian, 2, 1, &link);
        if (got == 0) break;
        if (got == OV_HOLE) continue; // a gap in the stream: play on past it
        if (got < 0) {
            ok = false;
            break;
        }
        // A chained stream that changes its layout midway would play at the wrong speed: end there.
        const vorbis_info* const now = ov_info(&vf, link);
        if (!now || now->channels != out.channels || now->rate != out.rate) break;
        out.samples.insert(out.samples.end(), buffer, buffer + got / 2);
    }
    ov_clear(&vf);
    // Keeps the sample count a multiple of the channel count; with no channels set it becomes
    // zero.
    const std::size_t whole = out.channels > 0 ? out.samples.size() / std::size_t(out.channels) : 0;
    out.samples.resize(whole * std::size_t(out.channels));
    return ok;
}

bool DecodeWav(const unsigned char* data, std::size_t size, Pcm& out) {
    // SDL takes the length as an int.
    if (size > std::size_t(INT_MAX)) return false;
    SDL_RWops* const rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return false;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands rw to SDL, which closes it on failure too.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return false;
    std::vector<std::uint8_t> converted;
    const bool ok = ConvertSamples(spec.format, spec.channels, spec.freq, buffer, length, AUDIO_S16SYS,
                                   spec.channels, spec.freq, converted);
    // Released before the result is tested, so both outcomes free it.
    SDL_FreeWAV(buffer);
    if (!ok) return false;
    out.rate = spec.freq;
    out.channels = spec.channels;
    out.samples.resize(converted.size() / sizeof(std::int16_t));
    if (!converted.empty()) std::memcpy(out.samples.data(), converted.data(), out.samples.size() * 2);
    return true;
}

} // namespace

std::uint16_t PcmFormat() {
    return AUDIO_S16SYS;
}

bool DecodeSound(const void* data, std::size_t size, Pcm& out) {
    out = Pcm{};
    if (!data || size == 0) return false;
    const unsigned char* const bytes = static_cast<const unsigned char*>(data);
    const bool ok = IsOgg(bytes, size) ? DecodeOgg(bytes, size, out) : DecodeWav(bytes, size, out);
    if (!ok) out = Pcm{};
    return ok;
}

bool ConvertSamples(std::uint16_t fromFormat, int fromChannels, int fromRate, const void* data,
                    std::size_t size, std::uint16_t toFormat, int toChannels, int toRate,
                    std::vector<std::uint8_t>& out) {
    out.clear();
    if (fromChannels <= 0 || fromRate <= 0 || toChannels <= 0 || toRate <= 0) return false;
    const std::size_t inFrame = std::size_t(SDL_AUDIO_BITSIZE(fromFormat) / 8) * std::size_t(fromChannels);
    const std::size_t outFrame = std::size_t(SDL_AUDIO_BITSIZE(toFormat) / 8) * std::size_t(toChannels);
    if (inFrame == 0 || outFrame == 0) return false;
    // A trailing partial frame is dropped: 10 bytes of 4-byte frames leave 8.
    const std::size_t usable = size / inFrame * inFrame;
    const unsigned char* const bytes = static_cast<const unsigned char*>(data);
    if (fromFormat == toFormat && fromChannels == toChannels && fromRate == toRate) {
        out.assign(bytes, bytes + usable);
        return true;
    }
    if (usable == 0) return true;
    // SDL_AudioCVT rather than SDL_AudioStream: the stream of SDL 2.26 drops its last 1024 frames
    // on flush when it resamples.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, SDL_AudioFormat(fromFormat), Uint8(fromChannels), fromRate,
                          SDL_AudioFormat(toFormat), Uint8(toChannels), toRate) < 0)
        return false;
    // SDL converts in place, so the buffer must hold the largest intermediate stage, len_mult
    // times the input: 1000 bytes at a len_mult of 4 with 4-byte output frames reserve 4004.
    // Computed in double so the limit check sees the true size before any narrowing to int.
    const double room = double(usable) * std::max(cvt.len_mult, 1) + double(outFrame);
    if (usable > std::size_t(INT_MAX) || room > double(INT_MAX)) return false;
    out.resize(std::size_t(room));
    std::memcpy(out.data(), bytes, usable);
    cvt.buf = out.data();
    cvt.len = int(usable);
    if (SDL_ConvertAudio(&cvt) != 0) {
        out.clear();
        return false;
    }
    // len_cvt is the byte length actually produced, cut to whole output frames: 4003 bytes of
    // 4-byte frames become 4000.
    out.resize(std::size_t(std::max(cvt.len_cvt, 0)) / outFrame * outFrame);
    return true;
}

} // namespace plat
