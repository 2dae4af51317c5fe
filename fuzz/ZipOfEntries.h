#pragma once

#include <zip.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orivane::fuzz {

// A zip archive in memory holding the entries as given, stored without compression. Mutated zip
// bytes mostly fail the archive's own checks before a reader sees an entry; the targets that build
// the archive from their input reach the readers of what the entries hold.
inline std::string ZipOfEntries(
    const std::vector<std::pair<std::string, std::string_view>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive =
        buffer == nullptr ? nullptr : zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (buffer != nullptr) zip_source_free(buffer);
        return {};
    }
    zip_source_keep(buffer);
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index =
            source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        if (index < 0) {
            if (source != nullptr) zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    std::string bytes;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
    } else if (zip_source_open(buffer) == 0) {
        char block[4096];
        zip_int64_t n = 0;
        while ((n = zip_source_read(buffer, block, sizeof block)) > 0)
            bytes.append(block, static_cast<std::size_t>(n));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

// The parts of an input split at each line "----" (the separator itself dropped).
inline std::vector<std::string_view> Parts(std::string_view text, std::size_t most) {
    std::vector<std::string_view> parts;
    const std::string_view separator = "\n----\n";
    while (parts.size() + 1 < most) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text = text.substr(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

}  // namespace orivane::fuzz
