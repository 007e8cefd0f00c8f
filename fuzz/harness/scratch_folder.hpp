#pragma once
// The folder a fuzz target writes its files in, made once per process and removed with
// everything in it when the process ends normally. It lives in memory (/dev/shm) where that is
// possible: a disk's file system makes every run wait for the files it writes and deletes.
#include <string>
#include <string_view>

namespace fuzz {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const;  // path() + "/" + name
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;  // the whole file; it must exist
    bool exists(std::string_view name) const;
    // Removes every entry but `keep`, so no run sees what an earlier one made.
    void clear_except(std::string_view keep) const;

private:
    std::string path_;
};

}  // namespace fuzz
