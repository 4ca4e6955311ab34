// libFuzzer entry: every reader of a console file (fuzz/file_readers.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/file_readers.h"
#include "fuzz/fuzz_bodies.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // scripts/fuzz asks how many readers there are, to put each fixture file
    // behind every selector byte.
    if (std::getenv("PRADNEX_FUZZ_READERS")) {
        std::printf("%zu\n", fuzzkit::File_Readers().size());
        std::exit(0);
    }
    fuzzkit::Fuzz_Init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzkit::Fuzz_Files(data, size);
}
