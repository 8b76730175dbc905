// What the page's address asks the game to open: "#play=CODE" plays a level code after the
// splash. The hash is cleared as it is read, so a reload starts the game as usual.
//
//   std::string code = platform::TakePagePlayCode();   // "" when the address asks nothing
#pragma once
#include <string>

namespace platform {

std::string TakePagePlayCode();

}  // namespace platform
