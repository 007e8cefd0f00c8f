#pragma once
// Texts of the dialogue that the end-to-end and the in-process tests both look for.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace support {

inline const std::string kFarewell = "Thank you for using the Zuf's Test Duvudeved.\n<-Press any key to quit->\n";
inline const std::string kInvalidNumber = "That answer is an invalid answer, try a number.";

// The eight section offers, in the order they come.
inline std::string offer(int i) {
    static const std::array<std::string_view, 8> kNames{" header ",          " test directions ", " true/false ",
                                                        " multiple choice ", " matching ",        " completion ",
                                                        " short answer ",    "n essay "};
    return "Would you like a" + std::string(kNames[static_cast<std::size_t>(i)]) + "section on this test?  Yes or no?";
}

}  // namespace support
