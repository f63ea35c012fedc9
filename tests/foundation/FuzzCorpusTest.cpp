// The timestamp fuzz target replayed over its seed corpus, so that every build runs it.
#include "../../fuzz/fuzz_timestamp.cpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(FuzzTimeStamp, CadaTextoDoCorpusInicialELidoSemFalhar) {
    const auto corpus =
        std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus/timestamp";
    size_t arquivos = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            0);
        ++arquivos;
    }
    EXPECT_GE(arquivos, 5u);
}
