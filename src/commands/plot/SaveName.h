#pragma once

#include <span>
#include <string>

#include "session/Session.h"

namespace orivane {

// A type a save dialog offers: its description and the ending its files take (".png",
// "@2x.png").
struct SaveType {
    const char* description;
    const char* ending;
};

// Asks for a file to write through the save dialog and settles its name: the chosen type gives a
// name without a known ending its ending, a typed ending of another type is asked about
// (Yes: the chosen type's; No: as typed), and an existing file is replaced only when the user
// says so (No brings the dialog back). The name to write, or empty when the user cancelled.
std::string ChooseSaveName(Session& s, const std::string& title, std::span<const SaveType> types,
                           const std::string& proposed);

// The name with the type's ending, the ending of another of the types (or none) replaced; a
// name whose last part is no type's ending keeps it ("run.OvlPlot" becomes "run.OvlPlot.png").
std::string WithEnding(const std::string& path, std::span<const SaveType> types, std::size_t type);

}  // namespace orivane
