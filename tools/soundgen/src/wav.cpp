/*
 * Converts between stereo float samples and the bytes of a 16-bit PCM WAV file. Writing builds the
 * whole file in memory, compares it with what is on disk and replaces that only if it differs;
 * reading loads the whole file and walks its chunks up to the samples. Both directions use a scale
 * of 32767, and so does the in-memory rounding, which therefore gives the values a written file
 * reads back as. Failures come back as false with a message in `error`.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "synth.h"

namespace catcorp::soundgen {
namespace {

namespace fs = std::filesystem;

// WAV numbers are little-endian; writing them byte by byte makes the result independent of the
// machine's own order.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Bytes go through unsigned char first, since a signed char of 0xFF would fill the upper bits with
// ones. There is no range check: the caller must know that `at + 3` lies inside the string.
std::uint32_t get32(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}

std::uint16_t get16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                      static_cast<unsigned char>(s[at + 1]) << 8);
}

// Clamping comes before scaling, so a loud sample flattens at full scale instead of wrapping round
// to the other sign. The results run from -32767 to 32767.
std::int16_t toPcm(float x) {
    return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

void quantise(Stereo& audio) {
    for (std::vector<float>* channel : {&audio.left, &audio.right}) {
        for (float& x : *channel) {
            x = static_cast<float>(toPcm(x)) / 32767.0f;
        }
    }
}

bool writeWav(const std::string& path, const Stereo& audio, std::string& error) {
    const auto frames = static_cast<std::uint32_t>(audio.size());
    // Four bytes a frame: two channels of two bytes. One second is 176400 bytes, and the size in
    // the RIFF header is 176436, as it counts all but the first 8 of the 44 header bytes.
    const std::uint32_t bytes = frames * 4;
    std::string data;
    data.reserve(44 + bytes);
    data += "RIFF";
    put32(data, 36 + bytes);
    data += "WAVEfmt ";
    put32(data, 16);
    put16(data, 1);  // PCM
    put16(data, 2);  // stereo
    put32(data, kRate);
    put32(data, kRate * 4);
    put16(data, 4);
    put16(data, 16);
    data += "data";
    put32(data, bytes);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        put16(data, static_cast<std::uint16_t>(toPcm(audio.left[i])));
        put16(data, static_cast<std::uint16_t>(toPcm(audio.right[i])));
    }
    {
        // The inner block closes the old file before the rename, which some systems refuse while
        // the target is open. On equal bytes nothing is written, so the file keeps its time stamp.
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::string existing((std::istreambuf_iterator<char>(old)),
                                 std::istreambuf_iterator<char>());
            if (existing == data) {
                return true;
            }
        }
    }
    // The temporary file lies beside the target and so in the same file system, where a rename can
    // swap it in as a whole.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out.good()) {
            error = temp + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        error = path + ": " + ec.message();
        return false;
    }
    return true;
}

bool readWav(const std::string& path, Stereo& audio, int& rate, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        error = path + ": not a WAV file";
        return false;
    }
    int channels = 0;
    std::size_t at = 12;
    // Each chunk is a 4-byte name, a 4-byte size and the body. The condition guarantees that name
    // and size can be read; a body running past the end of the file stops the walk.
    while (at + 8 <= s.size()) {
        const std::string id = s.substr(at, 4);
        const std::uint32_t size = get32(s, at + 4);
        const std::size_t body = at + 8;
        if (body + size > s.size()) {
            break;
        }
        if (id == "fmt " && size >= 16) {
            // The size check above keeps these offsets inside the chunk: format code at 0,
            // channels at 2, rate at 4, bits per sample at 14.
            if (get16(s, body) != 1 || get16(s, body + 14) != 16) {
                error = path + ": only 16-bit PCM is read";
                return false;
            }
            channels = get16(s, body + 2);
            rate = static_cast<int>(get32(s, body + 4));
        } else if (id == "data") {
            // `channels` is still 0 if the samples come before a format chunk, which would make
            // the division below fail.
            if (channels != 1 && channels != 2) {
                error = path + ": no mono or stereo format before the samples";
                return false;
            }
            // Bytes that do not fill a whole frame are dropped: 7 bytes of stereo give one frame.
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            audio.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                const std::size_t p = body + i * 2 * static_cast<std::size_t>(channels);
                const float l = static_cast<std::int16_t>(get16(s, p)) / 32767.0f;
                const float r =
                    channels == 2 ? static_cast<std::int16_t>(get16(s, p + 2)) / 32767.0f : l;
                audio.left[i] = l;
                audio.right[i] = r;
            }
            return true;
        }
        // Chunks are padded to an even length, and the size does not count the padding: a body of
        // 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    error = path + ": no samples";
    return false;
}

}  // namespace catcorp::soundgen
