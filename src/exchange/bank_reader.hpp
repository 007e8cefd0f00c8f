#pragma once
// A question bank read whole: GIFT or Moodle XML, told apart by what the file holds (an XML
// declaration or a <quiz> root), never by its name.
#include <string_view>

#include "exchange/bank_question.hpp"

namespace exchange {

BankRead read_bank(std::string_view bytes);

}  // namespace exchange
