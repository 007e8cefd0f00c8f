#include "console/messages.hpp"

#include <cstring>

#include "text/safe_text.hpp"

namespace console {

std::string message(std::string_view what) {
    std::string line = "zuftest: ";
    line += what;
    return line;
}

std::string file_message(std::string_view action, std::string_view name, std::string_view reason) {
    std::string line = message(action);
    line += " '";
    text::append_safe(name, line);
    line += "': ";
    line += reason;
    return line;
}

std::string torn_line_message(std::string_view answers_file, std::uint64_t line, std::string_view fragment) {
    std::string text = message({});
    text::append_safe(answers_file, text);
    text += " line " + std::to_string(line) + ": '";
    text::append_safe(fragment, text);
    text += "' was cut short when a run was stopped; asked again";
    return text;
}

std::string io_error_message(const IoError& error) {
    // Unwritten bytes take precedence: when there are some, neither code nor cause is shown.
    if (error.unwritten > 0)
        return file_message(error.action, error.name.view(),
                            std::to_string(error.unwritten) + " bytes were left unwritten");
    // kShortWrite is kept from strerror; cause then gives the reason, with 0 for none.
    if (error.code != kShortWrite) return file_message(error.action, error.name.view(), std::strerror(error.code));
    if (error.cause == 0) return file_message(error.action, error.name.view(), "nothing was stored");
    return file_message(error.action, error.name.view(),
                        std::string("only part was stored (") + std::strerror(error.cause) + ")");
}

}  // namespace console
