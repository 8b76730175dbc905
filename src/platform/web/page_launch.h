// What the page's address asks the game to open: "#play=CODE" plays a level code after the
// splash. The hash is cleared as it is read, so a reload starts the game as usual.
//
//   std::string code = platform::TakePagePlayCode();   // "" when the address asks nothing
//   std::string page = platform::PageAddress();         // "https://example.org/mossgate/"
#pragma once
#include <string>

namespace platform {

std::string TakePagePlayCode();
// The page's own address without its query and hash, where a shared link leads.
std::string PageAddress();

}  // namespace platform
