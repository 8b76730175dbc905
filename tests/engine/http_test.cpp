/*
 * Checks the rules a request must pass before it is sent: RequestRefusal gives an empty string for
 * an acceptable request and the reason otherwise. The tests start from the request made by Valid
 * and change one part of it, so a refusal can be traced to that part.
 */
#include "engine/services/http.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace engine {
namespace {

using namespace std::literals;

// The baseline must itself be accepted. Its X-Empty header shows that an empty header value is
// allowed, unlike an empty name.
HttpRequest Valid() {
  return {.url = "https://example.org/api", .method = "POST", .body = "{}",
          .headers = {{"Content-Type", "application/json"}, {"X-Empty", ""}}};
}

TEST(HttpRequestTest, ValidRequestIsNotRefused) { EXPECT_EQ(RequestRefusal(Valid()), ""); }

TEST(HttpRequestTest, RefusesWhatCouldLeaveThePolicyOrSplitTheRequest) {
  struct Case {
    const char* what;
    HttpRequest request;
  };
  const auto with = [](auto change) {
    HttpRequest request = Valid();
    change(request);
    return request;
  };
  // The NUL case needs the s suffix: it makes a string of three characters, while a plain literal
  // would end at "b" and be a valid value.
  const Case cases[] = {
      {"plain http elsewhere", with([](HttpRequest& r) { r.url = "http://example.org/"; })},
      {"empty method", with([](HttpRequest& r) { r.method = ""; })},
      {"method with a space", with([](HttpRequest& r) { r.method = "GET /x HTTP/1.1\r\n"; })},
      {"header name with colon", with([](HttpRequest& r) { r.headers = {{"A:B", "c"}}; })},
      {"empty header name", with([](HttpRequest& r) { r.headers = {{"", "c"}}; })},
      {"header value with CRLF",
       with([](HttpRequest& r) { r.headers = {{"A", "b\r\nX-Injected: 1"}}; })},
      {"header value with LF", with([](HttpRequest& r) { r.headers = {{"A", "b\nc"}}; })},
      {"header value with NUL", with([](HttpRequest& r) { r.headers = {{"A", "b\0c"s}}; })},
  };
  for (const Case& c : cases) {
    EXPECT_NE(RequestRefusal(c.request).find("refused by policy"), std::string::npos) << c.what;
  }
}

TEST(HttpRequestTest, HostsUnderInvalidAreRefusedAndOnlyThose) {
  // What counts is the last label of the host, whatever its case, a trailing dot or a port.
  // "notinvalid" merely ends in the same letters, and in the last address the name is in the
  // query, not the host.
  const std::pair<const char*, bool> cases[] = {
      {"https://activity.mossgate.invalid", true},
      {"https://activity.mossgate.invalid/api/v1/app_activities", true},
      {"https://A.INVALID.:8443/x", true},
      {"https://invalid", true},
      {"https://invalid.example.org/", false},
      {"https://notinvalid/", false},
      {"https://example.org/?next=a.invalid", false},
  };
  for (const auto& [url, refused] : cases) {
    HttpRequest request = Valid();
    request.url = url;
    // Compares both ways: the phrase must be there for refused hosts and absent for the others.
    EXPECT_EQ(RequestRefusal(request).find("never resolves") != std::string::npos, refused) << url;
  }
}

TEST(HttpRequestTest, HasHeaderIgnoresCase) {
  const HttpRequest request = Valid();
  EXPECT_TRUE(HasHeader(request, "content-type"));
  EXPECT_TRUE(HasHeader(request, "X-EMPTY"));
  // A mere prefix of Content-Type must not match.
  EXPECT_FALSE(HasHeader(request, "Content"));
}

}  // namespace
}  // namespace engine
