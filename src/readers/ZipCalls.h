#pragma once

#include <zip.h>

#include <string>

namespace orivane {

// The libzip calls the zip readers make, bound when the first zip file is read (libzip and the
// crypto library it brings are not loaded by a run that reads none). Each member is the libzip
// function of the same name with its "zip_" prefix dropped.
struct ZipCalls {
    decltype(&::zip_error_init) error_init;
    decltype(&::zip_error_init_with_code) error_init_with_code;
    decltype(&::zip_error_strerror) error_strerror;
    decltype(&::zip_error_fini) error_fini;
    decltype(&::zip_source_buffer_create) source_buffer_create;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_open_from_source) open_from_source;
    decltype(&::zip_discard) discard;
    decltype(&::zip_strerror) strerror;
    decltype(&::zip_get_num_entries) get_num_entries;
    decltype(&::zip_get_name) get_name;
    decltype(&::zip_name_locate) name_locate;
    decltype(&::zip_fopen_index) fopen_index;
    decltype(&::zip_fread) fread;
    decltype(&::zip_file_strerror) file_strerror;
    decltype(&::zip_fclose) fclose;
};

// The calls, loaded once for the process; null with `error` saying why when libzip cannot be
// loaded.
const ZipCalls* ZipLibrary(std::string& error);

}  // namespace orivane
