// An HttpClient for builds and tests that have no network: every request fails with a
// network error on the next Poll, as a real client would report an unreachable host.
#pragma once
#include <vector>

#include "engine/services/http.h"

namespace engine {

class OfflineHttpClient : public HttpClient {
 public:
  void Send(HttpRequest request, std::function<void(const HttpResult&)> done) override;
  void Poll() override;
  std::size_t PendingCount() const override { return pending_.size(); }

 private:
  std::vector<std::function<void(const HttpResult&)>> pending_;
};

}  // namespace engine
