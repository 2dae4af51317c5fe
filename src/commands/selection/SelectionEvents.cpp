/*
 * Assigns handlers to the selection controls; each handler only forwards to the function that does
 * the work, passing the session along. Control enters those functions later, when a control fires
 * its event. The handlers hold the session by reference, so it must outlive every event of these
 * controls.
 */
#include "commands/selection/SelectionEvents.h"

#include "commands/selection/BrowseCommands.h"
#include "commands/selection/DirectoryBoxes.h"
#include "commands/selection/NameBoxes.h"
#include "commands/selection/SeriesGestures.h"
#include "session/Session.h"

namespace orivane {

void WireSelectionEvents(Session& s) {
    auto& d = s.DataFace();
    d.PeakNameBox.onChange = [&s] { PeakNameChanged(s); };
    d.RockNameBox.onChange = [&s] { RockNameChanged(s); };
    for (Control* box : {&d.CorrFileBox, &d.OvlFileBox, &d.InfoFileBox}) {
        // The pointer is captured by value: the loop variable moves on to the next box and is gone
        // after the loop, so each handler needs its own copy.
        box->onChange = [&s, box] { OutputNameChanged(s, box->Name()); };
    }
    d.PeakNameBox.onLostFocus = [&s] { PeakNameLostFocus(s); };
    d.RockNameBox.onLostFocus = [&s] { RockNameLostFocus(s); };
    d.CorrFileBox.onLostFocus = [&s] { CorrFileLostFocus(s); };
    d.PeakArrows.onChange = [&s] { StepPeakName(s); };
    d.RockArrows.onChange = [&s] { StepRockName(s); };

    // Capturing d by reference binds to the window object it refers to, so the handler still works
    // after this function has returned.
    d.PeakNameBox.onKeyDown = [&s, &d](int keyCode, int) {
        SeriesKeyDown(s, d.PeakNameBox, ".tts", keyCode);
    };
    d.RockNameBox.onKeyDown = [&s, &d](int keyCode, int) {
        SeriesKeyDown(s, d.RockNameBox, ".oms", keyCode);
    };
    d.PeakNameBox.onMouseUp = [&s](int button, int shift, double, double) {
        PeakNameMouseUp(s, button, shift);
    };
    d.PeakNameBox.onDblClick = [&s] { PeakNameDblClick(s); };
    d.RockNameBox.onDblClick = [&s] { RockNameDblClick(s); };

    d.InputDirBox.onChange = [&s] { InputDirChanged(s); };
    d.OutputDirBox.onChange = [&s] { OutputDirChanged(s); };
    d.InputDirBox.onLostFocus = [&s] { InputDirLostFocus(s); };
    d.OutputDirBox.onLostFocus = [&s] { OutputDirLostFocus(s); };

    d.PeakBrowse.onClick = [&s] { PeakBrowseClick(s); };
    d.RockBrowse.onClick = [&s] { RockBrowseClick(s); };
    d.OutNameBrowse.onClick = [&s] { OutNameBrowseClick(s); };
}

}  // namespace orivane
