#include "archive/zip_archive.hpp"

#include <zip.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace archive {
namespace {

// 1 January 2000, 00:00, in MS-DOS form: a fixed time, so that the archive never dates itself.
constexpr std::uint16_t kDosTime = 0;
constexpr std::uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

[[noreturn]] void fail(std::string_view what, zip_error_t* error) {
    std::string message = "zip: ";
    message += what;
    message += ": ";
    message += zip_error_strerror(error);
    throw std::runtime_error(message);
}

[[noreturn]] void fail(std::string_view what, zip_t* zip) { fail(what, zip_get_error(zip)); }

void add_entry(zip_t* zip, const ZipEntry& entry) {
    zip_source_t* source = zip_source_buffer(zip, entry.contents.data(), entry.contents.size(), 0);
    if (source == nullptr) fail("an entry's bytes", zip);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail("an entry", zip);
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(zip, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) != 0) {
        fail("an entry's compression", zip);
    }
    if (zip_file_set_dostime(zip, at, kDosTime, kDosDate, 0) != 0) fail("an entry's time", zip);
}

// The bytes a closed archive left in its source.
std::string read_all(zip_source_t* source) {
    if (zip_source_open(source) != 0) fail("the archive's bytes", zip_source_error(source));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        zip_source_close(source);
        fail("the archive's size", zip_source_error(source));
    }
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        fail("the archive's bytes", zip_source_error(source));
    }
    return bytes;
}

}  // namespace

std::string zip_archive(const std::vector<ZipEntry>& entries) {
    // The library removes an archive left with no entry; an empty one is its end record alone.
    if (entries.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');
    zip_error_t error;
    zip_error_init(&error);
    Source source{zip_source_buffer_create(nullptr, 0, 0, &error)};
    if (!source) fail("a buffer", &error);
    zip_t* zip = zip_open_from_source(source.get(), ZIP_TRUNCATE, &error);
    if (zip == nullptr) fail("a new archive", &error);
    // The archive releases its source when it closes; this one outlives it, to be read.
    zip_source_keep(source.get());
    try {
        for (const ZipEntry& entry : entries) add_entry(zip, entry);
    } catch (...) {
        zip_discard(zip);
        throw;
    }
    if (zip_close(zip) != 0) {
        const std::string message = zip_error_strerror(zip_get_error(zip));
        zip_discard(zip);
        throw std::runtime_error("zip: the archive: " + message);
    }
    return read_all(source.get());
}

}  // namespace archive
