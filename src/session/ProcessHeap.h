#pragma once

namespace orivane {

// Sets up the C library's heap for the main path, once at the start of a program, before the
// session. The path allocates and frees arrays of a whole curve (a quarter of a megabyte at the
// largest scans) many times over: each step's curves, the display lists, the result texts. By
// default blocks that large come straight from the system and go back to it when freed, so each
// new one arrives as fresh pages, one page fault per 4 KiB; on a virtual machine a fault costs
// several microseconds, which made faults a fifth of the whole path. Here:
//
// - freed memory stays in the process for the next allocation (blocks up to 32 MiB come from the
//   heap, and the heap keeps its free top), so a peak is not paid for twice;
// - the heap grows in one large step, which is given to the system's transparent huge pages
//   where it offers them on request: one fault then brings 2 MiB instead of 4 KiB.
//
// Only pages touched become resident, 2 MiB at a time, so the peak memory grows by less than one
// huge page per 2 MiB used. Elsewhere than on the GNU C library it does nothing.
void PrepareProcessHeap();

}  // namespace orivane
