// The zip archives of the documents and packages, opened again with the zip library's reader.
#include "archive/zip_archive.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

namespace {

struct ReadEntry {
    std::string name;
    std::string contents;
    zip_uint16_t method;
};

std::vector<ReadEntry> read_back(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(zip, nullptr) << zip_error_strerror(&error);
    std::vector<ReadEntry> entries;
    if (zip == nullptr) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const auto at = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_index(zip, at, 0, &stat);
        std::string contents(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, at, 0);
        EXPECT_EQ(zip_fread(file, contents.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        entries.push_back({stat.name, contents, stat.comp_method});
    }
    zip_close(zip);
    return entries;
}

TEST(ZipArchive, HoldsEveryEntryInOrderAsGiven) {
    const std::vector<archive::ZipEntry> entries{
        {"mimetype", "application/vnd.oasis.opendocument.text", true},
        {"content.xml", std::string(5000, 'x') + "\xC3\xA9t\xC3\xA9", false},
        {"META-INF/manifest.xml", "", false},
    };
    const std::string bytes = archive::zip_archive(entries);
    const std::vector<ReadEntry> back = read_back(bytes);
    ASSERT_EQ(back.size(), entries.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, entries[i].name);
        EXPECT_EQ(back[i].contents, entries[i].contents);
        EXPECT_EQ(back[i].method, entries[i].stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE);
    }
    // A stored first entry stands in the clear right after its local header (30 bytes and the
    // name, no extra field), where readers of OpenDocument look for it.
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    EXPECT_EQ(bytes.substr(38, entries[0].contents.size()), entries[0].contents);
    EXPECT_LT(bytes.size(), 1000U) << "the long entry should be deflated";
}

TEST(ZipArchive, SameEntriesGiveTheSameBytes) {
    const std::vector<archive::ZipEntry> entries{{"a.xml", "<a/>", false}, {"b/c.txt", "c", true}};
    EXPECT_EQ(archive::zip_archive(entries), archive::zip_archive(entries));
    EXPECT_TRUE(read_back(archive::zip_archive({})).empty());
}

}  // namespace
