/*
 * Turns a tone into samples and these into an Ogg Vorbis file held in memory. The encoder lends
 * its own buffer, one plane per channel, which is filled with values of the wave and then
 * compressed. The order is fixed: ask for the buffer, fill it, then encode once with the same
 * number of frames.
 */
#include "engine/tone.h"

#include <cmath>
#include <numbers>

#include <vorbis/vorbisenc.h>

namespace vulo {
namespace {

class Encoder {
public:
    Encoder(int channels, int sampleRate) {
        vorbis_info_init(&_info);
        vorbis_encode_init_vbr(&_info, channels, sampleRate, 1);
        vorbis_comment_init(&_comment);
        // The state is built on the info and the block on the state, hence this order and its
        // reverse in the destructor.
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);
    }
    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    float** buffer(int frames) { return vorbis_analysis_buffer(&_state, frames); }

    std::string encode(int frames) {
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &_comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) _writePage(header);

        vorbis_analysis_wrote(&_state, frames);
        // Zero frames mark the end of the stream, so that the last blocks come out too.
        vorbis_analysis_wrote(&_state, 0);
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            _writePage(packet);
        }
        return _bytes;
    }

private:
    void _writePage(ogg_packet& packet) {
        ogg_stream_packetin(&_stream, &packet);
        // Flushing after each packet puts it on pages of its own. Vorbis demands such a break
        // between the headers and the audio.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len)
                .append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_comment _comment;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

}  // namespace

double Tone::at(double time, int channel) const {
    // A level of 0.5 gives 0.25 on channel 1.
    return std::ldexp(level, -channel) * std::cos(2 * std::numbers::pi * hertz * time);
}

std::string Tone::encoded() const {
    Encoder encoder(channels, sampleRate);
    const auto frames = static_cast<int>(std::lround(seconds * sampleRate));
    float** planes = encoder.buffer(frames);
    for (int channel = 0; channel < channels; ++channel) {
        // The factor 1.0 avoids an integer division, which would give time 0 throughout the first
        // second.
        for (int i = 0; i < frames; ++i)
            planes[channel][i] = static_cast<float>(at(1.0 * i / sampleRate, channel));
    }
    return encoder.encode(frames);
}

}  // namespace vulo
