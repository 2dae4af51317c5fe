#include "readers/ScanFormats.h"

#include <array>
#include <string>

#include "readers/TextScanFormat.h"

namespace orivane {

namespace {
bool AnyInput(std::string_view) {
    return true;
}
ScanRead ReadText(std::istream& in, const ScanHeader& templateHeader) {
    return ReadTextScan(in, templateHeader);
}

constexpr std::array kFormats = {
    ScanFormat{"text", &AnyInput, &ReadText},
};
}  // namespace

std::span<const ScanFormat> ScanFormats() {
    return kFormats;
}

const ScanFormat& ScanFormatOf(std::string_view head) {
    for (const ScanFormat& format : kFormats) {
        if (format.recognises(head)) return format;
    }
    return kFormats.back();
}

ScanRead ReadScan(std::istream& in, const ScanHeader& templateHeader) {
    std::string head(ScanHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    in.clear();
    in.seekg(0);
    return ScanFormatOf(head).read(in, templateHeader);
}

}  // namespace orivane
