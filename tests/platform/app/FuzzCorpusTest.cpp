// The script and command-line fuzz targets replayed over their seed corpora, so that every
// build runs them. Both define the fuzzer's entry point: each gets a name of its own here.
#define LLVMFuzzerTestOneInput FuzzRoteiro
#include "../../../fuzz/fuzz_script.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzOpcoes
#include "../../../fuzz/fuzz_options.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/ReproduzCorpus.h"

namespace {
const auto kCorpus = std::filesystem::path(__FILE__).parent_path() / "../../../fuzz/corpus";
}

TEST(FuzzRoteiro, CadaRoteiroDoCorpusInicialELidoOuRecusadoSemFalhar) {
    EXPECT_GE(ReproduzCorpus(kCorpus / "script", FuzzRoteiro), 5u);
}

TEST(FuzzOpcoes, CadaLinhaDeComandoDoCorpusInicialELidaOuRecusadaSemFalhar) {
    EXPECT_GE(ReproduzCorpus(kCorpus / "options", FuzzOpcoes), 3u);
}
