/*
 * Copies whole curves or slices between arrays whose lower bounds may differ, and finds a curve's
 * peak. Both copies check their index ranges before the first write.
 */
#include "numerics/ArrayCopy.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orivane {

namespace {

// Checking the two ends is enough, since an array's indices have no gaps.
void RequireIndices(const CurveArray& Arr, int first, int last, const char* what) {
    if (!Arr.Contains(first) || !Arr.Contains(last)) {
        throw std::out_of_range(std::string(what) + ": indices " + std::to_string(first) + ".." +
                                std::to_string(last) + " outside " + std::to_string(Arr.Lower()) +
                                ".." + std::to_string(Arr.Upper()));
    }
}

}  // namespace

void CopyArray(const CurveArray& InArray, CurveArray& OutArray) {
    // An empty array has Upper() one below Lower(), which could fail the check below.
    if (InArray.Empty()) return;
    RequireIndices(OutArray, InArray.Lower(), InArray.Upper(), "CopyArray target");
    for (int i = InArray.Lower(); i <= InArray.Upper(); ++i) OutArray(i) = InArray(i);
}

void CopyPartArray(const CurveArray& InArray, CurveArray& OutArray, int InStrt, int InEnd) {
    if (InEnd < InStrt) return;
    // One less than the number of elements: 5 to 8 gives 3, and k runs 0 to 3.
    const int count = InEnd - InStrt;
    const int outLower = OutArray.Lower();
    RequireIndices(InArray, InStrt, InEnd, "CopyPartArray source");
    RequireIndices(OutArray, outLower, outLower + count, "CopyPartArray target");
    for (int k = 0; k <= count; ++k) OutArray(outLower + k) = InArray(InStrt + k);
}

ArrayMaximum MaxIndex(const CurveArray& Arr) {
    ArrayMaximum m;
    for (int i = std::max(1, Arr.Lower()); i <= Arr.Upper(); ++i) {
        // Strictly greater keeps the first of equal maxima and passes over NaN.
        if (Arr(i) > m.Max) {
            m.Max = Arr(i);
            m.Index = i;
        }
    }
    return m;
}

}  // namespace orivane
