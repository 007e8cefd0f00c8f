#include "console/hand_over.hpp"

#include <algorithm>

#include "console/stop.hpp"

namespace console {

void HandOvers::add(HandOver& item) {
    const auto slot = std::find(items_.begin(), items_.end(), nullptr);
    if (slot != items_.end()) *slot = &item;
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
