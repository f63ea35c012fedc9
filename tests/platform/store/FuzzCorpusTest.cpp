// The store-opening fuzz target replayed over its seed corpus, so that every build runs it.
#include "../../../fuzz/fuzz_store_open.cpp"

#include <gtest/gtest.h>

TEST(FuzzStoreOpen, CadaArquivoDoCorpusInicialAbreSemFalhar) {
    const auto corpus =
        std::filesystem::path(__FILE__).parent_path() / "../../../fuzz/corpus/store_open";
    size_t arquivos = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = ReadAll(entry.path());
        EXPECT_EQ(
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            0);
        ++arquivos;
    }
    EXPECT_GE(arquivos, 5u);
}
