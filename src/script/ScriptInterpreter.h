#pragma once

#include <iosfwd>
#include <map>

#include "script/ScriptLine.h"
#include "script/TranscriptServices.h"
#include "session/Session.h"
#include "session/UserGesture.h"

namespace orivane {

class SessionRecorder;

// Carries out a scenario on a session whose services are `services`: one line at a time, the
// gestures through the same gesture functions the window layer calls, the queries printed to
// `out`. The session's events must already be wired.
class ScriptInterpreter {
  public:
    ScriptInterpreter(Session& session, TranscriptServices& services, std::ostream& out);

    // Runs the whole script and returns its exit status (ScriptStatus).
    int Run(std::istream& script);

    // Writes the run down as it goes, as the window's "Record Session..." does; the session's
    // services must then be the recorder's.
    void RecordWith(SessionRecorder* recorder) { recorder_ = recorder; }

  private:
    // Where the pointer is over a window and which buttons are held, as the window system would
    // report them with the next mouse event.
    struct Pointer {
        double x = 0;
        double y = 0;
        int buttons = 0;
    };

    // Returns false when the program has ended.
    bool Execute(const ScriptCommand& c);
    bool Gesture(const ScriptCommand& c);
    UserGesture WindowGesture(const ScriptCommand& c, Window& w);
    bool Carry(const UserGesture& g);
    void Query(const ScriptCommand& c);
    // `export`: a plot's picture, or its data table for a .csv name.
    void Export(const ScriptCommand& c);
    void ExportDataTable(const ScriptCommand& c, const PlotWindow& plot);
    int Finish();

    Session& session_;
    TranscriptServices& services_;
    std::ostream& out_;
    std::map<const Window*, Pointer> pointers_;
    SessionRecorder* recorder_ = nullptr;
    bool started_ = false;
    int lineNumber_ = 0;
};

}  // namespace orivane
