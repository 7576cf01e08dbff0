#pragma once

#include <ostream>

namespace orvel::host {

// Parses the global options and the command, builds the host's services from the settings and
// runs the command. Returns the exit status: 0 done, 1 a failed intent, 2 a request the host
// cannot answer (an unknown kind, family, intent, parameter or value, or a widget it cannot draw
// yet), with one line on `err`.
int runCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace orvel::host
