#include "platform/native/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

namespace platform {
namespace {

// libcurl reads a time-out of 0 as "wait forever"; a non-positive or NaN request fails fast.
long TimeoutMilliseconds(double seconds) {
  static constexpr double LONGEST_MS = 24.0 * 60 * 60 * 1000;
  if (!(seconds > 0)) return 1;
  return std::max(1L, std::lround(std::min(seconds * 1000, LONGEST_MS)));
}

engine::HttpResult NetworkError(std::string error) {
  engine::HttpResult result;
  result.error = std::move(error);
  return result;
}

// One request in flight. Owns its easy handle and header list; its address is handed to
// libcurl (PRIVATE, WRITEDATA, ERRORBUFFER), so it never moves.
struct Transfer {
  Transfer(std::uint64_t id, std::size_t maxBody) : id(id), maxBody(maxBody) {}
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURLcode Configure(const engine::HttpRequest& request, const std::string& caFile, CURLSH* share);
  bool AddHeaderLine(const std::string& line);
  engine::HttpResult Result(CURLcode code);
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* self);

  std::uint64_t id;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::size_t maxBody;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

CURLcode Transfer::Configure(const engine::HttpRequest& request, const std::string& caFile, CURLSH* share) {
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
  // A transfer dropped at quit leaves its name look-up to finish on its own thread instead of
  // waiting for it: a resolver that never answers must not hold the game open.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
  set(CURLOPT_CONNECTTIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
  set(CURLOPT_WRITEFUNCTION, &Transfer::WriteBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_ERRORBUFFER, error);
  set(CURLOPT_PRIVATE, static_cast<void*>(this));
  if (share != nullptr) set(CURLOPT_SHARE, share);
  if (!caFile.empty()) set(CURLOPT_CAINFO, caFile.c_str());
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

bool Transfer::AddHeaderLine(const std::string& line) {
  curl_slist* grown = curl_slist_append(headers, line.c_str());
  if (grown != nullptr) headers = grown;
  return grown != nullptr;
}

std::size_t Transfer::WriteBody(char* data, std::size_t size, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  const std::size_t bytes = size * count;
  if (bytes > transfer.maxBody - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;  // any count other than `bytes` aborts the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

engine::HttpResult Transfer::Result(CURLcode code) {
  if (tooLarge) return NetworkError("response body larger than " + std::to_string(maxBody) + " bytes");
  if (code != CURLE_OK) return NetworkError(error[0] != '\0' ? error : curl_easy_strerror(code));
  engine::HttpResult result;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
  result.kind = engine::ResponseKind(result.status);
  result.body = std::move(body);
  return result;
}

}  // namespace

// Owns the multi handle and every transfer; talks to the polling thread only through the two
// queues under `mutex`. Everything else here is touched by the transfer thread alone.
class CurlHttpClient::TransferThread {
 public:
  explicit TransferThread(const Options& options) : options(options) {
    // libcurl needs one global initialisation before any other call; it lasts for the program.
    // It is not thread-safe, so it happens here, on the polling thread.
    static const CURLcode GLOBAL_INIT = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (GLOBAL_INIT == CURLE_OK) {
      multi = curl_multi_init();
      share = curl_share_init();
    }
    if (share != nullptr) {
      // Used by the transfer thread only, so the share needs no lock callbacks.
      curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
      curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    if (multi != nullptr) thread = std::thread([this] { Run(); });
  }
  ~TransferThread() {
    if (thread.joinable()) {
      {
        std::lock_guard<std::mutex> guard(mutex);
        stopping = true;
      }
      curl_multi_wakeup(multi);
      thread.join();
    }
    for (const std::unique_ptr<Transfer>& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
    curl_multi_cleanup(multi);
    curl_share_cleanup(share);
  }
  TransferThread(const TransferThread&) = delete;
  TransferThread& operator=(const TransferThread&) = delete;

  void Add(std::uint64_t id, engine::HttpRequest request) {
    {
      std::lock_guard<std::mutex> guard(mutex);
      if (multi == nullptr) {
        finished.emplace_back(id, NetworkError("could not start the transfer"));
        return;
      }
      queued.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(multi);
  }

  std::vector<std::pair<std::uint64_t, engine::HttpResult>> TakeFinished() {
    std::lock_guard<std::mutex> guard(mutex);
    return std::exchange(finished, {});
  }

 private:
  void Run() {
    static constexpr int IDLE_WAIT_MS = 1000;  // woken early by Add and by the destructor
    while (true) {
      std::vector<std::pair<std::uint64_t, engine::HttpRequest>> starting;
      {
        std::lock_guard<std::mutex> guard(mutex);
        if (stopping) return;
        starting = std::exchange(queued, {});
      }
      for (auto& [id, request] : starting) Start(id, request);
      int active = 0;
      curl_multi_perform(multi, &active);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      }
      curl_multi_poll(multi, nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
  }

  void Start(std::uint64_t id, const engine::HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>(id, options.maxResponseBytes);
    if (transfer->easy == nullptr || transfer->Configure(request, options.caFile, share) != CURLE_OK ||
        curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
      Deliver(id, NetworkError("could not start the transfer"));
      return;
    }
    running.push_back(std::move(transfer));
  }

  void Finish(CURL* easy, CURLcode code) {
    void* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    curl_multi_remove_handle(multi, easy);
    const auto found = std::find_if(running.begin(), running.end(),
                                    [&](const auto& transfer) { return transfer.get() == owner; });
    const std::unique_ptr<Transfer> transfer = std::move(*found);
    running.erase(found);
    Deliver(transfer->id, transfer->Result(code));
  }

  void Deliver(std::uint64_t id, engine::HttpResult result) {
    std::lock_guard<std::mutex> guard(mutex);
    finished.emplace_back(id, std::move(result));
  }

  const Options options;
  CURLM* multi = nullptr;
  CURLSH* share = nullptr;
  std::vector<std::unique_ptr<Transfer>> running;  // each added to `multi`

  std::mutex mutex;  // guards the three members below
  std::vector<std::pair<std::uint64_t, engine::HttpRequest>> queued;
  std::vector<std::pair<std::uint64_t, engine::HttpResult>> finished;
  bool stopping = false;

  std::thread thread;  // last: it starts once everything above is ready
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options clientOptions) : options(std::move(clientOptions)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(engine::HttpRequest request, Done done) {
  std::string refusal = engine::RequestRefusal(request);
  if (!refusal.empty()) {
    refused.emplace_back(std::move(done), NetworkError(std::move(refusal)));
    return;
  }
  if (!transfers) transfers = std::make_unique<TransferThread>(options);
  const std::uint64_t id = nextId++;
  waiting.emplace(id, std::move(done));
  transfers->Add(id, std::move(request));
}

void CurlHttpClient::Poll() {
  std::vector<std::pair<Done, engine::HttpResult>> ready = std::exchange(refused, {});
  if (transfers) {
    for (auto& [id, result] : transfers->TakeFinished()) {
      const auto found = waiting.find(id);
      ready.emplace_back(std::move(found->second), std::move(result));
      waiting.erase(found);
    }
  }
  // Callbacks run last: one may Send again, which must not disturb the loops above.
  for (auto& [done, result] : ready) done(result);
}

std::size_t CurlHttpClient::PendingCount() const { return waiting.size() + refused.size(); }

}  // namespace platform
