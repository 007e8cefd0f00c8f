#include "support/in_process.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "console/console.hpp"
#include "console/stop.hpp"
#include "console/text_file.hpp"
#include "control/offers.hpp"
#include "dialogue/dialogue.hpp"
#include "directions/directions_file.hpp"

namespace support {
namespace {

void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

// A descriptor that lives as long as this does.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) { require(fd_ >= 0, "cannot open a descriptor"); }
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// A file in memory holding `bytes`, read from its start.
int memory_file(std::string_view bytes) {
    const int fd = ::memfd_create("answers", MFD_CLOEXEC);
    require(fd >= 0, "memfd_create failed");
    require(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "cannot fill a memory file");
    require(::lseek(fd, 0, SEEK_SET) == 0, "cannot rewind a memory file");
    return fd;
}

std::string contents(int fd) {
    std::string bytes;
    std::array<char, 4096> block{};
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, block.data(), block.size(), at);
        require(n >= 0, "cannot read a file");
        if (n == 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(n));
        at += n;
    }
}

// The current directory set to a folder while this lives.
class Inside {
public:
    explicit Inside(const std::string& folder) : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        require(previous_.fd() >= 0 && ::chdir(folder.c_str()) == 0, "cannot enter the folder");
    }
    ~Inside() {
        if (::fchdir(previous_.fd()) != 0) std::abort();
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

private:
    Descriptor previous_;
};

}  // namespace

CollectedTest collect_test(const std::string& folder, std::string_view answers) {
    CollectedTest collected;
    const Descriptor input(memory_file(answers));
    const Descriptor errors(memory_file({}));
    const Descriptor null(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    {
        const Inside inside(folder);
        console::Console console(console::Streams{input.fd(), null.fd(), errors.fd()});
        dialogue::Dialogue dialogue(console.screen(), console.keyboard(), console.error_output());
        console::TextFile directions_file = directions::open_directions(console.screen(), console.keyboard());
        require(directions::header_intact(directions_file), "the directions file was changed");
        // Named by its whole path, which is no constant: GCC would otherwise see the fixed-size
        // copies of a short name through and warn about the longer ones it cannot take.
        const std::string test_file_name = folder + "/test.txt";
        console::TextFile test_file(test_file_name);
        test_file.create();
        try {
            control::offer_sections(dialogue, directions_file, test_file, &collected.paper);
        } catch (const console::Stop& stop) {
            require(stop.reason == console::Stop::Reason::input_ended, "the dialogue stopped");
            collected.input_ended = true;
        }
        test_file.close();
        const Descriptor written(::open(test_file_name.c_str(), O_RDONLY | O_CLOEXEC));
        collected.test_file = contents(written.fd());
    }
    collected.errors = contents(errors.fd());
    return collected;
}

}  // namespace support
