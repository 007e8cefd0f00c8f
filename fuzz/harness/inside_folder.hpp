#pragma once
// The current directory set to a folder for as long as this lives, and given back after, so
// files the fuzzer writes with relative names land where it was started.
#include <string>

namespace fuzz {

class InsideFolder {
public:
    explicit InsideFolder(const std::string& path);
    ~InsideFolder();
    InsideFolder(const InsideFolder&) = delete;
    InsideFolder& operator=(const InsideFolder&) = delete;

private:
    int previous_;  // the directory to go back to
};

}  // namespace fuzz
