#pragma once
// The block letters of the banner, shared by the title screen and the protected header of the
// directions file, so both always show the same rows.
#include <array>
#include <string_view>

namespace directions {

inline constexpr std::string_view kCredit = "Created by Quorvent v. 0.3a";

// Eleven rows of 73 characters: five for ZUF'S TEST, then six for the second word.
extern const std::array<std::string_view, 5> kArtTop;
extern const std::array<std::string_view, 6> kArtBottom;

}  // namespace directions
