#pragma once

#include <string>

namespace orivane {

// A shared library opened when it is first needed rather than when the program starts. cairo
// brings seventeen libraries of its own (X, fonts, images) and libzip a crypto library; loading
// them all costs every run, even one that writes no picture and reads no zip file, a few times
// the rest of its start. The library stays loaded for the rest of the process.
class SharedLibrary {
  public:
    // Opens the library by its soname ("libcairo.so.2"); `Loaded()` is false and `error` says
    // why when the system cannot load it.
    SharedLibrary(const char* soname, std::string& error);

    bool Loaded() const { return handle_ != nullptr; }

    // Points `function` at the library's function `name`; false with `error` naming it when the
    // library has no such function.
    template <class Function>
    bool Bind(Function*& function, const char* name, std::string& error) const {
        function = reinterpret_cast<Function*>(Symbol(name, error));
        return function != nullptr;
    }

  private:
    void* Symbol(const char* name, std::string& error) const;

    std::string soname_;
    void* handle_ = nullptr;
};

// A library's calls (a struct of function pointers), bound once: either all of them, or none
// and the reason.
template <class Calls>
struct LoadedCalls {
    Calls calls{};
    std::string error;

    // The calls, or null with `failure` set to the reason.
    const Calls* Get(std::string& failure) const {
        if (error.empty()) return &calls;
        failure = error;
        return nullptr;
    }
};

// Opens the library and binds its calls through `bind(library, calls, error)`, which returns
// false at the first call the library lacks.
template <class Calls, class Bind>
LoadedCalls<Calls> LoadCalls(const char* soname, Bind bind) {
    LoadedCalls<Calls> loaded;
    const SharedLibrary library(soname, loaded.error);
    if (library.Loaded() && !bind(library, loaded.calls, loaded.error)) loaded.calls = {};
    return loaded;
}

}  // namespace orivane
