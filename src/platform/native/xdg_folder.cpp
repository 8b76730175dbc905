/*
 * Takes the environment variable when it is usable, and otherwise joins the relative path onto a
 * home folder that HomeFolder looks up.
 */
#include "platform/native/xdg_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return home;
  }
  const passwd* entry = ::getpwuid(::getuid());
  if (entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};  // nowhere better: the folder then resolves against the working folder
}

}  // namespace

std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) {
  const char* value = std::getenv(variable);
  // An empty value fails this test too, since its first character is the terminator.
  if (value != nullptr && value[0] == '/') {
    return value;
  }
  // homeRelative must not start with a slash, or operator/ would drop the home folder.
  return HomeFolder() / homeRelative;
}

}  // namespace engine
