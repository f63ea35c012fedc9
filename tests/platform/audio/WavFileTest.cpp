#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/Synth.h"
#include "platform/audio/VoiceClip.h"

using platform::SoundClip;

namespace {

struct WavFileTest : ::testing::Test {
    std::filesystem::path pasta;
    void SetUp() override {
        pasta = std::filesystem::temp_directory_path() /
                ("lnl_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }
    std::string Arquivo(const char* nome) const { return (pasta / nome).string(); }
    void Escreve(const char* nome, const std::string& bytes) const {
        std::ofstream(Arquivo(nome), std::ios::binary) << bytes;
    }
};

SoundClip Tom(int taxa, double segundos, float amplitude) {
    std::vector<float> s(size_t(taxa * segundos));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * float(std::sin(2 * 3.14159265 * 440 * double(i) / taxa));
    return SoundClip("tom", std::move(s), taxa);
}

}  // namespace

TEST_F(WavFileTest, LeDeVoltaOQueEscreveu) {
    const SoundClip tom = Tom(22050, 0.1, 0.5f);
    platform::WriteWav(tom, Arquivo("tom.wav"));
    auto lido = platform::ReadWav(Arquivo("tom.wav"), "lido");
    EXPECT_EQ(lido->Name(), "lido");
    EXPECT_EQ(lido->SampleRate(), 22050);
    ASSERT_EQ(lido->SampleCount(), tom.SampleCount());
    for (size_t i = 0; i < tom.SampleCount(); i += 97)
        EXPECT_NEAR(lido->Samples()[i], tom.Samples()[i], 1.0 / 16384);
}

TEST_F(WavFileTest, ArquivoRuimDizQualEPorque) {
    struct Caso {
        const char* nome;
        std::string bytes;
        const char* motivo;
    };
    const std::string cabeca = std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20);
    const Caso casos[] = {
        {"vazio.wav", "", "RIFF/WAVE"},
        {"texto.wav", "isto nao e som", "RIFF/WAVE"},
        {"adpcm.wav", cabeca + std::string("\x02\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x04\0", 16),
         "encoding 2"},
        {"semdados.wav",
         cabeca + std::string("\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 16), "no data"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Escreve(c.nome, c.bytes);
        try {
            platform::ReadWav(Arquivo(c.nome), "x");
            ADD_FAILURE() << "read a bad file";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.nome), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(platform::ReadWav(Arquivo("nao_existe.wav"), "x"), std::runtime_error);
}

TEST_F(WavFileTest, DadosCortadosSaoLidosAteOFimDoArquivo) {
    platform::WriteWav(Tom(8000, 0.1, 0.5f), Arquivo("inteiro.wav"));
    std::ifstream in(Arquivo("inteiro.wav"), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    bytes.resize(44 + 2 * 300 + 1);  // a writer stopped mid-way, mid-sample too
    Escreve("cortado.wav", bytes);
    EXPECT_EQ(platform::ReadWav(Arquivo("cortado.wav"), "x")->SampleCount(), 300u);
}

TEST_F(WavFileTest, VozPerdeOSilencioDasPontasEFicaAbaixoDosEfeitos) {
    std::vector<float> s(22050, 0.f);  // 1 s: 0.4 s of silence, 0.2 s of tone, 0.4 s of silence
    const SoundClip tom = Tom(22050, 0.2, 0.9f);
    std::copy(tom.Samples().begin(), tom.Samples().end(), s.begin() + 8820);
    auto voz = platform::PrepareVoice(SoundClip("voz", s, 22050), "voz");
    EXPECT_EQ(voz->SampleRate(), platform::synth::kSampleRate);
    EXPECT_NEAR(voz->LengthSeconds(), 0.23, 0.01);
    float pico = 0;
    for (float v : voz->Samples()) pico = std::max(pico, std::fabs(v));
    EXPECT_NEAR(pico, platform::kVoicePeak, 0.01f);
    EXPECT_LT(std::fabs(voz->Samples().front()), 0.01f);
    EXPECT_LT(std::fabs(voz->Samples().back()), 0.01f);
    EXPECT_EQ(platform::PrepareVoice(SoundClip("mudo", std::vector<float>(100), 22050), "mudo")
                  ->SampleCount(),
              0u);
}
