#include "platform/native/curl_http_client.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// libcurl reads a time-out of 0 as "wait forever"; a non-positive or NaN request fails fast.
long TimeoutMilliseconds(double seconds) {
  static constexpr double LONGEST_MS = 24.0 * 60 * 60 * 1000;
  if (!(seconds > 0)) return 1;
  return std::max(1L, std::lround(std::min(seconds * 1000, LONGEST_MS)));
}

}  // namespace

// One request in flight. Owns its easy handle and header list; its address is handed to
// libcurl (PRIVATE, WRITEDATA, ERRORBUFFER), so it never moves.
struct CurlHttpClient::Transfer {
  Transfer(std::size_t maxBody, Done done)
      : maxBody(maxBody), done(std::move(done)) {}
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURLcode Configure(const engine::HttpRequest& request);
  bool AddHeaderLine(const std::string& line);
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* self);

  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::size_t maxBody;
  Done done;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

CURLcode CurlHttpClient::Transfer::Configure(const engine::HttpRequest& request) {
  CURLcode code = CURLE_OK;
  const auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
  };
  // libcurl sends its own Content-Type and Expect along with a body; only the caller's go out.
  static constexpr std::string_view OWN_HEADERS[] = {"Content-Type", "Expect"};
  for (std::string_view name : OWN_HEADERS) {
    if (!engine::HasHeader(request, name) && !AddHeaderLine(std::string(name) + ":")) {
      return CURLE_OUT_OF_MEMORY;
    }
  }
  for (const auto& [name, value] : request.headers) {
    // "Name;" is libcurl's way to send an empty value; "Name:" would drop the header.
    if (!AddHeaderLine(value.empty() ? name + ";" : name + ": " + value)) {
      return CURLE_OUT_OF_MEMORY;
    }
  }
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_HTTPHEADER, headers);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
  set(CURLOPT_CONNECTTIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
  set(CURLOPT_WRITEFUNCTION, &Transfer::WriteBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_ERRORBUFFER, error);
  set(CURLOPT_PRIVATE, static_cast<void*>(this));
  // libcurl picks GET, or POST once a body is set; any other method is named explicitly.
  // POST always carries a body, if empty, so that it sends "Content-Length: 0".
  const bool sendsBody = !request.body.empty() || request.method == "POST";
  if (sendsBody) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
  if (request.method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (request.method != (sendsBody ? "POST" : "GET")) {
    set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  return code;
}

bool CurlHttpClient::Transfer::AddHeaderLine(const std::string& line) {
  curl_slist* grown = curl_slist_append(headers, line.c_str());
  if (grown != nullptr) headers = grown;
  return grown != nullptr;
}

std::size_t CurlHttpClient::Transfer::WriteBody(char* data, std::size_t size, std::size_t count,
                                                void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  const std::size_t bytes = size * count;
  if (bytes > transfer.maxBody - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;  // any count other than `bytes` aborts the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options(options) {
  // libcurl needs one global initialisation before any other call; it lasts for the program.
  static const CURLcode GLOBAL_INIT = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (GLOBAL_INIT == CURLE_OK) multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  for (const std::unique_ptr<Transfer>& transfer : transfers) {
    curl_multi_remove_handle(multi, transfer->easy);
  }
  transfers.clear();
  curl_multi_cleanup(multi);
}

void CurlHttpClient::Send(engine::HttpRequest request, Done done) {
  std::string refusal = engine::RequestRefusal(request);
  if (!refusal.empty()) return Fail(std::move(done), std::move(refusal));
  auto transfer = std::make_unique<Transfer>(options.maxResponseBytes, std::move(done));
  if (multi == nullptr || transfer->easy == nullptr ||
      transfer->Configure(request) != CURLE_OK ||
      curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
    return Fail(std::move(transfer->done), "could not start the transfer");
  }
  transfers.push_back(std::move(transfer));
}

void CurlHttpClient::Poll() {
  std::vector<Finished> finished = std::exchange(refused, {});
  if (!transfers.empty()) {
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        finished.push_back(Finish(message->easy_handle, message->data.result));
      }
    }
  }
  // Callbacks run last: one may Send again, which must not disturb the loops above.
  for (Finished& item : finished) item.done(item.result);
}

std::size_t CurlHttpClient::PendingCount() const { return transfers.size() + refused.size(); }

void CurlHttpClient::Fail(Done done, std::string error) {
  engine::HttpResult result;
  result.error = std::move(error);
  refused.push_back({std::move(done), std::move(result)});
}

CurlHttpClient::Finished CurlHttpClient::Finish(CURL* easy, CURLcode code) {
  void* owner = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
  curl_multi_remove_handle(multi, easy);
  const auto found = std::find_if(transfers.begin(), transfers.end(),
                                  [&](const auto& transfer) { return transfer.get() == owner; });
  const std::unique_ptr<Transfer> transfer = std::move(*found);
  transfers.erase(found);

  engine::HttpResult result;
  if (transfer->tooLarge) {
    result.error = "response body larger than " + std::to_string(transfer->maxBody) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = transfer->error[0] != '\0' ? transfer->error : curl_easy_strerror(code);
  } else {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    using Kind = engine::HttpResult::Kind;
    result.kind = result.status >= 400 ? Kind::HttpError : Kind::Success;
    result.body = std::move(transfer->body);
  }
  return {std::move(transfer->done), std::move(result)};
}

}  // namespace platform
