#include "session/ProcessHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>  // the C library's headers say which library it is (__GLIBC__)

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace orivane {

void PrepareProcessHeap() {
#if defined(__GLIBC__) && defined(__linux__)
    // The largest threshold the library accepts; larger blocks still come from the system.
    constexpr int kLargestFromHeap = 32 * 1024 * 1024;
    // What the heap grows by beyond a request: the memory of the largest pair's whole path with
    // room to spare, reserved as addresses only.
    constexpr int kGrowth = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kGrowth);
    mallopt(M_TOP_PAD, kGrowth);

    // A block larger than the heap's free top makes it grow now, by the growth above. Called
    // through a volatile pointer, which the compiler may not pair away with the free.
    void* (*volatile allocate)(std::size_t) = std::malloc;
    void* const before = sbrk(0);
    void* const block = allocate(1024 * 1024);
    void* const after = sbrk(0);
    std::free(block);
    if (before == reinterpret_cast<void*>(-1) || after == reinterpret_cast<void*>(-1)) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(before) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(after);
    // Refused where the system has no transparent huge pages: the heap then works as before.
    if (end > first) (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}

}  // namespace orivane
