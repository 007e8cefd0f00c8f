#include "exchange/bank_reader.hpp"

#include "exchange/gift_reader.hpp"
#include "exchange/moodle_xml_reader.hpp"

namespace exchange {

BankRead read_bank(std::string_view bytes) { return looks_like_xml(bytes) ? read_moodle_xml(bytes) : read_gift(bytes); }

}  // namespace exchange
