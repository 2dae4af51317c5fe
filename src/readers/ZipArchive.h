#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orivane {

// A zip archive held in memory, read through libzip, with every size bounded before it is
// trusted: the number of entries, each entry's unpacked size (counted as it is unpacked, not
// taken from the directory, which may lie) and the total unpacked from one archive, so that a
// small zip that unpacks to gigabytes is refused.
struct ZipLimits {
    std::size_t maxEntries = 10000;
    std::size_t maxEntryBytes = std::size_t{64} << 20;
    std::size_t maxTotalBytes = std::size_t{256} << 20;
};

class ZipArchive {
  public:
    // Opens the archive over the bytes, which must outlive it. Null with `error` set when the
    // bytes are not a zip archive or hold too many entries.
    static std::unique_ptr<ZipArchive> Open(std::string_view bytes, std::string& error,
                                            ZipLimits limits = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::vector<std::string>& Names() const { return names_; }
    bool Has(std::string_view name) const;
    // Unpacks one entry; false with `error` naming the entry and what is wrong.
    bool Read(std::string_view name, std::string& out, std::string& error);

  private:
    struct Handle;
    ZipArchive(std::unique_ptr<Handle> handle, ZipLimits limits);
    std::unique_ptr<Handle> handle_;
    ZipLimits limits_;
    std::vector<std::string> names_;
    std::size_t unpacked_ = 0;
};

// Whether bytes begin as a zip archive does.
bool LooksLikeZip(std::string_view head);

}  // namespace orivane
