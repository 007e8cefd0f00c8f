#pragma once
// A zip archive built in memory: the container of the word-processor documents and of the
// learning platforms' packages. The same entries give the same bytes (a fixed time on every
// entry, no extra fields), so an output is rebuilt byte for byte from the same answers.
#include <string>
#include <string_view>
#include <vector>

namespace archive {

struct ZipEntry {
    std::string name;      // the path inside the archive, '/' between folders
    std::string contents;  // the entry's bytes
    // Stored as they are rather than deflated: an OpenDocument's "mimetype" must be.
    bool stored = false;
};

// The archive of the entries, in their order. Throws std::runtime_error when the zip library
// fails (out of memory); the message names what it was doing.
std::string zip_archive(const std::vector<ZipEntry>& entries);

}  // namespace archive
