#pragma once
// A file in memory that stands for a standard descriptor of a run: filled and rewound before the
// run, read back after it.
#include <string>
#include <string_view>

namespace support {

class MemoryFile {
public:
    explicit MemoryFile(const char* name);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int fd() const { return fd_; }
    // The file holds exactly `bytes` and the next read starts at its beginning.
    void reset(std::string_view bytes = {});
    std::string contents() const;

private:
    int fd_;
};

}  // namespace support
