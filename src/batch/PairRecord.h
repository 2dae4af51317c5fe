#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orivane {

// What the analysis of one pair gives: its input, whether it went through, why not, and the
// numbers of the main path with the result files written. Numbers are left out (empty in CSV,
// null in JSON) when the pair failed before they were computed.
struct PairRecord {
    std::string peak;
    std::string rock;
    bool ok = false;
    std::string reason;

    std::optional<double> peakCentre;         // degrees two theta (centre of the FWHM)
    std::optional<double> dSpacing;           // nm, Cu K-alpha-1
    std::optional<double> peakFwhm;           // degrees two theta
    std::optional<double> integralBreadth;    // degrees two theta
    std::optional<double> peakMaxIntensity;   // cps, background subtracted
    std::optional<double> backgroundAtPeak;   // cps
    std::optional<double> rawRockFwhm;        // degrees omega
    std::optional<double> correctedRockFwhm;  // degrees omega
    std::optional<double> rockCentre;         // degrees omega
    std::optional<double> overlapCentre;      // degrees omega, the centre the curves are folded at
    std::optional<double> integrationLimit;   // degrees, top limit of the integration
    std::optional<double> rawIntegral;        // cps * radians
    std::optional<double> netIntegral;        // cps * radians
    std::optional<double> intOP;              // cps
    std::optional<double> volumeFraction;     // as the output window reports it
    std::string crcFile, ovlFile, infFile;

    // With the uncertainty asked for: the standard uncertainties of the integrals, the counting
    // time the draws used (0: unknown, the points' scatter stood in), the method in words and
    // the NAME.unc file.
    std::optional<double> rawIntegralSigma, netIntegralSigma, intOPSigma;
    // The redrawn peak's share of rawIntegralSigma (its part of the quadrature); empty when the
    // peak was not redrawn (a simulated scan).
    std::optional<double> rawIntegralSigmaPeak;
    std::optional<double> countingTime;
    std::string uncertaintyMethod, uncFile;

    // With the fit asked for: the March-Dollase texture fitted to the integrated curve, or why
    // none could be fitted (the pair still goes through). sF is absent when f is at its bound.
    // The sigmas are the curvature's; the profile intervals (68 %, and 95 % for r) follow, an
    // end absent where it reached its bound. A texture the test does not resolve gives only
    // the test (T, resolved 0) and the refusal "texture not resolved".
    std::optional<double> mdR, mdRSigma, mdF, mdFSigma, mdA, mdASigma, mdReducedChi2;
    std::optional<double> mdFraction, mdFractionSigma;
    std::string mdRefusal;
    std::optional<double> mdRLo, mdRHi, mdRLo95, mdRHi95, mdFLo, mdFHi;
    std::optional<double> mdFractionLo, mdFractionHi, mdTextureT, mdResolved;
};

// The column groups a run writes beyond the main path's: they follow its columns, so a reader
// of the main columns by position is not disturbed.
struct RecordParts {
    bool uncertainty = false;
    bool fit = false;
};

// The column names, in the order of both formats.
std::vector<std::string> RecordColumns(RecordParts parts = {});

// One column's value: a text, or a number (absent where the pair did not reach it).
struct RecordField {
    std::optional<std::string> text;
    std::optional<double> number;
    bool isText = false;
};
// The record's values, in the order of RecordColumns.
std::vector<RecordField> RecordFields(const PairRecord& r, RecordParts parts = {});

// One CSV line (RFC 4180, ended by CR LF) and the header line.
std::string CsvHeader(RecordParts parts = {});
std::string CsvRecord(const PairRecord& r, RecordParts parts = {});
// One JSON object on one line, ended by LF.
std::string JsonRecord(const PairRecord& r, RecordParts parts = {});

// A number as its shortest text that reads back as the same double.
std::string RecordNumber(double v);

}  // namespace orivane
