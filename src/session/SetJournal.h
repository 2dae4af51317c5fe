#pragma once

#include <string>
#include <vector>

#include "session/SafeFile.h"

namespace orivane {

struct KeptJournal;

// Several renames are not one atomic step: a kill between them would leave a set of files that
// belong together (one analysis's results) part new, part old. Before the first rename the whole
// list of temporary → target names is written down and synced, in every folder the renames
// touch; it is removed after the last. Whoever next writes into such a folder finds the list of
// an ended writer and completes the renames first, so a set is all old or all new once that
// write has begun.
class SetJournal {
  public:
    SetJournal() = default;
    // A journal still standing is removed: its renames are done.
    ~SetJournal();
    SetJournal(const SetJournal&) = delete;
    SetJournal& operator=(const SetJournal&) = delete;

    // Writes and syncs the list of `renames` into the folder of each target. Gives 0 or the file
    // error number; on failure nothing of it is left.
    int Write(const std::vector<HeldFile>& renames);
    // Removes the journal once the renames it lists are done and their folders synced.
    void Remove();

  private:
    std::vector<std::string> copies_;  // journals written for this group alone
    std::vector<KeptJournal*> kept_;   // folders' kept journals this group writes
};

// While one lives, each folder keeps one journal file for all the groups committed into it, emptied
// between them, instead of a new file for each group: for a run that commits many groups. The
// files are removed when the last one ends.
class JournalKeeping {
  public:
    JournalKeeping();
    ~JournalKeeping();
    JournalKeeping(const JournalKeeping&) = delete;
    JournalKeeping& operator=(const JournalKeeping&) = delete;
};

// Completes the renames that the journals of ended writers in `directory` list, syncs the folders
// they touch and removes those journals. A journal cut short while it was written is dropped: no
// rename had begun.
void CompleteJournals(const std::string& directory);

// The process whose number a hidden file of ours holds ("." name "." pid "-" number suffix), or
// 0 when the name is not one of ours.
int WriterOfHiddenFile(const std::string& name, const std::string& suffix);

// Whether the process `pid` has ended, so that what it left can no longer be on its way.
bool WriterEnded(int pid);

}  // namespace orivane
