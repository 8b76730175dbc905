// The addresses every open-URL service is tried with: each opener (desktop, headless, and the
// browser's as far as its test reaches) must open exactly the ones marked so.
#pragma once
#include <string>
#include <vector>

#include "engine/services/url_opener.h"

struct UrlOpenCase {
  std::string url;
  engine::UrlSource source;
  bool opens;
};

inline std::vector<UrlOpenCase> UrlOpenCases() {
  using engine::UrlSource;
  return {
      {"https://example.org/privacy_policy", UrlSource::Outside, true},
      {"HTTPS://Example.org/p?q=1#top", UrlSource::Outside, true},
      {"http://127.0.0.1:8080/privacy_policy", UrlSource::Outside, true},
      {"http://localhost/p", UrlSource::Outside, true},
      {"http://[::1]:9/p", UrlSource::Outside, true},
      {"http://example.org/privacy_policy", UrlSource::Outside, false},
      {"file:///etc/passwd", UrlSource::Outside, false},
      {"javascript:alert(1)", UrlSource::Outside, false},
      {"smb://fileserver/share", UrlSource::Outside, false},
      {"data:text/html,<script>x</script>", UrlSource::Outside, false},
      {"ftp://example.org/", UrlSource::Outside, false},
      {"mailto:someone@example.org", UrlSource::Outside, false},
      {"market://details?id=co.tidewren.mossgate", UrlSource::Outside, false},
      {"https://me:secret@example.org/", UrlSource::Outside, false},
      {"https://example.org/a b", UrlSource::Outside, false},
      {"https:example.org", UrlSource::Outside, false},
      {"-h", UrlSource::Outside, false},
      {"market://details?id=co.tidewren.mossgate", UrlSource::BuiltIn, true},
      {"https://example.org/", UrlSource::BuiltIn, true},
      {"--help", UrlSource::BuiltIn, false},
      {"market://details?id=x\nsecond", UrlSource::BuiltIn, false},
  };
}
