#include "support/in_process_run.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "console/console.hpp"
#include "control/program_flow.hpp"
#include "support/inside_folder.hpp"
#include "support/system_error.hpp"

namespace support {

InProcessRuns::InProcessRuns(Output output) {
    // null_ stays at -1, which run and the destructor take to mean that the transcript is kept.
    if (output == Output::kept) return;
    null_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_ < 0) throw_errno("cannot open /dev/null");
}

InProcessRuns::~InProcessRuns() {
    if (null_ >= 0) ::close(null_);
}

Finished InProcessRuns::run(const TempDir& dir, std::string_view answers, const control::Settings& settings) {
    input_.reset(answers);
    output_.reset();
    errors_.reset();
    int status = 0;
    {
        const InsideFolder inside(dir.path());
        console::Console console(console::Streams{input_.fd(), null_ >= 0 ? null_ : output_.fd(), errors_.fd()});
        status = control::run(console, settings);
    }
    return Finished{null_ >= 0 ? std::string() : output_.contents(), errors_.contents(), status};
}

}  // namespace support
