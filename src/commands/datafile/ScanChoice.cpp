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

// The file a path names, however it is written ("dir/x", "dir//x", "dir/./x", a link to it), so
// that a choice made through the Browse dialog holds for the same file typed into the boxes.
std::string SameFileKey(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path(path).lexically_normal().string() : file.string();
}
}  // namespace

std::optional<std::size_t> ChooseScan(Session& s, const std::string& path,
                                      const ScanFileRead& file) {
    const std::string key = SameFileKey(path);
    const auto remembered = s.chosenScans.find(key);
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
    // A number that names no scan is said once and the question comes back: the user meant some
    // scan of the file, and only Cancel gives up the read.
    for (;;) {
        const std::string answer = s.Input(QuestionId::ChooseScan, prompt, "Choose a scan", "1");
        if (answer.empty()) {
            s.Cancelled(QuestionId::ChooseScan);
            return std::nullopt;
        }
        const double n = LeadingNumber(answer);
        if (n >= 1 && n <= static_cast<double>(file.scans.size()) &&
            n == static_cast<double>(static_cast<std::size_t>(n))) {
            const auto index = static_cast<std::size_t>(n) - 1;
            s.chosenScans[key] = index;
            return index;
        }
        std::string text = "There is no scan " + answer;
        text += " in file " + path + NewLine;
        text += "Enter a number from 1 to " + std::to_string(file.scans.size());
        s.Message(QuestionId::NoSuchScan, text, "Choose a scan", MsgButtons::OK,
                  MsgIcon::Exclamation);
    }
}

}  // namespace orivane
