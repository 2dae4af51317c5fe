#pragma once

#include <sstream>
#include <string>

#include "script/ScriptInterpreter.h"
#include "script/TranscriptServices.h"
#include "session/Session.h"

namespace orivane {

// A session with no events wired, on which a test wires the handlers it needs and runs a script.
class RunnerFixture {
  protected:
    int Play(const std::string& script) {
        std::istringstream in(script);
        return ScriptInterpreter(session, services, out).Run(in);
    }
    std::string Transcript() const { return out.str(); }

    std::ostringstream out;
    TranscriptServices services{out};
    Session session{services};
    Windows& windows = session.windows;
    DataFaceWindow& face = session.windows.DataFace;
};

}  // namespace orivane
