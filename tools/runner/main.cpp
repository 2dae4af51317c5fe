// orivane_headless: the scenario runner without the window layer, for tests and for machines
// without Qt. `orivane --script FILE` does the same inside the full program.
#include <cstring>
#include <iostream>

#include "script/ScriptRunner.h"
#include "session/ProcessHeap.h"

int main(int argc, char** argv) {
    orivane::PrepareProcessHeap();
    if (argc != 3 || std::strcmp(argv[1], "--script") != 0) {
        std::cerr << "usage: orivane_headless --script FILE\n";
        return orivane::ScriptFaulty;
    }
    return orivane::RunScriptFile(argv[2], std::cout);
}
