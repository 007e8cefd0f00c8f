#pragma once
// A paper of every kind made of any texts: the fuzz input, cut at each NUL byte, gives every text
// of the paper in turn (header, directions, items, possible answers, keys), over and over, and
// the texts' lengths its counts and keys (keys that point past their answers included).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "paper/paper.hpp"

namespace fuzz {

// The texts of the input, handed out in turn, over and over.
class Texts {
public:
    explicit Texts(std::string_view bytes);
    std::string next() { return texts_[next_++ % texts_.size()]; }
    // A small number drawn from the next text's length.
    std::size_t count(std::size_t most) { return next().size() % (most + 1); }

private:
    std::vector<std::string> texts_;
    std::size_t next_ = 0;
};

paper::Paper paper_of(Texts& t);

}  // namespace fuzz
