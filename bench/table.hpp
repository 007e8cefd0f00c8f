#pragma once
// The one table the benchmarks print: each figure with the program's value, its floor measured
// in the same run, and their ratio (program / floor), in groups with a heading each.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string figure;
    double program;
    double floor;
    std::string unit;
    std::string note;  // what the reader should know about this row, or empty
    // The ratio where it was taken pair by pair (the median of program / floor over runs that
    // took turns), which the machine's drift moves less than the ratio of the two medians.
    std::optional<double> paired_ratio = std::nullopt;
};

class Table {
public:
    void group(std::string heading);
    void add(Row row);
    void print(std::ostream& out) const;

private:
    struct Line {
        bool heading;
        std::string heading_text;
        Row row;
    };
    std::vector<Line> lines_;
};

}  // namespace bench
