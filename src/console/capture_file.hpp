#pragma once
// A file that takes what a run writes to one of its streams in place of the terminal, read
// back piece by piece while the run goes on: each take gives what was written since the last.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

class CaptureFile {
public:
    CaptureFile() = default;
    ~CaptureFile();
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    // Makes the file `name`, which must not exist: nothing, or the system's reason.
    std::optional<std::string> make(std::string_view name);
    // The descriptor the run writes to.
    int descriptor() const { return fd_; }
    // What was written since the last take.
    std::string take();

private:
    int fd_ = -1;
    std::uint64_t taken_ = 0;
};

}  // namespace console
