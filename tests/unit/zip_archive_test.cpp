// The zip archives of the documents and packages, opened again with the zip library's reader.
#include "archive/zip_archive.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/zip_parts.hpp"

namespace {

TEST(ZipArchive, HoldsEveryEntryInOrderAsGiven) {
    const std::vector<archive::ZipEntry> entries{
        {"mimetype", "application/vnd.oasis.opendocument.text", true},
        {"content.xml", std::string(5000, 'x') + "\xC3\xA9t\xC3\xA9", false},
        {"META-INF/manifest.xml", "", false},
    };
    const std::string bytes = archive::zip_archive(entries);
    const std::vector<support::ZipPart> back = support::zip_parts(bytes);
    ASSERT_EQ(back.size(), entries.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, entries[i].name);
        EXPECT_EQ(back[i].contents, entries[i].contents);
        EXPECT_EQ(back[i].stored, entries[i].stored);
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
    EXPECT_TRUE(support::zip_parts(archive::zip_archive({})).empty());
}

}  // namespace
