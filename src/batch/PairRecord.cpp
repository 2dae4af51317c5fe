/*
 * Turns the record of one pair into a CSV line or a JSON line. RecordFields gives the values and
 * RecordColumns the names, as two lists matched only by position, and both formats are built from
 * them. A column added to one list must therefore be added to the other at the same place and
 * under the same RecordParts condition. Header and records must be written with the same parts, or
 * the names no longer stand over their values.
 */
#include "batch/PairRecord.h"

#include <csv.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace orivane {

// The main path gives 22 fields, the uncertainty adds 7 and one more at the very end, the fit adds
// 20: 50 with both.
std::vector<RecordField> RecordFields(const PairRecord& r, RecordParts parts) {
    // A text field always holds a text, even an empty one, so the writers may dereference it once
    // isText is set.
    auto text = [](const std::string& t) { return RecordField{t, std::nullopt, true}; };
    // An absent number still takes its place in the list, so a pair that failed early has as many
    // columns as one that went through.
    auto number = [](std::optional<double> v) { return RecordField{std::nullopt, v, false}; };
    std::vector<RecordField> fields{text(r.peak),
                                    text(r.rock),
                                    text(r.ok ? "ok" : "failed"),
                                    text(r.reason),
                                    number(r.peakCentre),
                                    number(r.dSpacing),
                                    number(r.peakFwhm),
                                    number(r.integralBreadth),
                                    number(r.peakMaxIntensity),
                                    number(r.backgroundAtPeak),
                                    number(r.rawRockFwhm),
                                    number(r.correctedRockFwhm),
                                    number(r.rockCentre),
                                    number(r.overlapCentre),
                                    number(r.integrationLimit),
                                    number(r.rawIntegral),
                                    number(r.netIntegral),
                                    number(r.intOP),
                                    number(r.volumeFraction),
                                    text(r.crcFile),
                                    text(r.ovlFile),
                                    text(r.infFile)};
    if (parts.uncertainty) {
        // rawIntegralSigma stands twice: its second place is volume_fraction_sigma, and the run
        // sets volumeFraction to the same raw integral as rawIntegral, so both share one
        // uncertainty.
        for (const RecordField& f :
             {number(r.rawIntegralSigma), number(r.netIntegralSigma), number(r.intOPSigma),
              number(r.rawIntegralSigma), number(r.countingTime), text(r.uncertaintyMethod),
              text(r.uncFile)})
            fields.push_back(f);
    }
    // These places depend on the other group: md_r is column 23 with the fit alone and column 30
    // when the uncertainty is written as well.
    if (parts.fit) {
        for (const RecordField& f :
             {number(r.mdR),           number(r.mdRSigma),     number(r.mdF),
              number(r.mdFSigma),      number(r.mdA),          number(r.mdASigma),
              number(r.mdReducedChi2), number(r.mdFraction),   number(r.mdFractionSigma),
              text(r.mdRefusal),       number(r.mdRLo),        number(r.mdRHi),
              number(r.mdRLo95),       number(r.mdRHi95),      number(r.mdFLo),
              number(r.mdFHi),         number(r.mdFractionLo), number(r.mdFractionHi),
              number(r.mdTextureT),    number(r.mdResolved)})
            fields.push_back(f);
    }
    // Added after every earlier column, so that a reader by position is not disturbed.
    if (parts.uncertainty) fields.push_back(number(r.rawIntegralSigmaPeak));
    return fields;
}

namespace {

// A field that holds the separator, a quote, a line break or blanks at its ends is quoted, so
// that every reader takes it back whole.
std::string CsvText(const std::string& t) {
    // The empty test comes first because front() and back() are undefined on an empty string; an
    // empty text is written as nothing between its commas.
    const bool quote = t.find_first_of(",\"\r\n") != std::string::npos ||
                       (!t.empty() && (t.front() == ' ' || t.back() == ' ' || t.front() == '\t' ||
                                       t.back() == '\t'));
    if (!quote) return t;
    // Room for the worst case, where each character is a quote to be doubled, plus the two
    // enclosing quotes. The text a"b has 3 characters, gets 8 and uses 6.
    std::string out(2 * t.size() + 2, '\0');
    // csv_write returns the length it produced, and the unused tail is cut off so that no null
    // characters reach the line.
    out.resize(csv_write(out.data(), out.size(), t.data(), t.size()));
    return out;
}

}  // namespace

// The names must differ from one another, as JsonRecord uses them as keys and a repeated one would
// overwrite the earlier value.
std::vector<std::string> RecordColumns(RecordParts parts) {
    std::vector<std::string> columns{"peak_file",
                                     "omega_scan_file",
                                     "status",
                                     "reason",
                                     "peak_centre",
                                     "d_spacing",
                                     "peak_fwhm",
                                     "integral_breadth",
                                     "peak_max_intensity",
                                     "background_at_peak",
                                     "raw_rc_fwhm",
                                     "corrected_rc_fwhm",
                                     "rc_centre",
                                     "overlap_centre",
                                     "integration_limit",
                                     "raw_integral",
                                     "net_integral",
                                     "int_op",
                                     "volume_fraction",
                                     "crc_file",
                                     "ovl_file",
                                     "inf_file"};
    if (parts.uncertainty) {
        for (const char* c :
             {"raw_integral_sigma", "net_integral_sigma", "int_op_sigma", "volume_fraction_sigma",
              "counting_time", "uncertainty_method", "unc_file"})
            columns.emplace_back(c);
    }
    if (parts.fit) {
        for (const char* c : {"md_r",
                              "md_r_sigma",
                              "md_f",
                              "md_f_sigma",
                              "md_a",
                              "md_a_sigma",
                              "md_reduced_chi2",
                              "md_fraction",
                              "md_fraction_sigma",
                              "md_refusal",
                              "md_r_lo",
                              "md_r_hi",
                              "md_r_lo95",
                              "md_r_hi95",
                              "md_f_lo",
                              "md_f_hi",
                              "md_fraction_lo",
                              "md_fraction_hi",
                              "md_texture_t",
                              "md_resolved"})
            columns.emplace_back(c);
    }
    // Last here as in RecordFields: column 30 with the uncertainty alone, column 50 with the fit
    // too.
    if (parts.uncertainty) columns.emplace_back("raw_integral_sigma_peak");
    return columns;
}

std::string RecordNumber(double v) {
    // An infinity or NaN becomes an empty text, which in CSV looks the same as a number that was
    // never computed.
    if (!std::isfinite(v)) return {};
    char buffer[64];
    // Without a format or precision, to_chars gives the shortest text that reads back exactly, and
    // it ignores the locale, so the decimal sign is a point and cannot clash with the CSV comma.
    // Such a text is far shorter than 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string CsvHeader(RecordParts parts) {
    std::string line;
    // An empty line can mark the first column here because no column name is empty.
    for (const std::string& c : RecordColumns(parts)) line += (line.empty() ? "" : ",") + c;
    return line + "\r\n";
}

std::string CsvRecord(const PairRecord& r, RecordParts parts) {
    std::string line;
    // A flag is needed where the header tests for an empty line: an empty peak name leaves the
    // line empty after the first field, and a missing comma would shift the later columns left.
    bool first = true;
    for (const RecordField& f : RecordFields(r, parts)) {
        if (!first) line += ',';
        first = false;
        if (f.isText) {
            line += CsvText(*f.text);
        } else if (f.number) {
            // With no number nothing is added, so the field stays empty between its commas.
            line += RecordNumber(*f.number);
        }
    }
    return line + "\r\n";
}

std::string JsonRecord(const PairRecord& r, RecordParts parts) {
    // The ordered object keeps the keys as inserted, in column order; the library's plain json
    // would sort them by name.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    const std::vector<RecordField> fields = RecordFields(r, parts);
    const std::vector<std::string> names = RecordColumns(parts);
    // Names are looked up by the index of the value, so RecordColumns must give at least as many
    // entries as RecordFields.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const RecordField& f = fields[i];
        if (f.isText) {
            // An empty text stays "" here, while an absent or non-finite number becomes null.
            j[names[i]] = *f.text;
        } else if (f.number && std::isfinite(*f.number)) {
            j[names[i]] = *f.number;
        } else {
            j[names[i]] = nullptr;
        }
    }
    // Invalid UTF-8 in a file name is replaced rather than refused: the record must come out.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace orivane
