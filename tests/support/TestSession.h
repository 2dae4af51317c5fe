#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "commands/startup/Program.h"
#include "readers/ScanHeader.h"
#include "script/ScriptedServices.h"
#include "session/Session.h"
#include "support/ScratchDir.h"

namespace orivane::testing {

// Points HOME and the XDG directories at a scratch directory for the test's lifetime, so that
// start-up finds (or asks for) its settings there and never touches the real ones.
class ScratchHome {
  public:
    ScratchHome() {
        Set("HOME", dir_.Path());
        Set("XDG_CONFIG_HOME", dir_.Path() + "/config");
        Set("XDG_DATA_HOME", dir_.Path() + "/data");
        Set("ORIVANE_INSTALL_DIR", dir_.Path() + "/install");
    }
    ~ScratchHome() {
        for (const auto& [name, value] : saved_) {
            if (value.has_value) {
                setenv(name.c_str(), value.text.c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    const ScratchDir& Dir() const { return dir_; }
    std::string ConfigDir() const { return dir_.Path() + "/config/orivane"; }
    std::string InstallDir() const { return dir_.Path() + "/install/"; }

  private:
    struct Saved {
        bool has_value;
        std::string text;
    };
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, Saved{old != nullptr, old != nullptr ? old : ""});
        setenv(name.c_str(), value.c_str(), 1);
    }
    ScratchDir dir_;
    std::vector<std::pair<std::string, Saved>> saved_;
};

// What start-up leaves for the data reader: the default detector correction and the header
// template, for tests that read files without running start-up.
inline void SetReaderDefaults(Session& s) {
    auto& d = s.DataFace();
    d.NonLinParA.SetText("4");
    d.AExp.SetText("-7");
    d.NonLinParB.SetText("2.3");
    d.BExp.SetText("-12");
    s.state.TemplateHeader = MakeTemplateHeader();
}

// A wired session over scripted services. No control holds the focus at first, so a test's
// first gesture runs no other box's lost-focus handling.
struct TestSession {
    ScriptedServices services;
    Session s{services};
    TestSession() {
        WireEvents(s);
        s.DataFace().focus.clear();
    }
};

}  // namespace orivane::testing
