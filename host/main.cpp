#include <exception>
#include <iostream>

#include "host/CommandLine.h"
#include "host/ProcessMemory.h"
#include "platform/ui/FontEnvironment.h"

int main(int argc, char** argv) {
  orvel::host::configureProcessMemory();
  // Before any thread: every line on standard error is the program's own.
  const platform::ui::QuietFontEnvironment quietFonts;
  // Nothing may end the program without its one line: an exception that escapes a command is
  // reported as a failure.
  try {
    return orvel::host::runCommandLine(argc, argv, std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "orvel-widgets: " << error.what() << "\n";
  } catch (...) {
    std::cerr << "orvel-widgets: an unexpected error\n";
  }
  return 1;
}
