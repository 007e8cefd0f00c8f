#pragma once
// A fresh directory under /tmp for one test or benchmark, removed with everything in it at
// destruction.
#include <string>
#include <string_view>

namespace support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const;  // path() + "/" + name
    void write(std::string_view name, std::string_view content) const;
    std::string read(std::string_view name) const;  // whole file, bytes as they are
    bool exists(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace support
