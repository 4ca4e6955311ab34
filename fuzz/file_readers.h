#pragma once
// Every reader of a file the console keeps, one row each: the file and what
// reads it. The file fuzzer picks a row by its first byte; a new reader is a
// new row.
#include <QString>
#include <functional>
#include <vector>

namespace core {
class App;
}

namespace fuzzkit {

struct FileReaderRow {
    const char* name;
    QString file;                          // console path the bytes go into
    std::function<void(core::App&)> read;  // reads it as the console does
    int window = 0;                        // the window it fills, kept open between inputs
    bool rewrites = false;                 // writes the file back, changed, after reading it
};
const std::vector<FileReaderRow>& File_Readers();

}  // namespace fuzzkit
