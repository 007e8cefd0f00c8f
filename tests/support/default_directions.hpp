#pragma once
// The directions file as a first run writes it, written out by hand: 16 protected lines, a
// separator of 77 spaces, the seven direction lines, every line ending in CR LF.
#include <string>

#include "support/temp_dir.hpp"

namespace support {

// The default directions file, byte for byte as the program creates it (24 lines, CR LF).
std::string default_directions();
// Writes it into dir, so a run skips the first-run notice.
void put_default_directions(const TempDir& dir);
// Line k (1-based) of the default directions file.
std::string directions_line(int k);

// A fresh directory with the default directions file in it: where a run starts that is past its
// first run.
class TempDirWithDirections : public TempDir {
public:
    TempDirWithDirections() { put_default_directions(*this); }
};

}  // namespace support
