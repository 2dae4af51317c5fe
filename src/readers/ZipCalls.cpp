/*
 * Fills a table of libzip function pointers at run time and hands the same table to every caller.
 * The first request loads the library and runs the binding; later ones reuse its outcome.
 */
#include "readers/ZipCalls.h"

#include "platform/SharedLibrary.h"

namespace orivane {
namespace {

// The chain stops at the first symbol that fails, so the table is complete only when this returns
// true. A member added to ZipCalls needs its own line here.
bool Bind(const SharedLibrary& library, ZipCalls& z, std::string& error) {
    return library.Bind(z.error_init, "zip_error_init", error) &&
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
}

}  // namespace

const ZipCalls* ZipLibrary(std::string& error) {
    // A local static is initialised once, even when several threads make the first call together.
    static const LoadedCalls<ZipCalls> loaded = LoadCalls<ZipCalls>(ORIVANE_LIBZIP_SONAME, Bind);
    return loaded.Get(error);
}

}  // namespace orivane
