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

}  // namespace orivane
