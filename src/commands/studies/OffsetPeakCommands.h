#pragma once

namespace orivane {

class Session;

// "Calculate Offset Peak": the analysed peak as it would look measured at the theta offset in
// ThetaOffsetBox, plotted on OffsetPlot with the peak and the comparison peak, and the name of
// the offset file proposed. The peak limits of the analysis are left as they were.
void OffsetPeakCommand(Session& s);

// "Store Offset File": the two theta, predicted and comparison intensity of every point of the
// range, written to the offset file in the output directory as a whole or not at all.
void StoreOffsetPeakCommand(Session& s);

// "Read Comp File": the comparison peak named in RockNameBox, which must have as many points as
// the peak, is read and its background selection started; the peak path finishes it.
void ReadCompFileCommand(Session& s);

}  // namespace orivane
