// XdgFolder: the per-user base folders of the XDG convention, where the desktop build keeps its
// files. Usage: XdgFolder("XDG_DATA_HOME", ".local/share") / product.folder.
#pragma once
#include <filesystem>

namespace engine {

// $variable when it holds an absolute path (relative values are ignored, as the convention
// asks); otherwise homeRelative under the user's home ($HOME, else the password database).
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative);

}  // namespace engine
