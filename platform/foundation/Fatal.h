#pragma once

#include <string_view>

namespace platform::foundation {

// Ends the program for a state this code never makes: a value outside every case of an
// exhaustive switch, a structure whose invariant is broken. Only for what no outside input can
// lead to; bad input gets an error value instead. Writes `what` to standard error first.
[[noreturn]] void fatal(std::string_view what);

}  // namespace platform::foundation
