// libFuzzer entry: the reply path of a wired console (fuzz/fuzz_bodies.h).
#include "fuzz/fuzz_bodies.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzkit::Fuzz_Init(argc, argv);
    // The console (and its windows) made here, not inside the first input's time limit.
    fuzzkit::Fuzz_Receiver(nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzkit::Fuzz_Receiver(data, size);
}
