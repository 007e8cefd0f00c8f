#include "control/bank_start.hpp"

#include <cstddef>
#include <string_view>

#include "console/messages.hpp"
#include "console/whole_file.hpp"
#include "exchange/bank_answers.hpp"
#include "exchange/bank_paper.hpp"
#include "exchange/bank_reader.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

constexpr std::size_t kLargestBank = std::size_t{64} * 1024 * 1024;

BankStart refused(std::string line) {
    BankStart start;
    start.refusal = std::move(line);
    return start;
}

// zuftest: bank.xml: "Cell parts 4" (numerical) left out: no such kind here
std::string note_line(std::string_view bank, const exchange::BankNote& note) {
    return console::message(text::safe_text(bank) + ": \"" + text::safe_text(note.question) + "\" (" + note.kind +
                            ") " + note.what) +
           '\n';
}

}  // namespace

BankStart start_bank(const Settings& settings) {
    const std::string_view name = *settings.import_bank;
    const console::WholeFile file = console::read_whole_file(name, kLargestBank);
    if (!file.bytes) return refused(console::file_message("cannot read", name, file.reason));
    const exchange::BankRead read = exchange::read_bank(*file.bytes);
    if (read.error)
        return refused(console::message(text::safe_text(name) + " line " + std::to_string(read.error->line) + ": " +
                                        text::safe_text(read.error->what)));
    if (read.bank.questions.empty())
        return refused(console::message(text::safe_text(name) + ": no question in it to import"));
    const exchange::BankTest test = exchange::bank_test(read.bank, settings.key);
    BankStart start;
    start.answers = exchange::dialogue_answers(test.paper, settings.key);
    for (const exchange::BankNote& note : test.notes) start.notes += note_line(name, note);
    return start;
}

}  // namespace control
