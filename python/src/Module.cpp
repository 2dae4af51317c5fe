// _orivane: the compiled part of the Python package orivane, which gives it its Python face
// (docstrings, the Scan and Result classes, the keyword options).
#include "Module.h"

#include <algorithm>
#include <memory>

namespace py = pybind11;

namespace orivane::python {

py::str Text(const std::string& bytes) {
    const auto size = static_cast<py::ssize_t>(bytes.size());
    PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), size, "strict");
    if (text == nullptr) {
        PyErr_Clear();
        text = PyUnicode_DecodeLatin1(bytes.data(), size, nullptr);
    }
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

py::array_t<double> Array(const std::vector<double>& values) {
    py::array_t<double> a(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), a.mutable_data());
    return a;
}

py::array_t<double> Array(std::vector<double>&& values) {
    // The array takes over the vector's buffer, which the capsule frees with the array: a map's
    // hundreds of scans are not copied once more on their way to Python.
    auto owned = std::make_unique<std::vector<double>>(std::move(values));
    const py::capsule owner(owned.get(),
                            [](void* p) { delete static_cast<std::vector<double>*>(p); });
    std::vector<double>* kept = owned.release();
    return py::array_t<double>(static_cast<py::ssize_t>(kept->size()), kept->data(), owner);
}

namespace {
// Raises `type` with the message, whatever bytes it holds.
void Raise(const py::object& type, const char* message) {
    PyErr_SetObject(type.ptr(), Text(message).ptr());
}
}  // namespace

}  // namespace orivane::python

PYBIND11_MODULE(_orivane, m) {
    m.doc() = "The compiled core of the orivane package; use the package itself.";
    m.attr("__version__") = ORIVANE_VERSION;

    static py::exception<orivane::python::ModuleFailure> error(m, "Error", PyExc_Exception);
    static py::exception<orivane::python::ReadFailure> readError(m, "ReadError", error);
    // A refused option is a ValueError too, as Python's own refusals of a value are.
    static py::exception<orivane::python::OptionRefused> optionError(
        m, "OptionError", py::make_tuple(error, py::handle(PyExc_ValueError)));
    static py::exception<orivane::python::FitFailure> fitError(m, "FitError", error);
    error.attr("__module__") = "orivane";
    readError.attr("__module__") = "orivane";
    optionError.attr("__module__") = "orivane";
    fitError.attr("__module__") = "orivane";
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const orivane::python::ReadFailure& e) {
            orivane::python::Raise(readError, e.what());
        } catch (const orivane::python::OptionRefused& e) {
            orivane::python::Raise(optionError, e.what());
        } catch (const orivane::python::FitFailure& e) {
            orivane::python::Raise(fitError, e.what());
        } catch (const orivane::python::ModuleFailure& e) {
            orivane::python::Raise(error, e.what());
        }
    });

    orivane::python::AddReaders(m);
    orivane::python::AddAnalysis(m);
    orivane::python::AddComputations(m);
}
