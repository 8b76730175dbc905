// ProductIdentity: who the program is, as the backends need to know it: its folder under the
// XDG base folders, the prefix of its environment settings, its window title and the name its
// messages start with. The app declares the one value (app/product.h) and passes it down;
// nothing below the app writes the product's name itself.
//   engine::FilePreferenceStorage::DefaultFolder(product)   // $XDG_DATA_HOME/<folder>
#pragma once
#include <string_view>

namespace engine {

struct ProductIdentity {
  std::string_view name;               // "Mossgate": the window title
  std::string_view command;            // "mossgate": the executable, first word of its messages
  std::string_view folder;             // "mossgate": under $XDG_CONFIG_HOME and $XDG_DATA_HOME
  std::string_view environmentPrefix;  // "MOSSGATE_": settings from the environment
};

}  // namespace engine
