// The product, declared once: its name, folders, environment prefix and version. Everything
// below the app receives the identity from here instead of writing the name itself.
#pragma once
#include <string_view>

#include "platform/native/product_identity.h"

struct Product {
  static constexpr engine::ProductIdentity IDENTITY{"Mossgate", "mossgate", "mossgate", "MOSSGATE_"};
  static constexpr std::string_view VERSION = "0.9.0";
};
