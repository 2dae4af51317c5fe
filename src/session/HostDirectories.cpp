/*
 * Finds the settings and installation directories from environment variables, with a fallback
 * where a variable is unset or empty. InstallationDirectory builds on InstallationPrefix unless
 * its own variable overrides it. Nothing is cached and no resulting path is checked for existence.
 */
#include "session/HostDirectories.h"

#include <cstdlib>
#include <filesystem>

namespace orivane {

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}
}  // namespace

SettingsCandidates SettingsDirectoryCandidates() {
    SettingsCandidates c;
    c.home = Env("HOME");
    if (c.home.empty()) c.home.assign(1, '/');
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) config = JoinPath(c.home, ".config");
    std::string data = Env("XDG_DATA_HOME");
    if (data.empty()) data = JoinPath(c.home, ".local/share");
    c.config = JoinPath(config, "orivane");
    c.data = JoinPath(data, "orivane");
    return c;
}

std::string InstallationPrefix() {
    std::string prefix = Env("ORIVANE_PREFIX");
    if (prefix.empty()) {
        std::error_code ec;
        // The link names the running executable, so /opt/orivane/bin/orivane gives /opt/orivane.
        // With the error code passed, a failed read gives an empty path instead of throwing, and
        // the prefix stays empty.
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        prefix = exe.parent_path().parent_path().lexically_normal().string();
    }
    return prefix;
}

std::string InstallationDirectory() {
    std::string dir = Env("ORIVANE_INSTALL_DIR");
    if (dir.empty())
        dir = (std::filesystem::path(InstallationPrefix()) / "share" / "orivane")
                  .lexically_normal()
                  .string();
    // An override may come without the closing slash that callers rely on.
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace orivane
