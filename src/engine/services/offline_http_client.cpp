/*
 * Queues callbacks in Send and fails them together in Poll.
 */
#include "engine/services/offline_http_client.h"

namespace engine {

void OfflineHttpClient::Send(HttpRequest, std::function<void(const HttpResult&)> done) {
  pending_.push_back(std::move(done));
}

void OfflineHttpClient::Poll() {
  std::vector<std::function<void(const HttpResult&)>> due;
  // Emptying the list first lets a callback call Send again: the new request waits for the next
  // Poll.
  due.swap(pending_);
  HttpResult result;
  result.kind = HttpResult::Kind::NetworkError;
  result.error = "offline";
  for (auto& done : due) done(result);
}

}  // namespace engine
