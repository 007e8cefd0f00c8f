#include "control/program_flow.hpp"

int main() { control::run(); }
