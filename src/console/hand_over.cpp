#include "console/hand_over.hpp"

#include <algorithm>
#include <cassert>

#include "console/stop.hpp"

namespace console {

void HandOvers::add(HandOver& item, Order order) {
    const auto used = std::find_if(items_.begin(), items_.end(), [](const Item& slot) { return slot.item == nullptr; });
    assert(used != items_.end() && "more outputs than the list holds");
    if (used == items_.end()) return;
    const auto at = std::find_if(items_.begin(), used, [order](const Item& slot) { return slot.order > order; });
    std::move_backward(at, used, used + 1);
    *at = Item{&item, order};
}

void HandOvers::remove(HandOver& item) {
    const auto end =
        std::remove_if(items_.begin(), items_.end(), [&item](const Item& slot) { return slot.item == &item; });
    std::fill(end, items_.end(), Item{});
}

void HandOvers::now() const {
    for (const Item& item : items_)
        if (item.item != nullptr)
            if (const std::optional<IoError> error = item.item->hand_over(Waiting::allowed))
                throw Stop::for_io_error(*error);
}

}  // namespace console
