#pragma once
// Ogg Vorbis made in memory, for the sound tool and for the tests that need Ogg files.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <string>

namespace vorbisenc {

inline void AppendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
}

// `frames` sample frames handed to the encoder `block` at a time: fill(buffer, first, n) writes
// frames first .. first + n - 1 into buffer[channel][0 .. n - 1]. "" when the encoder refuses
// the rate, channel count or quality.
template <typename Fill>
std::string Encode(int rate, int channels, float quality, int serial, long frames, long block, Fill fill) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return {};
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::string out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0)
        AppendPage(out, page);

    long done = 0;
    bool closed = false;
    while (!closed) {
        const long n = std::min(block, frames - done);
        if (n > 0) {
            float** const buffer = vorbis_analysis_buffer(&vd, int(n));
            fill(buffer, done, n);
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0); // end of stream: the loop below drains every block
            closed = true;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0)
                    AppendPage(out, page);
            }
        }
    }
    while (ogg_stream_flush(&os, &page) != 0)
        AppendPage(out, page);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace vorbisenc
