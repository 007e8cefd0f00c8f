/*
 * Keeps the outputs in a fixed array where null marks a free slot: remove() leaves a gap, add()
 * takes the first one, and before_blocking() goes through in array order.
 */
#include "console/hand_over.hpp"

#include <algorithm>
#include <cassert>

#include "console/stop.hpp"

namespace console {

void HandOvers::add(HandOver& item, Order order) {
    const auto slot = std::find(items_.begin(), items_.end(), nullptr);
    assert(slot != items_.end() && "more outputs than the list holds");
    if (slot == items_.end()) return;
    if (order == Order::first) {
        // Shifts only the items before the free slot: {A, null, B, null} becomes {item, A, B,
        // null}.
        std::move_backward(items_.begin(), slot, slot + 1);
        items_.front() = &item;
    } else {
        *slot = &item;
    }
}

void HandOvers::remove(HandOver& item) {
    std::replace(items_.begin(), items_.end(), &item, static_cast<HandOver*>(nullptr));
}

void HandOvers::before_blocking() const {
    for (HandOver* item : items_)
        if (item != nullptr)
            if (const std::optional<IoError> error = item->hand_over(Waiting::allowed))
                throw Stop::for_io_error(*error);
}

}  // namespace console
