#include "engine/services/url_policy.h"

#include <gtest/gtest.h>

#include <string_view>

namespace engine {
namespace {

struct UrlCase {
  const char* url;
  bool allowed;
};

TEST(UrlPolicyTest, AllowsHttpsAnywhereAndHttpOnlyToLoopback) {
  const UrlCase cases[] = {
      // https with a host, in any case, with or without port, path, query, fragment.
      {"https://example.org", true},
      {"https://example.org/api/v1/app_activities", true},
      {"HTTPS://Example.ORG:8443/path?q=1#frag", true},
      {"https://[2001:db8::1]/", true},
      {"https://192.0.2.7/", true},
      // http to this machine only.
      {"http://127.0.0.1/", true},
      {"http://127.0.0.1:8080/api", true},
      {"http://127.255.3.4", true},
      {"http://localhost:3000/x", true},
      {"HTTP://LOCALHOST/", true},
      {"http://[::1]:9000/", true},
      {"http://[0:0:0:0:0:0:0:1]/", true},
      {"http://127.0.0.1?x=1", true},
      // http elsewhere, however it is dressed up.
      {"http://example.org/", false},
      {"http://128.0.0.1/", false},
      {"http://10.0.0.1/", false},
      {"http://[::2]/", false},
      {"http://[::ffff:127.0.0.1]/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"http://localhost.evil.example/", false},
      {"http://localhost@evil.example/", false},
      {"http://127.0.0.1:80@evil.example/", false},
      {"http://evil.example/?x=127.0.0.1", false},
      {"http://evil.example/#@127.0.0.1", false},
      {"http://evil.example\\@127.0.0.1/", false},
      {"http://127.0.0.1\\@evil.example/", false},
      {"http://evil.example:80/127.0.0.1", false},
      {"http://127.1/", false},
      {"http://0x7f.0.0.1/", false},
      {"http://2130706433/", false},
      {"http://127.0.0.01/", false},
      {"http://localhost./", false},
      // User info is refused even when the host would pass.
      {"http://user@127.0.0.1/", false},
      {"https://user:pass@example.org/", false},
      // Malformed or empty hosts and ports.
      {"https://", false},
      {"https:///path", false},
      {"https://:443/", false},
      {"https://example.org:/", false},
      {"https://example.org:0/", false},
      {"https://example.org:65536/", false},
      {"https://example.org:443x/", false},
      {"https://example.org:-1/", false},
      {"http://[::1/", false},
      {"http://[::1]x/", false},
      {"https://[not-an-address]/", false},
      {"http://[::1%25lo]/", false},
      {"https://exa%6dple.org/", false},
      // Spaces, control characters and backslashes anywhere (browsers read '\' as '/',
      // libcurl does not).
      {"https://example.org/a\\b", false},
      {"https://example.org/a b", false},
      {"https://example.org/\r\nX-Injected: 1", false},
      {" https://example.org/", false},
      {"http://127.0.0.1/\t", false},
      // Other schemes and near-misses.
      {"", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"market://details?id=co.tidewren.mossgate", false},
      {"https:example.org", false},
      {"https:/example.org", false},
      {"httpx://127.0.0.1/", false},
      {"//127.0.0.1/", false},
  };
  for (const UrlCase& c : cases) {
    EXPECT_EQ(IsAllowedUrl(c.url), c.allowed) << '"' << c.url << '"';
  }
}

TEST(UrlPolicyTest, NonAsciiAndNulBytesAreRefused) {
  EXPECT_FALSE(IsAllowedUrl("https://caf\xc3\xa9.example/"));
  using namespace std::literals;
  EXPECT_FALSE(IsAllowedUrl("http://127.0.0.1\0.evil.example/"sv));
}

}  // namespace
}  // namespace engine
