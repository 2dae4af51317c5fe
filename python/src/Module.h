#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace orivane::python {

// The module's failures; each becomes its orivane exception, with the program's message.
struct ReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct OptionRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct FitFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct ModuleFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text from a file or a message: UTF-8 where it is, else each byte its Latin-1 character, as
// instruments' files written on Windows hold them.
pybind11::str Text(const std::string& bytes);

// The values as a numpy float64 array of their own: a copy, or the vector's own buffer.
pybind11::array_t<double> Array(const std::vector<double>& values);
pybind11::array_t<double> Array(std::vector<double>&& values);

// The parts of the module, each in its own file.
void AddReaders(pybind11::module_& m);
void AddAnalysis(pybind11::module_& m);
void AddComputations(pybind11::module_& m);

}  // namespace orivane::python
