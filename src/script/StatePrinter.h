#pragma once

#include <string>
#include <vector>

#include "session/AnalysisState.h"

namespace orivane {

// The transcript lines of "state FIELD": any field of the analysis state by its own name (a
// member of one of its records by the member's name: DiffRadius, OvlPointCount for the overlap
// curves' Count).
// Numbers have up to 15 significant digits; an array is "FIELD[lo..hi] = v1 v2 ..." ("FIELD[] ="
// when empty), and "FIELD[i]" or "FIELD[lo..hi]" asks for a part of it; a point pair is
// "FIELD[1..2] = v1 v2"; a header is its keyword count, its ten slots (keyword in quotes, value)
// and its comment in quotes. Throws ScriptError for an unknown field or an index outside it.
std::vector<std::string> StateLines(const AnalysisState& state, const std::string& request);

// The names StateLines knows, each with the member of AnalysisState it prints (itself, or the
// record it is a member of), in the printer's order: what a test holds against the state's
// members.
struct StateFieldName {
    std::string name;
    std::string member;
};
std::vector<StateFieldName> StateFieldNames();

}  // namespace orivane
