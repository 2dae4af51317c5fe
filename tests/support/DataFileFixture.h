#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/ScanHeader.h"
#include "script/ScriptedServices.h"
#include "session/Session.h"
#include "support/ScratchDir.h"

namespace orivane::testing {

// A session over scripted services with the reader's start-up values (the detector correction
// boxes and the template header), and a scratch directory for the files a test writes.
class DataFileTest : public ::testing::Test {
  protected:
    DataFileTest() {
        s.state.TemplateHeader = MakeTemplateHeader();
        s.state.LastHeader = s.state.TemplateHeader;
        SetCorrection("4", "-7", "2.3", "-12");
    }
    void SetCorrection(const std::string& a, const std::string& aExp, const std::string& b,
                       const std::string& bExp) {
        s.DataFace().NonLinParA.SetText(a);
        s.DataFace().AExp.SetText(aExp);
        s.DataFace().NonLinParB.SetText(b);
        s.DataFace().BExp.SetText(bExp);
    }

    const std::string& Dir() const { return dir_.Path(); }
    std::string PathOf(const std::string& name) const { return dir_.File(name); }
    // Writes the bytes as given (line ends included) and returns the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        return dir_.Write(name, bytes);
    }

    std::string Output() const { return s.windows.Output.Text.Text(); }
    // The dialogs shown (NewDialogs: since its last call), without the runner's mark for a
    // dialog no answer was queued for.
    std::vector<std::string> Dialogs() const { return ShownLines(services.Dialogs()); }
    std::vector<std::string> NewDialogs() { return ShownLines(services.TakeNewDialogs()); }
    static std::vector<std::string> ShownLines(
        const std::vector<ScriptedServices::Shown>& shownDialogs) {
        const std::string mark = " (unanswered)";
        std::vector<std::string> lines;
        for (const auto& shown : shownDialogs) {
            std::string line = shown.line;
            if (shown.unanswered && line.ends_with(mark)) line.erase(line.size() - mark.size());
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Box(const std::string& title, const std::string& text) {
        return "MSGBOX title=" + title + " | text=" + text + " | buttons=OK -> OK";
    }

    ScriptedServices services;
    Session s{services};

  private:
    ScratchDir dir_{"orivane-datafile"};
};

}  // namespace orivane::testing
