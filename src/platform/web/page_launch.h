// What the page's address asks the game to open: "#play=CODE" plays a level code after the
// splash. The hash is cleared as it is read, so a reload starts the game as usual. A code
// pasted into the address while the game runs is taken once a frame.
//
//   std::string code = platform::TakePagePlayCode();   // "" when the address asks nothing
//   platform::WatchPagePlayCode();                      // then, each frame:
//   std::string later = platform::TakeNewPagePlayCode(); // "" unless the hash became #play=...
//   std::string page = platform::PageAddress();         // "https://example.org/mossgate/"
#pragma once
#include <string>

namespace platform {

std::string TakePagePlayCode();
void WatchPagePlayCode();
std::string TakeNewPagePlayCode();
// The page's own address without its query and hash, where a shared link leads.
std::string PageAddress();

}  // namespace platform
