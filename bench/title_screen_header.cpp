// zuftest_title_screen_header: prints the title screen's bytes (title_screen_bytes.cpp) as a C
// header holding one string, kTitleScreen, for the start-up floor to write.
#include <cstdio>

#include "title_screen_bytes.hpp"

int main() {
    std::printf("/* Made by zuftest_title_screen_header: the title screen's bytes. */\n");
    std::printf("static const char kTitleScreen[] =\n    \"");
    for (const char c : bench::title_screen_bytes()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            std::printf("\\n\"\n    \"");
        else if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\' || c == '?')
            std::printf("\\%03o", byte);
        else
            std::putchar(c);
    }
    std::printf("\";\n");
    return 0;
}
