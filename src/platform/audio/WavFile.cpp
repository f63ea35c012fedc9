#include "platform/audio/WavFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace platform {

namespace {
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
}  // namespace

void WriteWav(const SoundClip& clip, const std::string& path) {
    const auto pcm = clip.ToPcm16();
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    Put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 1);  // mono
    Put32(bytes, uint32_t(clip.SampleRate()));
    Put32(bytes, uint32_t(clip.SampleRate()) * 2);
    Put16(bytes, 2);
    Put16(bytes, 16);
    bytes += "data";
    Put32(bytes, dataBytes);
    for (int16_t s : pcm) Put16(bytes, uint16_t(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write the WAV file '" + path +
                                 "': " + std::strerror(errno) + "; check that its folder exists");
}

}  // namespace platform
