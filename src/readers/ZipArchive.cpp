/*
 * Reads zip archives held in memory through libzip, whose functions are reached by the table
 * ZipLibrary returns. Open checks the archive and copies its entry names, which Has searches
 * without going back to the library; Read unpacks one entry. The limits on entry size and total
 * size are applied to bytes as they come out, and the total is shared by all reads of one
 * ZipArchive.
 */
#include "readers/ZipArchive.h"

#include "readers/ZipCalls.h"

namespace orivane {

// Owns the open archive and closes it by discarding, which writes nothing back. The function table
// is borrowed.
struct ZipArchive::Handle {
    const ZipCalls* z = nullptr;
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive != nullptr) z->discard(archive);
    }
};

namespace {
std::string ZipErrorText(const ZipCalls& z, int code) {
    zip_error_t error;
    z.error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before error_fini releases it.
    std::string text = z.error_strerror(&error);
    z.error_fini(&error);
    return text;
}
}  // namespace

ZipArchive::ZipArchive(std::unique_ptr<Handle> handle, ZipLimits limits)
    : handle_(std::move(handle)), limits_(limits) {}

// Defined here, where Handle is complete, because unique_ptr needs the full type to delete it.
ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::Open(std::string_view bytes, std::string& error,
                                             ZipLimits limits) {
    const ZipCalls* calls = ZipLibrary(error);
    if (calls == nullptr) return nullptr;
    const ZipCalls& z = *calls;
    zip_error_t zerror;
    z.error_init(&zerror);
    // The 0 leaves ownership of the bytes with the caller. libzip reads them in place, so they
    // must outlive the ZipArchive.
    zip_source_t* source = z.source_buffer_create(bytes.data(), bytes.size(), 0, &zerror);
    if (source == nullptr) {
        error = std::string("not a zip archive: ") + z.error_strerror(&zerror);
        z.error_fini(&zerror);
        return nullptr;
    }
    // A successful open takes over the source; after a failure it is still ours and has to be
    // freed.
    zip_t* archive = z.open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror);
    if (archive == nullptr) {
        error = std::string("not a readable zip archive: ") + z.error_strerror(&zerror);
        z.error_fini(&zerror);
        z.source_free(source);
        return nullptr;
    }
    z.error_fini(&zerror);
    // From here the handle closes the archive on every return, including the refusal just below.
    auto handle = std::make_unique<Handle>();
    handle->z = &z;
    handle->archive = archive;
    const zip_int64_t count = z.get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::size_t>(count) > limits.maxEntries) {
        error = "the zip archive holds more than " + std::to_string(limits.maxEntries) + " entries";
        return nullptr;
    }
    std::unique_ptr<ZipArchive> zip(new ZipArchive(std::move(handle), limits));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = z.get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // An entry without a readable name is kept as an empty one, so names_[i] stays entry i.
        zip->names_.emplace_back(name == nullptr ? "" : name);
    }
    return zip;
}

bool ZipArchive::Has(std::string_view name) const {
    for (const std::string& n : names_) {
        if (n == name) return true;
    }
    return false;
}

// Unpacks one entry into out, which is left empty on every failure. An entry of no bytes succeeds
// with out empty too, so callers must look at the result.
bool ZipArchive::Read(std::string_view name, std::string& out, std::string& error) {
    out.clear();
    const ZipCalls& z = *handle_->z;
    const std::string entry(name);
    const zip_int64_t index = z.name_locate(handle_->archive, entry.c_str(), 0);
    if (index < 0) {
        error = "the zip archive has no entry " + entry;
        return false;
    }
    zip_file_t* file = z.fopen_index(handle_->archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        error = "entry " + entry + " cannot be unpacked: " + z.strerror(handle_->archive);
        return false;
    }
    char chunk[65536];
    bool ok = true;
    for (;;) {
        const zip_int64_t got = z.fread(file, chunk, sizeof chunk);
        if (got < 0) {
            error = "entry " + entry + " cannot be unpacked: " + z.file_strerror(file);
            ok = false;
            break;
        }
        if (got == 0) break;
        const auto n = static_cast<std::size_t>(got);
        // Tested before appending, so out does not pass the limit; an entry of exactly
        // maxEntryBytes is accepted.
        if (out.size() + n > limits_.maxEntryBytes) {
            error = "entry " + entry + " unpacks to more than " +
                    std::to_string(limits_.maxEntryBytes >> 10) + " KiB";
            ok = false;
            break;
        }
        if (unpacked_ + n > limits_.maxTotalBytes) {
            error = "the zip archive unpacks to more than " +
                    std::to_string(limits_.maxTotalBytes >> 10) + " KiB";
            ok = false;
            break;
        }
        // Counts across calls: reading the same entry twice counts twice, and bytes from a read
        // that fails later stay counted.
        unpacked_ += n;
        out.append(chunk, n);
    }
    // The file is closed after a failed read as well, but the earlier error is the one kept.
    const int closed = z.fclose(file);
    if (ok && closed != 0) {
        // A checksum that does not match is found at the close.
        error = "entry " + entry + " is damaged: " + ZipErrorText(z, closed);
        ok = false;
    }
    if (!ok) out.clear();
    return ok;
}

bool LooksLikeZip(std::string_view head) {
    // These bytes open a local file header, so an archive without entries, which begins with its
    // end record, is not recognised.
    return head.size() >= 4 && head.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

}  // namespace orivane
