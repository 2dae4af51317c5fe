/*
 * Turns a request such as RockInt[3..5] into the text lines that show one value of the analysis
 * state. StateLines parses the request, looks the name up in a static table and calls that row's
 * printer, which fetches the value by reference and hands it to the Print overload chosen by its
 * type. Arrays and point pairs share ArrayLine, which is where an index range is honoured; the
 * other kinds refuse one. Optional records are first flattened by a Members overload into name and
 * text pairs. Bad requests surface as ScriptError, and the state itself is only read.
 */
#include "script/StatePrinter.h"

#include <charconv>
#include <functional>
#include <optional>

#include "commands/report/UncertaintyText.h"
#include "script/ScriptError.h"
#include "script/ScriptedServices.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

// A field name with an optional index or index range.
struct FieldRequest {
    std::string name;
    // True once brackets were given. Only then do lo and hi mean anything, and both ends are
    // inclusive.
    bool ranged = false;
    int lo = 0;
    int hi = 0;
};

using Lines = std::vector<std::string>;
using Printer = std::function<Lines(const AnalysisState&, const FieldRequest&)>;

// Succeeds only when the whole text is one decimal integer that fits an int. Comparing ptr with
// end rejects trailing characters, so "3x" fails. A minus sign is accepted, but a plus sign or
// leading blanks are not, as from_chars skips neither.
bool ToIndex(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits the text at the first '['. Without one the whole text is the name and nothing more is
// checked here. With one, "RockInt[3..5]" gives the name RockInt, lo 3 and hi 5, while
// "RockInt[3]" gives 3 for both ends. Whether the field exists or the indices lie inside it is
// decided later, by StateLines and ArrayLine.
FieldRequest ParseRequest(const std::string& request) {
    FieldRequest r;
    const std::size_t open = request.find('[');
    r.name = request.substr(0, open);
    if (open == std::string::npos) return r;
    // Calling back() needs a non-empty string, which the '[' found above guarantees.
    const bool closed = request.back() == ']';
    // For "RockInt[3..5]" the size is 13 and open is 7, so four characters are taken from position
    // 8: "3..5". The length is computed only when the text ends in ']', because for "A[" the
    // unsigned subtraction 2 - 1 - 2 would wrap round. The view points into request and must not
    // outlive it.
    const std::string_view inside =
        closed ? std::string_view(request).substr(open + 1, request.size() - open - 2)
               : std::string_view();
    const std::size_t dots = inside.find("..");
    r.ranged = true;
    // A single index is parsed twice, so that it becomes a range of one element. Only the first
    // ".." splits the text: "1..2..3" leaves "2..3" for the upper end, which ToIndex refuses.
    // Empty brackets and a missing end, as in "[3..]", fail the same way.
    const bool ok = dots == std::string_view::npos ? ToIndex(inside, r.lo) && ToIndex(inside, r.hi)
                                                   : ToIndex(inside.substr(0, dots), r.lo) &&
                                                         ToIndex(inside.substr(dots + 2), r.hi);
    // Refusing lo > hi here gives ArrayLine a range of at least one element, which its bounds
    // check relies on for empty arrays.
    if (!closed || !ok || r.lo > r.hi) {
        throw ScriptError("expected FIELD, FIELD[i] or FIELD[lo..hi], not \"" + request + "\"");
    }
    return r;
}

// Writes equal ends as one number, so an array with a single element prints as NAME[1] rather than
// NAME[1..1].
std::string Bounds(int lo, int hi) {
    return lo == hi ? std::to_string(lo) : std::to_string(lo) + ".." + std::to_string(hi);
}

// Called first by the printers of values that have no elements, so that an index on them is an
// error instead of being silently ignored.
void NoRange(const FieldRequest& r) {
    if (r.ranged) throw ScriptError(r.name + " is not an array");
}

// Elements lower.. of an array, all of them or the requested part.
Lines ArrayLine(const FieldRequest& r, int lower, const std::vector<double>& values) {
    // The last valid index: five values from index 1 end at 5, from index 0 at 4. An empty array
    // gives lower - 1.
    const int upper = lower + static_cast<int>(values.size()) - 1;
    // Only a request for the whole array may find it empty. A range on an empty array goes on to
    // the check below and always fails there, since hi >= lo and upper is lower - 1.
    if (!r.ranged && values.empty()) return {r.name + "[] ="};
    const int lo = r.ranged ? r.lo : lower;
    const int hi = r.ranged ? r.hi : upper;
    // Must come before the loop, whose unchecked vector access relies on i - lower staying within
    // the values. A whole-array request passes by construction, so r.lo and r.hi in the message
    // are the indices the script gave.
    if (lo < lower || hi > upper) {
        throw ScriptError(r.name + "[" + Bounds(r.lo, r.hi) + "] is outside " +
                          (values.empty() ? std::string("the empty array")
                                          : r.name + "[" + Bounds(lower, upper) + "]"));
    }
    // The label shows the indices actually printed. With lower 1, a request for [3..5] reads
    // values[2] to values[4] and is labelled [3..5].
    std::string line = r.name + "[" + Bounds(lo, hi) + "] =";
    for (int i = lo; i <= hi; ++i)
        line += " " + PlainNumberText(values[static_cast<std::size_t>(i - lower)]);
    return {line};
}

Lines Print(const FieldRequest& r, double v) {
    NoRange(r);
    return {r.name + " = " + PlainNumberText(v)};
}

Lines Print(const FieldRequest& r, std::int16_t v) {
    NoRange(r);
    return {r.name + " = " + std::to_string(v)};
}

// Also takes the bool fields, such as RockSimulated: bool promotes to int, which overload
// resolution prefers to the conversions to int16_t or double. They therefore print as 0 or 1.
Lines Print(const FieldRequest& r, std::int32_t v) {
    NoRange(r);
    return {r.name + " = " + std::to_string(v)};
}

// Line breaks are escaped to keep the value on one transcript line. An empty text ends at the
// equals sign, with no trailing blank.
Lines Print(const FieldRequest& r, const std::string& v) {
    NoRange(r);
    const std::string text = EscapeLineBreaks(v);
    return {text.empty() ? r.name + " =" : r.name + " = " + text};
}

// Prints the choice by name; the string overload it passes to also refuses a range.
Lines Print(const FieldRequest& r, OverlapChoice v) {
    return Print(r, OverlapName(v));
}

Lines Print(const FieldRequest& r, const CurveArray& a) {
    return ArrayLine(r, a.Lower(), a.Values());
}

// The elements are passed without the unused element 0, so index 1 is the first and MarkX[2]
// prints the second alone.
Lines Print(const FieldRequest& r, const PointPair& p) {
    return ArrayLine(r, 1, {p(1), p(2)});
}

using MemberList = std::vector<std::pair<std::string, std::string>>;

// The Members overloads reduce a record to pairs of member name and finished text, and their order
// is the order of the printed lines. Here the path's curve appears only as its number of points.
MemberList Members(const TexturePath& p) {
    // Indexed by the enum's numeric value, so the names must stay in the order of the enumerators,
    // and a new enumerator needs an entry here or the lookup reads past the end. The same holds
    // for the other name arrays below.
    const char* kinds[] = {"None", "Measured", "Calculated"};
    return {{"points", std::to_string(p.geo.CorrOmega.Count())},
            {"background", kinds[static_cast<int>(p.background)]},
            {"BgdAtPeak", PlainNumberText(p.BgdAtPeak)},
            {"PeakMaxInt", PlainNumberText(p.PeakMaxInt)}};
}

MemberList Members(const PeakSource& p) {
    const char* heights[] = {"Maximum", "AtScanTwoTheta", "Typed"};
    return {{"points", std::to_string(p.rangeCounts.Count())},
            {"countingTime", PlainNumberText(p.countingTime)},
            {"height", heights[static_cast<int>(p.height)]},
            {"heightIndex", std::to_string(p.heightIndex)}};
}

// This record is always present, but each of its factors may be missing. It always gives two
// lines, with "(none)" for a factor that is not set.
Lines Print(const FieldRequest& r, const DetectorCorrection& c) {
    NoRange(r);
    const auto factor = [](const std::optional<double>& f) {
        return f ? PlainNumberText(*f) : std::string("(none)");
    };
    return {r.name + ".squareFactor = " + factor(c.squareFactor),
            r.name + ".cubeFactor = " + factor(c.cubeFactor)};
}

// The method text is worked out from the whole record by UncertaintyMethodText, not read from one
// member.
MemberList Members(const VolumeFractionUncertainty& u) {
    return {{"method", UncertaintyMethodText(u)},
            {"Raw", PlainNumberText(u.Raw)},
            {"sRaw", PlainNumberText(u.sRaw)},
            {"Net", PlainNumberText(u.Net)},
            {"sNet", PlainNumberText(u.sNet)},
            {"IntOP", PlainNumberText(u.IntOP)},
            {"sIntOP", PlainNumberText(u.sIntOP)},
            {"sRawPeak", PlainNumberText(u.sRawPeak)},
            {"curve", OverlapName(u.curve)},
            {"psiMax", PlainNumberText(u.psiMax)},
            {"failedDraws", std::to_string(u.failedDraws)}};
}

// Here weighted is spelled True or False, unlike the state's own bool fields, which print as 1 or
// 0.
MemberList Members(const MarchDollaseFit& f) {
    return {{"r", PlainNumberText(f.r)},
            {"sR", PlainNumberText(f.sR)},
            {"f", PlainNumberText(f.f)},
            {"sF", PlainNumberText(f.sF)},
            {"A", PlainNumberText(f.A)},
            {"sA", PlainNumberText(f.sA)},
            {"reducedChi2", PlainNumberText(f.reducedChi2)},
            {"fraction", PlainNumberText(f.fraction)},
            {"points", std::to_string(f.points)},
            {"weighted", f.weighted ? "True" : "False"}};
}

MemberList Members(const TextureIntegral& t) {
    return {{"N", std::to_string(t.N)},
            {"Raw", PlainNumberText(t.Raw)},
            {"IntOP", PlainNumberText(t.IntOP)},
            {"Net", PlainNumberText(t.Net)}};
}

// The names go out as they are. An empty one leaves "Stored.uncFile = " with its trailing blank,
// because the optional printer does not shorten empty values as the string overload does.
MemberList Members(const StoredResults& s) {
    return {{"crcFile", s.crcFile},
            {"ovlFile", s.ovlFile},
            {"infFile", s.infFile},
            {"uncFile", s.uncFile}};
}

Lines Print(const FieldRequest& r, const SymmetryRequest& q) {
    NoRange(r);
    // Kind::None is 0 and Kind::Reset is 3, so a Zoom request, value 2, prints "Zoom".
    const char* kinds[] = {"None", "NewPeak", "Zoom", "Reset"};
    return {r.name + ".kind = " + kinds[static_cast<int>(q.kind)],
            r.name + ".range = " + PlainNumberText(q.range),
            r.name + ".yMax = " + PlainNumberText(q.yMax)};
}

Lines Print(const FieldRequest& r, const ScanHeader& h) {
    NoRange(r);
    Lines lines{r.name + ".keywordCount = " + std::to_string(h.keywordCount)};
    // Starts at 1, leaving out element 0 of the arrays. Every later slot is printed whatever
    // keywordCount says, so the number of lines does not depend on the header read.
    for (int slot = 1; slot < ScanHeader::Slots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        lines.push_back(r.name + ".slot[" + std::to_string(slot) + "] = \"" + h.keywords[i] +
                        "\" " + PlainNumberText(h.values[i]));
    }
    lines.push_back(r.name + ".comment = \"" + EscapeLineBreaks(h.comment) + "\"");
    return lines;
}

// A record the state may not hold: "(none)", or one line a member.
template <class T>
Lines Print(const FieldRequest& r, const std::optional<T>& v) {
    // Checked before the value, so an index is refused even while the record is absent.
    NoRange(r);
    if (!v) return {r.name + " = (none)"};
    Lines lines;
    // A Members overload for a new record type has to be declared above this template: the
    // argument's type leads the lookup to its own namespace, not to the unnamed one these
    // functions live in.
    for (const auto& [member, value] : Members(*v)) {
        lines.push_back(r.name + "." + member + " = " + value);
    }
    return lines;
}

// One line of the table: the name a script asks for, the member of the state it belongs to (a
// record prints each of its members under a name of its own), and its printer.
struct TableField {
    std::string name;
    std::string member;
    Printer print;
};

// Wraps the getter in a printer of one common type, so that fields of different types fit in one
// table. The Print overload is settled at compile time from what get returns, and a type that no
// overload accepts does not compile. The getters return const auto&, which spares a copy of whole
// curve arrays.
template <class Get>
TableField Field(const char* name, const char* member, Get get) {
    return {name, member,
            [get](const AnalysisState& s, const FieldRequest& r) { return Print(r, get(s)); }};
}

// Every field of the analysis state by its own name, a record's members by theirs (the names the
// state had before they were grouped); keep in step with AnalysisState (a test holds the two
// together).
#define ORIVANE_FIELD(f) \
    Field(               \
        #f, #f, [](const AnalysisState& s) -> const auto& { return s.f; })
// ORIVANE_MEMBER(Overlap, Count, OvlPointCount) makes a row named OvlPointCount, belonging to
// Overlap, that reads s.Overlap.Count. The separate name lets a member be asked for under a
// clearer or unique name.
#define ORIVANE_MEMBER(record, f, name) \
    Field(                              \
        #name, #record, [](const AnalysisState& s) -> const auto& { return s.record.f; })
// Built once, on the first call, and constant afterwards. The rows hold no state of their own, as
// the state is passed at each print, so one table serves any AnalysisState. Names must be unique,
// since the search stops at the first match, and the row order is the order StateFieldNames
// reports.
const std::vector<TableField>& FieldTable() {
    static const std::vector<TableField> table{
        ORIVANE_FIELD(TemplateHeader),
        ORIVANE_FIELD(LastHeader),
        ORIVANE_FIELD(LastCountingTime),
        ORIVANE_FIELD(PeakHeader),
        ORIVANE_FIELD(RockHeader),
        ORIVANE_FIELD(PeakTwoTheta),
        ORIVANE_FIELD(PeakInt),
        ORIVANE_FIELD(PeakPointCount),
        ORIVANE_FIELD(PeakFileNumber),
        ORIVANE_FIELD(BgdPointX),
        ORIVANE_FIELD(BgdPointY),
        ORIVANE_FIELD(BgdClickCount),
        ORIVANE_FIELD(BgdGradient),
        ORIVANE_FIELD(BgdIntercept),
        ORIVANE_FIELD(RangeStartIndex),
        ORIVANE_FIELD(RangeStartAngle),
        ORIVANE_FIELD(RangeEndAngle),
        ORIVANE_FIELD(RangeTwoTheta),
        ORIVANE_MEMBER(Peak, MaxIndex, PeakMaxIndex),
        ORIVANE_MEMBER(Peak, MaxInt, PeakMaxInt),
        ORIVANE_MEMBER(Peak, MaxTwoTheta, PeakMaxTwoTheta),
        ORIVANE_MEMBER(Peak, Fwhm, PeakFwhm),
        ORIVANE_MEMBER(Peak, HalfLeft, PeakHalfLeft),
        ORIVANE_MEMBER(Peak, HalfRight, PeakHalfRight),
        ORIVANE_MEMBER(Peak, Centre, PeakCentre),
        ORIVANE_MEMBER(Peak, Integral, PeakIntegral),
        ORIVANE_MEMBER(Peak, IntegralBreadth, IntegralBreadth),
        ORIVANE_MEMBER(Peak, BgdAtPeak, BgdAtPeak),
        ORIVANE_MEMBER(Peak, BgdNoise, BgdNoise),
        ORIVANE_FIELD(CompInt),
        ORIVANE_FIELD(OffsetInt),
        ORIVANE_FIELD(PeakCounted),
        ORIVANE_FIELD(PeakCountingTime),
        ORIVANE_FIELD(PeakDetector),
        ORIVANE_FIELD(PeakDraws),
        ORIVANE_FIELD(ScanX),
        ORIVANE_FIELD(ScanY),
        ORIVANE_MEMBER(Rock, RockOmega, RockOmega),
        ORIVANE_MEMBER(Rock, RockInt, RockInt),
        ORIVANE_MEMBER(Rock, RockPointCount, RockPointCount),
        ORIVANE_MEMBER(Rock, RockStep, RockStep),
        ORIVANE_MEMBER(Rock, RockMaxInt, RockMaxInt),
        ORIVANE_MEMBER(Rock, LeftScanCount, LeftScanCount),
        ORIVANE_MEMBER(Rock, RightScanCount, RightScanCount),
        ORIVANE_MEMBER(Rock, SideBgd, SideBgd),
        ORIVANE_MEMBER(Rock, RawRockFwhm, RawRockFwhm),
        ORIVANE_MEMBER(Rock, RockCaption, RockCaption),
        ORIVANE_MEMBER(Rock, RockSimulated, RockSimulated),
        ORIVANE_MEMBER(Geometry, DiffRadius, DiffRadius),
        ORIVANE_MEMBER(Geometry, DiffRadBoxValue, DiffRadBoxValue),
        ORIVANE_MEMBER(Geometry, DivergenceRad, DivergenceRad),
        ORIVANE_MEMBER(Geometry, SpecimenLength, SpecimenLength),
        ORIVANE_MEMBER(Geometry, FixedIllumLength, FixedIllumLength),
        ORIVANE_MEMBER(Geometry, Displacement, Displacement),
        ORIVANE_MEMBER(Geometry, FixedArea, FixedArea),
        ORIVANE_MEMBER(Geometry, ThinFilm, ThinFilm),
        ORIVANE_MEMBER(Geometry, AbsCoeff, AbsCoeff),
        ORIVANE_MEMBER(Geometry, FilmThickness, FilmThickness),
        ORIVANE_MEMBER(Geometry, RangeInt, RangeInt),
        ORIVANE_MEMBER(Geometry, PeakLoIndex, PeakLoIndex),
        ORIVANE_MEMBER(Geometry, PeakHiIndex, PeakHiIndex),
        ORIVANE_MEMBER(Geometry, PeakTwoThetaIndex, PeakTwoThetaIndex),
        ORIVANE_MEMBER(Geometry, PeakStep, PeakStep),
        ORIVANE_FIELD(SavedDivergence),
        ORIVANE_FIELD(SavedIllumLength),
        ORIVANE_MEMBER(Beam, BraggTheta, BraggTheta),
        ORIVANE_MEMBER(Beam, IllumLength, IllumLength),
        ORIVANE_MEMBER(Beam, FlatSpecCorr, FlatSpecCorr),
        ORIVANE_MEMBER(Beam, HalfWidthOmegaLo, HalfWidthOmegaLo),
        ORIVANE_MEMBER(Beam, HalfWidthOmegaHi, HalfWidthOmegaHi),
        ORIVANE_MEMBER(Corr, CorrOmega, CorrOmega),
        ORIVANE_MEMBER(Corr, RockNoBgd, RockNoBgd),
        ORIVANE_MEMBER(Corr, CorrRough, CorrRough),
        ORIVANE_MEMBER(Corr, CorrSmooth, CorrSmooth),
        ORIVANE_MEMBER(Corr, PrevCorr, PrevCorr),
        ORIVANE_MEMBER(Smooth, SmoothNum, SmoothNum),
        ORIVANE_MEMBER(Smooth, SmoothBeg, SmoothBeg),
        ORIVANE_MEMBER(Smooth, SmoothEnd, SmoothEnd),
        ORIVANE_MEMBER(Smooth, SmoothMax, SmoothMax),
        ORIVANE_FIELD(Fwhm),
        ORIVANE_MEMBER(Rock, RockCentre, RockCentre),
        ORIVANE_MEMBER(Rock, RockOmegaLeft, RockOmegaLeft),
        ORIVANE_MEMBER(Rock, RockOmegaRight, RockOmegaRight),
        ORIVANE_FIELD(PlotCentre),
        ORIVANE_MEMBER(Overlap, Count, OvlPointCount),
        ORIVANE_MEMBER(Overlap, OvlOmega, OvlOmega),
        ORIVANE_MEMBER(Overlap, OvlMean, OvlMean),
        ORIVANE_MEMBER(Overlap, OvlNeg, OvlNeg),
        ORIVANE_MEMBER(Overlap, OvlPos, OvlPos),
        ORIVANE_FIELD(CorrectionPath),
        ORIVANE_FIELD(RockCountingTime),
        ORIVANE_FIELD(UncertaintyAutoCentre),
        ORIVANE_FIELD(UncertaintyAutoLimit),
        ORIVANE_FIELD(IntegrationLimit),
        ORIVANE_FIELD(IntegratedCurve),
        ORIVANE_FIELD(VolumeUncertainty),
        ORIVANE_FIELD(MDFit),
        ORIVANE_FIELD(Integral),
        ORIVANE_MEMBER(Symm, SymmCentre, SymmCentre),
        ORIVANE_MEMBER(Symm, SymmRequest, SymmRequest),
        ORIVANE_MEMBER(Symm, SymmPointCount, SymmPointCount),
        ORIVANE_MEMBER(Symm, SymmOffset, SymmOffset),
        ORIVANE_MEMBER(Symm, SymmLower, SymmLower),
        ORIVANE_MEMBER(Symm, SymmUpper, SymmUpper),
        ORIVANE_MEMBER(Symm, SymmAsym, SymmAsym),
        ORIVANE_MEMBER(Labels, CurveLabel1, CurveLabel1),
        ORIVANE_MEMBER(Labels, CurveLabel2, CurveLabel2),
        ORIVANE_MEMBER(Labels, CurveLabel3, CurveLabel3),
        ORIVANE_FIELD(NoCurve),
        ORIVANE_FIELD(IniFileName),
        ORIVANE_FIELD(LogFilePath),
        ORIVANE_FIELD(PlotMarginX),
        ORIVANE_FIELD(PlotMarginY),
        ORIVANE_FIELD(PeakFilePath),
        ORIVANE_FIELD(RockFilePath),
        ORIVANE_FIELD(PeakReadFailed),
        ORIVANE_FIELD(UnstoredResults),
        ORIVANE_MEMBER(Pointer, MarkX, MarkX),
        ORIVANE_MEMBER(Pointer, MarkY, MarkY),
        ORIVANE_MEMBER(Pointer, OldMarkX, OldMarkX),
        ORIVANE_MEMBER(Pointer, OldMarkY, OldMarkY),
        ORIVANE_FIELD(BgdPlotScale),
        ORIVANE_MEMBER(Pointer, LastPointerX, LastPointerX),
        ORIVANE_MEMBER(Pointer, LastPointerY, LastPointerY),
        ORIVANE_FIELD(Stored),
    };
    return table;
}
#undef ORIVANE_MEMBER
#undef ORIVANE_FIELD

}  // namespace

// The request is parsed before the name is looked up, so malformed brackets are reported even for
// an unknown field. Names match exactly, including case. A grouped record such as Rock is not a
// name itself, and neither is a printed form such as Stored.crcFile: the script asks for RockInt
// or for Stored.
std::vector<std::string> StateLines(const AnalysisState& state, const std::string& request) {
    const FieldRequest r = ParseRequest(request);
    for (const TableField& field : FieldTable()) {
        if (field.name == r.name) return field.print(state, r);
    }
    throw ScriptError("unknown state field " + r.name);
}

// Gives one entry per table row, so a record's name is repeated for each of its members: RockOmega
// and RockInt both come with Rock.
std::vector<StateFieldName> StateFieldNames() {
    std::vector<StateFieldName> names;
    for (const TableField& field : FieldTable()) names.push_back({field.name, field.member});
    return names;
}

}  // namespace orivane
