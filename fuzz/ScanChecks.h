#pragma once

#include "FuzzCheck.h"
#include "readers/XyScan.h"

namespace orivane::fuzz {

// What every reader's answer keeps, whatever the bytes: one y a point, and no scans from a file
// refused as unreadable (the text format alone keeps what it read before the fault).
inline void CheckScan(const XyScan& scan) {
    Check(scan.x.size() == scan.y.size(), "as many y values as x values");
}
inline void CheckFileRead(const ScanFileRead& read) {
    for (const XyScan& scan : read.scans) CheckScan(scan);
    if (!read.Ok() && read.failure.fault == ScanFault::Unreadable)
        Check(read.scans.empty() || read.format == "text", "an unreadable file gives no scans");
}

}  // namespace orivane::fuzz
