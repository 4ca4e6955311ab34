#pragma once
// The bodies of the fuzz targets: plain functions, so that the corpus replay
// test runs them with the ordinary compiler too.
#include <cstddef>
#include <cstdint>

namespace fuzzkit {

// Byte 0 picks the starting state (idle, or a row of Transfer_Starts); every
// later byte goes into the receiver, except kTick, which lets one second of
// virtual time pass (time-outs, resends, continuations and job steps).
inline constexpr std::uint8_t kTick = 0xFE;
int Fuzz_Receiver(const std::uint8_t* data, std::size_t size);

// Byte 0 picks a row of File_Readers; the rest is that file's bytes.
int Fuzz_Files(const std::uint8_t* data, std::size_t size);

// A QApplication for the widgets, offscreen (the libFuzzer mains call it).
void Fuzz_Init(int* argc, char*** argv);

}  // namespace fuzzkit
