// The JSON fuzz target replayed over its seed corpus, so that every build runs it.
#include "../../../fuzz/fuzz_json.cpp"

#include <gtest/gtest.h>

#include "support/ReproduzCorpus.h"

TEST(FuzzJson, CadaTextoDoCorpusInicialELidoOuRecusadoSemFalhar) {
    const auto corpus = std::filesystem::path(__FILE__).parent_path() / "../../../fuzz/corpus/json";
    EXPECT_GE(ReproduzCorpus(corpus, LLVMFuzzerTestOneInput), 5u);
}
