#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace orivane {

SharedLibrary::SharedLibrary(const char* soname, std::string& error) : soname_(soname) {
    // Local: the library's names serve only the calls bound here, and cannot stand in for
    // another library's.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error = soname_ + " cannot be loaded: " + (why != nullptr ? why : "unknown reason");
    }
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    if (handle_ == nullptr) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr) error = soname_ + " has no function " + name;
    return symbol;
}

}  // namespace orivane
