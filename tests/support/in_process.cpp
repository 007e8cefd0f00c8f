#include "support/in_process.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "console/console.hpp"
#include "console/stop.hpp"
#include "console/text_file.hpp"
#include "control/first_run_notice.hpp"
#include "control/offers.hpp"
#include "dialogue/dialogue.hpp"
#include "directions/directions_file.hpp"
#include "sections/sections.hpp"
#include "support/inside_folder.hpp"
#include "support/memory_file.hpp"

namespace support {
namespace {

void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

std::string contents_of(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    require(fd >= 0, "cannot open the test file");
    std::string bytes;
    std::array<char, 4096> block{};
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        // Zero is the end of the file, a negative count an error; both close the descriptor before
        // require can throw.
        if (n <= 0) {
            ::close(fd);
            require(n == 0, "cannot read the test file");
            return bytes;
        }
        bytes.append(block.data(), static_cast<std::size_t>(n));
    }
}

// /dev/null, open for as long as this lives: the screen's output goes there.
class NullOutput {
public:
    // If the open fails, the constructor throws and the destructor does not run, so close is not
    // called with -1.
    NullOutput() : fd_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) { require(fd_ >= 0, "cannot open /dev/null"); }
    ~NullOutput() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    NullOutput(const NullOutput&) = delete;
    NullOutput& operator=(const NullOutput&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

CollectedTest collect_test(const std::string& folder, std::string_view answers, bool key_part) {
    CollectedTest collected;
    MemoryFile input("answers");
    input.reset(answers);
    const MemoryFile errors("errors");
    const NullOutput null;
    {
        const InsideFolder inside(folder);
        console::Console console(console::Streams{input.fd(), null.fd(), errors.fd()});
        dialogue::Dialogue dialogue(console.screen(), console.keyboard(), console.error_output());
        if (directions::write_defaults_if_missing())
            control::show_first_run_notice(console.screen(), console.keyboard());
        console::TextFile directions_file = directions::open_directions(console.hand_overs());
        require(directions::header_intact(directions_file), "the directions file was changed");
        // Named by its whole path, which is no constant: GCC would otherwise see the fixed-size
        // copies of a short name through and warn about the longer ones it cannot take.
        const std::string test_file_name = folder + "/test.txt";
        console::TextFile test_file(test_file_name);
        test_file.create();
        try {
            control::offer_sections(dialogue, directions_file, test_file, &collected.paper);
            test_file.close();
            if (key_part) sections::ask_key(dialogue, collected.paper);
        } catch (const console::Stop& stop) {
            require(stop.reason == console::Stop::Reason::input_ended, "the dialogue stopped");
            collected.input_ended = true;
        }
        test_file.close();
        collected.test_file = contents_of(test_file_name);
    }
    collected.errors = errors.contents();
    return collected;
}

}  // namespace support
