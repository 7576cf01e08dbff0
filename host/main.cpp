#include <iostream>

#include "host/CommandLine.h"

int main(int argc, char** argv) {
  return orvel::host::runCommandLine(argc, argv, std::cout, std::cerr);
}
