#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "readers/RealDataFiles.h"
#include "readers/ScanFormats.h"
#include "readers/TextScanWriter.h"
#include "readers/VendorScan.h"

using namespace orivane;

namespace {

std::string BytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every scan `orivane convert` writes, read back through the format table as any data file is,
// gives the same points, header values and line count; checked for each file and for copies of
// it cut short. Returns the scans written.
int CheckWriteBack(const std::string& name, const std::string& bytes) {
    int written = 0;
    const std::size_t stride = bytes.size() / 7 + 1;
    for (std::size_t cut = bytes.size();; cut = cut > stride ? cut - stride : 0) {
        std::istringstream in(bytes.substr(0, cut));
        const ScanFileRead read = ReadScanFile(in, MakeTemplateHeader());
        for (std::size_t i = 0; read.Ok() && i < read.scans.size(); ++i) {
            const XyScan& scan = read.scans[i];
            if (!UnwritableScanReason(scan).empty()) continue;
            SCOPED_TRACE(name + " cut to " + std::to_string(cut) + " bytes, scan " +
                         std::to_string(i + 1));
            const std::string text = WriteTextScan(scan);
            std::istringstream back(text);
            const ScanFileRead again = ReadScanFile(back, MakeTemplateHeader());
            EXPECT_TRUE(again.Ok()) << FailureText(again.failure) << "\n" << text.substr(0, 400);
            EXPECT_EQ(again.format, "text");
            if (again.scans.size() != 1) {
                ADD_FAILURE() << again.scans.size() << " scans read back";
                continue;
            }
            const XyScan& b = again.scans.front();
            // Equal as numbers: every value written is finite, and a count of -0 reads back as 0.
            EXPECT_EQ(b.x, scan.x);
            EXPECT_EQ(b.y, scan.y);
            EXPECT_EQ(b.header, scan.header);
            EXPECT_EQ(b.dataLineCount, scan.dataLineCount);
            ++written;
        }
        if (cut == 0) break;
    }
    return written;
}

// The files the fuzz targets of the readers and of convert's write-back keep (every input that
// ever showed a fault), and the real instruments' files.
TEST(WriteBack, WhatConvertWritesReadsBackToTheSameScan) {
    const std::filesystem::path corpus =
        std::filesystem::path(ORIVANE_SOURCE_DIR) / "fuzz" / "corpus";
    int written = 0;
    for (const char* target : {"scan_file", "text_scan", "xrdml", "bruker_raw", "uxd", "brml",
                               "ras", "rasx", "convert_write_back"}) {
        for (const auto& entry : std::filesystem::directory_iterator(corpus / target)) {
            const std::string name = std::string(target) + "/" + entry.path().filename().string();
            written += CheckWriteBack(name, BytesOf(entry.path()));
        }
    }
    EXPECT_GT(written, 20);
    if (!std::filesystem::is_directory(RealDataDir())) return;
    for (const auto& entry : std::filesystem::directory_iterator(RealDataDir())) {
        if (entry.path().extension() == ".md") continue;
        written += CheckWriteBack(entry.path().filename().string(), BytesOf(entry.path()));
    }
}

}  // namespace
