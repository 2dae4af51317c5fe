#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// OutArray(i) = InArray(i) for every index of InArray. OutArray must cover those indices;
// otherwise std::out_of_range is thrown before anything is written.
void CopyArray(const CurveArray& InArray, CurveArray& OutArray);

// OutArray(L + k) = InArray(InStrt + k) for k = 0 .. InEnd - InStrt, L the lower bound of
// OutArray; nothing is copied when InEnd < InStrt. A slice that does not fit in both arrays
// throws std::out_of_range before anything is written.
void CopyPartArray(const CurveArray& InArray, CurveArray& OutArray, int InStrt, int InEnd);

// The largest element from index 1 on (element 0 of an array that has one is not looked at), the
// first of equal maxima. Both start at 0, so an array with nothing above 0 gives index 0 and
// maximum 0 - callers take index 0 as "no peak".
struct ArrayMaximum {
    int Index = 0;
    double Max = 0;
};
ArrayMaximum MaxIndex(const CurveArray& Arr);

}  // namespace orivane
