#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "commands/modes/Modes.h"
#include "commands/peak/PeakFixture.h"
#include "text/NumberText.h"

namespace orivane::testing {

// A made-up peak read and analysed (the proposed background accepted), with the instrument
// entries a study reads.
class StudiesTest : public PeakTest {
  protected:
    void Analyse(const PeakShape& shape = {}, const std::string& name = "p1.xyp") {
        Read(shape, name);
        AcceptRedLine();
        auto& d = s.DataFace();
        d.SpecimenLengthBox.SetText("20");
        d.DivergenceLengthBox.SetText("0.5");
        d.TextureFactorBox.SetText("1");
        NewDialogs();
    }
    // The titles of the dialogs shown since the last call.
    std::vector<std::string> NewTitles() {
        std::vector<std::string> titles;
        for (const std::string& line : NewDialogs()) {
            const auto at = line.find("title=");
            titles.push_back(line.substr(at + 6, line.find(" | ", at) - at - 6));
        }
        return titles;
    }
};

}  // namespace orivane::testing
