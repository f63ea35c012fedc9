// The timestamp fuzz target replayed over its seed corpus, so that every build runs it.
#include "../../fuzz/fuzz_timestamp.cpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/clock/ScopedTimeZone.h"
#include "support/ReproduzCorpus.h"

namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus/timestamp";

// A target with a planted fault: the first byte 'X' traps, as a broken parser would.
int AlvoQuebrado(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] == 'X') __builtin_trap();
    return 0;
}

}  // namespace

TEST(FuzzTimeStamp, CadaTextoDoCorpusInicialELidoSemFalhar) {
    // Local times read differently in every zone: one with daylight saving shows the most.
    platform::ScopedTimeZone fuso("BRT3BRST,M10.3.0/0,M2.3.0/0");
    EXPECT_GE(ReproduzCorpus(kCorpus, LLVMFuzzerTestOneInput), 5u);
}

TEST(FuzzTimeStamp, AReproducaoApontaAEntradaQueDerrubaOAlvo) {
    const auto pasta =
        std::filesystem::temp_directory_path() / ("corpus_quebrado_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    std::ofstream(pasta / "boa") << "5249000000000000";
    std::ofstream(pasta / "derruba") << "X";
    EXPECT_NONFATAL_FAILURE(ReproduzCorpus(pasta, AlvoQuebrado), "derruba");
    std::filesystem::remove_all(pasta);
}
