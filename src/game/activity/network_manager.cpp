/*
 * Funnels four HTTP verbs into one coroutine, SendRequest, which differs between them only in the
 * method string. The coroutine hands the request to the engine's HTTP client, then looks once per
 * frame at a slot that the client's completion call fills. When the slot holds a result, its kind
 * picks the callback, so callbacks run inside the routine and not inside the client's call.
 */
#include "game/activity/network_manager.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/engine.h"
#include "engine/services/http.h"

namespace Tidewren {

void NetworkManager::PostApi(const std::string& url, const std::string& requestBody, Callback success,
                             Callback fail) {
  StartRoutine(SendRequest(url, "POST", requestBody, std::move(success), std::move(fail)));
}

void NetworkManager::PutApi(const std::string& url, const std::string& requestBody, Callback success,
                            Callback fail) {
  StartRoutine(SendRequest(url, "PUT", requestBody, std::move(success), std::move(fail)));
}

void NetworkManager::DeleteApi(const std::string& url, const std::string& requestBody, Callback success,
                               Callback fail) {
  StartRoutine(SendRequest(url, "DELETE", requestBody, std::move(success), std::move(fail)));
}

void NetworkManager::GetApi(const std::string& url, const std::string& requestBody, Callback success,
                            Callback fail) {
  StartRoutine(SendRequest(url, "GET", requestBody, std::move(success), std::move(fail)));
}

engine::Routine NetworkManager::SendRequest(std::string url, std::string method, std::string requestBody,
                                            Callback success, Callback fail) {
  engine::HttpRequest request;
  request.url = std::move(url);
  request.method = std::move(method);
  request.body = std::move(requestBody);
  request.headers = {{"Content-Type", "application/json"}};
  request.timeoutSeconds = NETWORK_TIMEOUT;

  // Shared with the client's completion call, which may come after this routine has ended.
  auto outcome = std::make_shared<std::optional<engine::HttpResult>>();
  // The lambda captures the slot but not `this`, so a late completion touches no component. It
  // copies the result, because the routine reads it in a later step. The slot is tested before the
  // first wait, so a result already there costs no frame.
  engine().http().Send(std::move(request), [outcome](const engine::HttpResult& result) { *outcome = result; });
  while (!outcome->has_value()) co_await engine::WaitForFrame{};

  // The body passed on is a reference into the slot, which this routine's own pointer keeps alive
  // while the callback runs.
  const engine::HttpResult& result = **outcome;
  switch (result.kind) {
    case engine::HttpResult::Kind::NetworkError:
      fail(NETWORK_ERROR_TEXT);
      break;
    case engine::HttpResult::Kind::HttpError:
      fail(result.body);
      break;
    case engine::HttpResult::Kind::Success:
      success(result.body);
      break;
  }
}

}  // namespace Tidewren
