#pragma once
// A fresh directory for one test, benchmark or fuzz target, removed with everything in it at
// destruction. It lies under /tmp, or in memory (/dev/shm, where that can be written) for a
// fuzz target, whose runs a disk's file system would keep waiting for the files they write and
// delete.
#include <string>
#include <string_view>

namespace support {

class TempDir {
public:
    enum class Place { tmp, memory };

    explicit TempDir(Place place = Place::tmp);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const;  // path() + "/" + name
    void write(std::string_view name, std::string_view content) const;
    std::string read(std::string_view name) const;  // whole file, bytes as they are
    bool exists(std::string_view name) const;
    // Removes every entry but `keep`, so no run sees what an earlier one made.
    void clear_except(std::string_view keep) const;

private:
    std::string path_;
};

}  // namespace support
