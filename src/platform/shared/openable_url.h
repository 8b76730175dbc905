// The one rule of what an open-URL service hands on, shared by every backend's opener. Any
// address must be "scheme:..." with a well-formed scheme and no control characters (a leading
// '-' would read as an option, a newline as a second argument); one from outside (settings, a
// server) must also be https://, or http:// to this machine (engine::IsAllowedUrl), so no
// setting reaches file:, smb:, javascript: or a store app.
//   OpenRefusal("https://example.org/", UrlSource::Outside) == ""
//   OpenRefusal("file:///etc/passwd", UrlSource::Outside)   == "refused to open: ..."
//   OpenRefusal("market://details?id=x", UrlSource::BuiltIn) == ""
#pragma once
#include <string>
#include <string_view>

#include "engine/services/url_opener.h"

namespace platform {

// Why `url` must not be opened, in a few words without the address; empty when it may.
std::string OpenRefusal(std::string_view url, engine::UrlSource source);

inline constexpr const char* NOT_A_URL = "refused to open: not a URL, or it holds control characters";
inline constexpr const char* NOT_HTTPS = "refused to open: only https:// addresses (http:// to this machine) are opened";

}  // namespace platform
