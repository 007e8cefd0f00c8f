#include "terminal_queries.hpp"

#include <array>

namespace bench {
namespace {

struct Query {
    std::string_view asked;
    std::string_view answer;  // empty: the cursor position
    bool background;          // the query only some terminals answer
};

constexpr std::array<Query, 5> kQueries{{
    {"\x1b]11;?\x07", "\x1b]11;rgb:0000/0000/0000\x07", true},
    {"\x1b]11;?\x1b\\", "\x1b]11;rgb:0000/0000/0000\x1b\\", true},
    {"\x1b[c", "\x1b[?62c", false},
    {"\x1b[0c", "\x1b[?62c", false},
    {"\x1b[6n", "", false},
}};
constexpr std::size_t kLongestQuery = 9;

}  // namespace

std::string TerminalQueries::answers(std::string_view bytes, int cursor_row, int cursor_col) {
    const std::string text = tail_ + std::string(bytes);
    std::string out;
    if (answering_ == Answering::nothing) return out;
    // A query counts where it ends inside the new bytes, so none is answered twice.
    for (std::size_t end = tail_.size() + 1; end <= text.size(); ++end)
        for (const Query& q : kQueries) {
            if (end < q.asked.size() || text.compare(end - q.asked.size(), q.asked.size(), q.asked) != 0) continue;
            if (q.background && answering_ == Answering::all_but_background) continue;
            if (!q.answer.empty())
                out += q.answer;
            else
                out += "\x1b[" + std::to_string(cursor_row + 1) + ";" + std::to_string(cursor_col + 1) + "R";
        }
    tail_ = text.substr(text.size() > kLongestQuery ? text.size() - kLongestQuery : 0);
    return out;
}

}  // namespace bench
