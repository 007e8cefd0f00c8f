#pragma once
// Everything answered is handed to the operating system before the program next blocks for
// input, and again on every way out: the screen's output and the files open for writing.
// Whatever buffers output for a descriptor is a HandOver; the run keeps a list of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/io_error.hpp"

namespace console {

enum class Waiting {
    allowed,  // waits for a slow reader: before blocking for input, and at the normal end
    never,    // one try that never blocks: the ways out taken on a signal
};

class HandOver {
public:
    // Writes what is buffered. On failure the rest is dropped and the error returned.
    virtual std::optional<IoError> hand_over(Waiting waiting) = 0;

protected:
    ~HandOver() = default;
};

class HandOvers {
public:
    // Where an item goes on the list: the answers file before every file built from its answers
    // (the test file), and those before the screen that shows them as answered.
    enum class Order : std::uint8_t { answers, files, screen };

    // After the items listed with the same order or an earlier one. The list holds kCapacity items.
    void add(HandOver& item, Order order = Order::files);
    void remove(HandOver& item);

    // Hands every item over, in order, waiting as needed; the first failure is the automatic
    // stop: before the program blocks for input, and before a file is written from what the
    // items hold (the outputs built from the answers).
    void now() const;
    void before_blocking() const { now(); }
    // Hands every item over once more at the end of the run; the failures, in order, for the
    // way out to report.
    template <class Report>
    void at_the_end(Waiting waiting, Report&& report) const {
        for (const Item& item : items_)
            if (item.item != nullptr)
                if (const std::optional<IoError> error = item.item->hand_over(waiting)) report(*error);
    }

    static constexpr std::size_t kCapacity = 4;  // the test file, the answers file, the screen

private:
    struct Item {
        HandOver* item = nullptr;
        Order order = Order::files;
    };
    std::array<Item, kCapacity> items_{};  // the items first, in order; then empty slots
};

// Keeps an item on the list for as long as it lives.
class Enlisted {
public:
    Enlisted(HandOvers& list, HandOver& item, HandOvers::Order order = HandOvers::Order::files)
        : list_(list), item_(item) {
        list_.add(item_, order);
    }
    ~Enlisted() { list_.remove(item_); }
    Enlisted(const Enlisted&) = delete;
    Enlisted& operator=(const Enlisted&) = delete;

private:
    HandOvers& list_;
    HandOver& item_;
};

}  // namespace console
