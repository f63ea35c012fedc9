// The two mission fuzz targets replayed over their seed corpora, so that every build runs them.
#define LNL_FUZZ_REPLAY
#include "../../fuzz/fuzz_missao_guardada.cpp"
#include "../../fuzz/fuzz_registro_missao.cpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

size_t Reproduz(const char* pasta, int (*alvo)(const uint8_t*, size_t)) {
    const auto corpus = std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus" / pasta;
    size_t arquivos = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(alvo(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        ++arquivos;
    }
    return arquivos;
}

}  // namespace

TEST(FuzzMissoes, CadaMissaoGuardadaDoCorpusInicialELidaOuRecusadaSemFalhar) {
    EXPECT_GE(Reproduz("missao_guardada", FuzzMissaoGuardada), 5u);
}

TEST(FuzzMissoes, CadaRegistroDoCorpusInicialELidoOuRecusadoSemFalhar) {
    EXPECT_GE(Reproduz("registro_missao", FuzzRegistroMissao), 5u);
}
