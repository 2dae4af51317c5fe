#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace orivane::testing {

// One run of the program that writes files: what the folder holds before it, the files it
// replaces whole and the log it appends to, all relative to the run's folder.
struct StoreCase {
    std::string name;
    std::map<std::string, std::string> before;   // targets and inputs present before the run
    std::vector<std::string> targets;            // replaced whole through the safe writer
    std::string log;                             // appended by whole lines ("" none)
    std::vector<std::vector<std::string>> sets;  // targets that are all old or all new
    std::vector<std::string> args;               // @DIR@ stands for the run's folder
    std::string script;                          // written to run.scn when not empty
    std::string listsTheOthers;        // a target that records which of the others were stored
    bool stopsAtFirstFailure = false;  // a batch pair: the first failure ends it
    // Texts the output must hold under a file size limit (in bytes) of the full-disk test.
    std::map<long long, std::vector<std::string>> fullDiskTexts;
};

// Every kind of file the program writes, through the three ways it is run without a window.
std::vector<StoreCase> StoreCases();

// Writes the case's files as they are before a run (the log is left as it is).
void PutBefore(const StoreCase& c, const ScratchDir& dir);

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

std::vector<std::string> ArgsIn(const StoreCase& c, const ScratchDir& dir);

}  // namespace orivane::testing
