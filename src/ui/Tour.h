#pragma once

namespace orivane {

// `orivane --tour SCRIPT OUTDIR`: replays a scenario in the program's real window and
// photographs it on the way. SCRIPT is a scenario (the language of `--script`, which it still is:
// the tour's own lines are comments to the runner):
//
//   #> snap NAME            the whole frame to OUTDIR/NAME.png
//   #> snap NAME WINDOW     one window (DataFace, Output, PeakPlot, ...) to OUTDIR/NAME.png
//   #> browse NAME          the next file dialog, shown as the program shows it, to NAME.png
//   #> guide NAME           the user guide's window (Help > User Guide) to NAME.png
//   #> frame WIDTH HEIGHT   the frame's size in pixels (at start: the screen's)
//   #> front WINDOW         brings a window forward, as a click on its title bar does
//   #> size WINDOW W H      the user drags a window's edges until it is W x H pixels
//   #> state WINDOW STATE   the user maximises a window (maximised) or restores it (normal)
//   #> arrange HOW          Window > Tile (tile) or Window > Cascade (cascade)
//   #> memory LABEL         prints the resident memory now and its high-water mark
//
// Dialogs take their answers from the script as in `--script`; they are not shown. The
// transcript goes to standard output. Returns the runner's exit status, or 2 when the tour
// cannot run (no display, unreadable script, a picture that cannot be written).
int RunTour(int argc, char** argv);

}  // namespace orivane
