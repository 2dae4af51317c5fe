#include "WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace orivane {

std::string FindWindowProgram(const std::string& frontDir) {
    const std::filesystem::path dir(frontDir);
    for (const auto& candidate :
         {dir / "orivane-window", dir / ORIVANE_WINDOW_RELATIVE_DIR / "orivane-window"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate.lexically_normal().string();
    }
    return {};
}

int ExecWindowProgram(char** argv) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string window = ec ? std::string() : FindWindowProgram(self.parent_path().string());
    if (window.empty()) {
        std::cerr << "orivane: the window program (orivane-window) is not installed; "
                     "`orivane --script FILE` runs a scenario without it\n";
        return 127;
    }
    // The window program lies deeper than bin/ once installed; it finds the sample data and the
    // guide from the installation's top folder, which only the front knows for sure.
    setenv("ORIVANE_PREFIX", self.parent_path().parent_path().c_str(), 1);
    execv(window.c_str(), argv);
    std::cerr << "orivane: cannot start " << window << ": " << std::strerror(errno) << '\n';
    return 126;
}

}  // namespace orivane
