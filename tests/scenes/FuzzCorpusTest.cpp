// The scene values fuzz target replayed over its seed corpus, so that every build runs it.
#include "../../fuzz/fuzz_valores_jogo.cpp"

#include <gtest/gtest.h>

#include "support/ReproduzCorpus.h"

TEST(FuzzValoresJogo, CadaArquivoDoCorpusInicialELidoOuRecusadoSemFalhar) {
    const auto corpus =
        std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus/valores_jogo";
    EXPECT_GE(ReproduzCorpus(corpus, LLVMFuzzerTestOneInput), 2u);
}
