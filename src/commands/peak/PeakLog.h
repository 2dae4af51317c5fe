#pragma once

#include <string>
#include <string_view>

#include "session/Session.h"
#include "text/PrintedLine.h"

namespace orivane {

// Appends the results of the peak just computed to the log file (with the column header when the
// file is new), once per computed peak. Refused with a message while a background selection is
// open; silent when there is nothing new to log. The lines already in the log are never touched.
void FilePeakData(Session& s);

// Writes a text into the line so that it starts at the given column (counted from 1); a line
// already past that column continues on a new line at that column. A column of 0 or less writes
// nothing.
void WriteAtColumn(PrintedLine& line, std::string_view text, int column);

// The header line and one peak record for a peak name (without extension) of `a` characters,
// each ended by CR LF.
std::string PeakLogHeader(int a);
std::string PeakLogRecord(const AnalysisState& st, const std::string& name);

// A right press on "File Data": offers to delete the whole log file, and re-arms the logging of
// the current results.
void OfferLogDeletion(Session& s);

}  // namespace orivane
