#pragma once
// How the print view lays a test out: the paper it is printed on and the size of its type.
#include <string>

namespace layouts {

enum class PaperSize { a4, letter };

struct PageOptions {
    PaperSize paper_size = PaperSize::a4;
    // 18 pt type, more room, and each answer blank above its item rather than beside it.
    bool large_print = false;
    // The test file's name: the page's title when the test has no header to take one from.
    std::string file_name;
};

}  // namespace layouts
