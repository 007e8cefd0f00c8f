#pragma once
// The current directory set to a folder for as long as this lives, and given back after: a run
// inside the process names its files relative to it.
#include <string>

namespace support {

class InsideFolder {
public:
    explicit InsideFolder(const std::string& path);
    ~InsideFolder();
    InsideFolder(const InsideFolder&) = delete;
    InsideFolder& operator=(const InsideFolder&) = delete;

private:
    int previous_;  // the directory to go back to
};

}  // namespace support
