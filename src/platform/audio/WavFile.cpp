#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
uint32_t Get32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
    return v;
}
uint16_t Get16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

struct Formato {
    uint16_t codificacao = 0;  // 1 PCM, 3 float
    uint16_t canais = 0;
    uint32_t taxa = 0;
    uint16_t bits = 0;
};

// One sample as a float in [-1, 1].
float Amostra(const std::string& b, size_t at, const Formato& f) {
    if (f.codificacao == 3) {
        const uint32_t raw = Get32(b, at);
        float v;
        std::memcpy(&v, &raw, sizeof v);
        return v;
    }
    if (f.bits == 8) return (float(uint8_t(b[at])) - 128.f) / 128.f;
    return float(int16_t(Get16(b, at))) / 32768.f;
}

std::vector<float> Amostras(const std::string& bytes, size_t inicio, size_t tamanho,
                            const Formato& f) {
    const size_t bytesPorAmostra = f.bits / 8u;
    const size_t quadro = bytesPorAmostra * f.canais;
    std::vector<float> saida(tamanho / quadro);
    for (size_t i = 0; i < saida.size(); ++i) {
        float soma = 0;
        for (size_t c = 0; c < f.canais; ++c)
            soma += Amostra(bytes, inicio + i * quadro + c * bytesPorAmostra, f);
        saida[i] = soma / float(f.canais);
    }
    return saida;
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

std::shared_ptr<SoundClip> ReadWav(const std::string& path, std::string name) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the WAV file '" + path +
                                 "': " + std::strerror(errno));
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    auto falha = [&](const std::string& porque) {
        return std::runtime_error("the file '" + path +
                                  "' is not a WAV file the game can read: " + porque);
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw falha("it does not start with a RIFF/WAVE header");
    Formato formato;
    bool temFormato = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t tamanho = std::min<size_t>(Get32(bytes, at + 4), bytes.size() - at - 8);
        const size_t corpo = at + 8;
        if (id == "fmt ") {
            if (tamanho < 16) throw falha("its format chunk is too short");
            formato = {Get16(bytes, corpo), Get16(bytes, corpo + 2), Get32(bytes, corpo + 4),
                       Get16(bytes, corpo + 14)};
            const bool pcm = formato.codificacao == 1 && (formato.bits == 8 || formato.bits == 16);
            const bool real = formato.codificacao == 3 && formato.bits == 32;
            if (!pcm && !real)
                throw falha("encoding " + std::to_string(formato.codificacao) + " with " +
                            std::to_string(formato.bits) +
                            " bits (use 8- or 16-bit PCM or 32-bit float)");
            if (formato.canais == 0) throw falha("it declares no channel");
            temFormato = true;
        } else if (id == "data") {
            if (!temFormato) throw falha("its data comes before its format");
            if (formato.taxa < uint32_t(SoundClip::kMinSampleRate) ||
                formato.taxa > uint32_t(SoundClip::kMaxSampleRate))
                throw falha("a rate of " + std::to_string(formato.taxa) + " Hz");
            return std::make_shared<SoundClip>(
                std::move(name), Amostras(bytes, corpo, tamanho, formato), int(formato.taxa));
        }
        at = corpo + tamanho + (tamanho & 1u);  // chunks are padded to an even size
    }
    throw falha("it has no data chunk");
}

}  // namespace platform
