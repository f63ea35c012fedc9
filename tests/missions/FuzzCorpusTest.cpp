// The two mission fuzz targets replayed over their seed corpora, so that every build runs them.
// Both define the fuzzer's entry point: each gets a name of its own here.
#define LLVMFuzzerTestOneInput FuzzMissaoGuardada
#include "../../fuzz/fuzz_missao_guardada.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzRegistroMissao
#include "../../fuzz/fuzz_registro_missao.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ReproduzCorpus.h"

namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus";

}  // namespace

TEST(FuzzMissoes, CadaMissaoGuardadaDoCorpusInicialELidaOuRecusadaSemFalhar) {
    EXPECT_GE(ReproduzCorpus(kCorpus / "missao_guardada", FuzzMissaoGuardada), 5u);
}

TEST(FuzzMissoes, CadaRegistroDoCorpusInicialELidoOuRecusadoSemFalhar) {
    EXPECT_GE(ReproduzCorpus(kCorpus / "registro_missao", FuzzRegistroMissao), 5u);
}
