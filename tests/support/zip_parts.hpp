#pragma once
// The entries of a zip archive in memory, read back with the zip library's own reader, for the
// tests of the archives the program builds (documents, packages).
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

namespace support {

struct ZipPart {
    std::string name;
    std::string contents;
    bool stored;  // kept as it is rather than deflated
};

// Every entry, in the archive's order; a failure to open it is a test failure, and no entry.
inline std::vector<ZipPart> zip_parts(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(zip, nullptr) << zip_error_strerror(&error);
    std::vector<ZipPart> parts;
    if (zip == nullptr) return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const auto at = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_index(zip, at, 0, &stat);
        std::string contents(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, at, 0);
        EXPECT_EQ(zip_fread(file, contents.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        parts.push_back({stat.name, contents, stat.comp_method == ZIP_CM_STORE});
    }
    zip_close(zip);
    return parts;
}

}  // namespace support
