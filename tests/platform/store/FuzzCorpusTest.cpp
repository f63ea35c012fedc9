// The store-opening fuzz target replayed over its seed corpus, so that every build runs it.
#include "../../../fuzz/fuzz_store_open.cpp"

#include <gtest/gtest.h>

#include "support/ReproduzCorpus.h"

TEST(FuzzStoreOpen, CadaArquivoDoCorpusInicialAbreSemFalhar) {
    const auto corpus =
        std::filesystem::path(__FILE__).parent_path() / "../../../fuzz/corpus/store_open";
    EXPECT_GE(ReproduzCorpus(corpus, LLVMFuzzerTestOneInput), 5u);
}
