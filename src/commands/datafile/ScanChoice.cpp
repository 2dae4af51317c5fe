#include <filesystem>

#include "commands/datafile/DataFileReader.h"
#include "readers/VendorScan.h"
#include "session/Session.h"
#include "text/NewLine.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
// Scans listed in the prompt; a map of hundreds of scans names the rest by count.
constexpr std::size_t kListedScans = 20;
}  // namespace

std::optional<std::size_t> ChooseScan(Session& s, const std::string& path,
                                      const ScanFileRead& file) {
    const auto remembered = s.chosenScans.find(path);
    if (remembered != s.chosenScans.end() && remembered->second < file.scans.size())
        return remembered->second;

    std::string prompt = "File " + std::filesystem::path(path).filename().string() + " holds " +
                         std::to_string(file.scans.size()) + " scans:";
    for (std::size_t i = 0; i < file.scans.size() && i < kListedScans; ++i)
        prompt += std::string(NewLine) + std::to_string(i + 1) + ": " + DescribeScan(file.scans[i]);
    if (file.scans.size() > kListedScans)
        prompt += std::string(NewLine) + "... and " +
                  std::to_string(file.scans.size() - kListedScans) + " more";
    prompt += std::string(NewLine) + "Enter the number of the scan to read:";
    const std::string answer = s.Input(QuestionId::ChooseScan, prompt, "Choose a scan", "1");
    const double n = LeadingNumber(answer);
    if (answer.empty()) {
        s.Cancelled(QuestionId::ChooseScan);
        return std::nullopt;
    }
    if (n < 1 || n > static_cast<double>(file.scans.size()) ||
        n != static_cast<double>(static_cast<std::size_t>(n))) {
        s.Refuse(QuestionId::NoSuchScan, "There is no scan " + answer + " in file " + path,
                 "Choose a scan");
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(n) - 1;
    s.chosenScans[path] = index;
    return index;
}

}  // namespace orivane
