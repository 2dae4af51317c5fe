#include "readers/ZipCalls.h"

#include "text/SharedLibrary.h"

namespace orivane {
namespace {

struct LoadedZip {
    ZipCalls calls{};
    std::string error;
};

LoadedZip Load() {
    LoadedZip zip;
    std::string& error = zip.error;
    const SharedLibrary library(ORIVANE_LIBZIP_SONAME, error);
    if (!library.Loaded()) return zip;
    ZipCalls& z = zip.calls;
    const bool bound = library.Bind(z.error_init, "zip_error_init", error) &&
                       library.Bind(z.error_init_with_code, "zip_error_init_with_code", error) &&
                       library.Bind(z.error_strerror, "zip_error_strerror", error) &&
                       library.Bind(z.error_fini, "zip_error_fini", error) &&
                       library.Bind(z.source_buffer_create, "zip_source_buffer_create", error) &&
                       library.Bind(z.source_free, "zip_source_free", error) &&
                       library.Bind(z.open_from_source, "zip_open_from_source", error) &&
                       library.Bind(z.discard, "zip_discard", error) &&
                       library.Bind(z.strerror, "zip_strerror", error) &&
                       library.Bind(z.get_num_entries, "zip_get_num_entries", error) &&
                       library.Bind(z.get_name, "zip_get_name", error) &&
                       library.Bind(z.name_locate, "zip_name_locate", error) &&
                       library.Bind(z.fopen_index, "zip_fopen_index", error) &&
                       library.Bind(z.fread, "zip_fread", error) &&
                       library.Bind(z.file_strerror, "zip_file_strerror", error) &&
                       library.Bind(z.fclose, "zip_fclose", error);
    if (!bound) zip.calls = {};
    return zip;
}

}  // namespace

const ZipCalls* ZipLibrary(std::string& error) {
    static const LoadedZip zip = Load();
    if (!zip.error.empty()) {
        error = zip.error;
        return nullptr;
    }
    return &zip.calls;
}

}  // namespace orivane
