// Whether text may be handed to an open-URL service: "scheme:..." with a well-formed scheme
// and no control characters (a leading '-' would read as an option, a newline as a second
// argument). IsOpenableUrl("https://example.org/") is true, IsOpenableUrl("-x") false.
#pragma once
#include <string_view>

namespace platform {

bool IsOpenableUrl(std::string_view url);
// What an open-URL service answers for text IsOpenableUrl refuses.
inline constexpr const char* NOT_OPENABLE = "refused to open: not a URL, or it holds control characters";

}  // namespace platform
