#pragma once
#include <string>

// The program's command line:
//   --frames N         run N frames and exit (smoke tests and screenshots in CI)
//   --screenshot PATH  write the last of those frames (the first without --frames) as a PNG
//   --help, -h         print the usage and exit
struct Options {
    long frames = -1;  // -1: run until the window closes
    std::string screenshot;
    bool help = false;
};

// False with `error` saying what is wrong; nothing is read from a bad command line.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);

std::string Usage(const std::string& program);
