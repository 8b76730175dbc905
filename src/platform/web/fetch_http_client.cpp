/*
 * Runs HTTP requests through emscripten's fetch and delivers their results from Poll. Send queues
 * a Transfer and either marks it refused or starts the fetch. Finish, the callback for success and
 * error alike, fills in the result and marks the transfer finished; Poll then takes the finished
 * ones out and calls their done.
 */
#include "platform/web/fetch_http_client.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace platform {

struct FetchHttpClient::Transfer {
  engine::HttpRequest request;  // owns the URL, body and header texts the fetch reads
  std::vector<const char*> headers;
  Done done;
  std::size_t maxResponseBytes = 0;
  emscripten_fetch_t* fetch = nullptr;
  bool finished = false;
  bool dropped = false;  // the client is going away: the callback must not touch anything
  engine::HttpResult result;
};

namespace {

engine::HttpResult NetworkError(std::string error) {
  engine::HttpResult result;
  result.error = std::move(error);
  return result;
}

void Finish(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<FetchHttpClient::Transfer*>(fetch->userData);
  if (transfer->dropped) return;
  const auto bytes = static_cast<std::size_t>(fetch->numBytes);
  // The status is an unsigned short, so a stored -1 reads as 65535; it and 0 both count as no
  // answer.
  if (fetch->status == 0 || fetch->status == static_cast<unsigned short>(-1)) {
    transfer->result = NetworkError("no response (refused, blocked or timed out)");
  } else if (bytes > transfer->maxResponseBytes) {
    transfer->result = NetworkError("response larger than " + std::to_string(transfer->maxResponseBytes) + " bytes");
  } else {
    transfer->result.kind = engine::ResponseKind(fetch->status);
    transfer->result.status = fetch->status;
    if (fetch->data && bytes > 0) transfer->result.body.assign(fetch->data, bytes);
  }
  transfer->finished = true;
  // The destructor closes a non-null fetch, so the pointer is cleared here to keep it from closing
  // this one twice.
  transfer->fetch = nullptr;
  emscripten_fetch_close(fetch);
}

}  // namespace

FetchHttpClient::FetchHttpClient() : FetchHttpClient(Options{}) {}

FetchHttpClient::FetchHttpClient(Options o) : options(o) {}

FetchHttpClient::~FetchHttpClient() {
  for (auto& transfer : transfers) {
    // Set before the close: closing a fetch still in flight calls onerror, and Finish must then
    // return at once.
    transfer->dropped = true;
    if (transfer->fetch) emscripten_fetch_close(transfer->fetch);
  }
}

void FetchHttpClient::Send(engine::HttpRequest request, Done done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  transfer->maxResponseBytes = options.maxResponseBytes;
  // Checked before the next line moves the request's strings away.
  std::string refusal = engine::RequestRefusal(request);
  transfer->request = std::move(request);
  // Stays valid as the vector grows, since only the unique_ptr moves; the fetch holds this address
  // as userData.
  Transfer& t = *transfer;
  transfers.push_back(std::move(transfer));
  // The strcpy below needs room for the closing zero too, so a name exactly as long as the array
  // is refused.
  if (!refusal.empty() || t.request.method.size() >= sizeof(emscripten_fetch_attr_t::requestMethod)) {
    t.result = NetworkError(refusal.empty() ? "method name too long" : refusal);
    t.finished = true;
    return;
  }

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, t.request.method.c_str());
  // Straight to memory, never through the IndexedDB cache: a POST must reach the service.
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  // In milliseconds: 2.5 seconds gives 2500, and zero or less is raised to 1, because 0 would mean
  // no time-out.
  attr.timeoutMSecs = static_cast<unsigned long>(std::max(t.request.timeoutSeconds, 0.001) * 1000);
  for (const auto& [name, value] : t.request.headers) {
    t.headers.push_back(name.c_str());
    t.headers.push_back(value.c_str());
  }
  t.headers.push_back(nullptr);
  attr.requestHeaders = t.headers.data();
  if (!t.request.body.empty()) {
    attr.requestData = t.request.body.data();
    attr.requestDataSize = t.request.body.size();
  }
  attr.userData = &t;
  attr.onsuccess = Finish;
  attr.onerror = Finish;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, t.request.url.c_str());
  if (!t.finished) t.fetch = fetch;  // a fetch that failed at once has been closed already
}

void FetchHttpClient::Poll() {
  // `done` may send again: collect first, then call.
  std::vector<std::unique_ptr<Transfer>> ready;
  for (auto it = transfers.begin(); it != transfers.end();) {
    if ((*it)->finished) {
      ready.push_back(std::move(*it));
      it = transfers.erase(it);
    } else {
      ++it;
    }
  }
  // A request sent from inside done joins transfers, not ready, so it waits for a later Poll.
  for (auto& transfer : ready) {
    if (transfer->done) transfer->done(transfer->result);
  }
}

std::size_t FetchHttpClient::PendingCount() const { return transfers.size(); }

}  // namespace platform
