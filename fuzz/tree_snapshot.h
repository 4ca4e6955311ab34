#pragma once
// The files and folders under a root, kept once and put back byte for byte:
// whatever was written since is undone, whatever was added goes. It runs
// before every fuzz input, so it walks with plain system calls and compares
// contents in one reused buffer rather than through Qt's file classes, whose
// large directory buffers cost more than an input under the sanitizers.
// Contents are compared, not timestamps: a tmpfs stamps writes with a clock
// coarser than an input.
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace fuzzkit {

class TreeSnapshot {
public:
    void take(const std::string& root);
    void restore();
    bool empty() const { return root_.empty(); }

private:
    bool sameContent(const std::string& path, const std::string& bytes);
    std::string root_;
    std::unordered_map<std::string, std::string> files_;
    std::set<std::string> dirs_;  // sorted: a folder before the folders inside it
    std::vector<char> buf_;
};

}  // namespace fuzzkit
