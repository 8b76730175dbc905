/*
 * Runs a cpp-httplib server on a background thread and answers from a table of routes. A request
 * goes through State::Serve, which turns it into a RecordedRequest, stores it, looks up a handler
 * by path and hands the handler's Reply to Answer. The mutex in State guards the routes, the
 * recorded requests and the stopping flag, which test and server threads share. Start binds the
 * port before the thread begins; Stop wakes held requests before it joins.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/detail/ascii.h"

namespace test_support {
namespace {

RecordedRequest Record(const httplib::Request& request) {
  // cpp-httplib files the connection's addresses among the headers; no client sent those.
  static constexpr std::string_view ADDED_BY_SERVER[] = {"REMOTE_ADDR", "REMOTE_PORT",
                                                          "LOCAL_ADDR", "LOCAL_PORT"};
  RecordedRequest recorded{request.method, request.target, request.path, {}, request.body};
  for (const auto& [name, value] : request.headers) {
    if (std::find(std::begin(ADDED_BY_SERVER), std::end(ADDED_BY_SERVER), name) ==
        std::end(ADDED_BY_SERVER)) {
      recorded.headers.emplace_back(name, value);
    }
  }
  return recorded;
}

void Answer(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (!reply.chunked) {
    response.set_content(reply.body, reply.contentType);
    return;
  }
  // The provider runs after this function has returned, so it owns a copy of the body.
  response.set_chunked_content_provider(
      reply.contentType, [body = reply.body](std::size_t, httplib::DataSink& sink) {
        // Two writes let the body go out in more than one chunk: 5 bytes are sent as 2 and then 3.
        const std::size_t half = body.size() / 2;
        sink.write(body.data(), half);
        sink.write(body.data() + half, body.size() - half);
        sink.done();
        return true;
      });
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (engine::detail::EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

struct LocalHttpServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response);

  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Handler, std::less<>> routes;
  std::vector<RecordedRequest> requests;
};

void LocalHttpServer::State::Serve(const httplib::Request& request, httplib::Response& response) {
  const RecordedRequest recorded = Record(request);
  // The handler is copied under the lock but called after its release, so a slow handler does not
  // hold up the recording of other requests and may itself call Route or Requests.
  Handler handler;
  {
    std::lock_guard lock(mutex);
    requests.push_back(recorded);
    const auto route = routes.find(recorded.path);
    if (route != routes.end()) handler = route->second;
  }
  const Reply reply = handler ? handler(recorded) : Reply{.status = 404, .body = "not found"};
  if (reply.neverAnswer) {
    std::unique_lock lock(mutex);
    // The condition is tested before sleeping, so a request that gets here after Stop has set the
    // flag returns at once.
    stopped.wait(lock, [this] { return stopping; });
    return;
  }
  Answer(reply, response);
}

LocalHttpServer::LocalHttpServer() : state(std::make_unique<State>()) {
  // One request per connection, and idle connections dropped soon, so Stop() never waits long.
  state->server.set_keep_alive_max_count(1);
  state->server.set_keep_alive_timeout(1);
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    state->Serve(request, response);
  };
  static const char* const ANY_PATH = ".*";
  state->server.Get(ANY_PATH, serve);
  state->server.Post(ANY_PATH, serve);
  state->server.Put(ANY_PATH, serve);
  state->server.Patch(ANY_PATH, serve);
  state->server.Delete(ANY_PATH, serve);
  state->server.Options(ANY_PATH, serve);
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Route(std::string path, Handler handler) {
  std::lock_guard lock(state->mutex);
  state->routes[std::move(path)] = std::move(handler);
}

void LocalHttpServer::Route(std::string path, Reply reply) {
  // The fixed reply becomes a handler that returns a fresh copy for each request.
  Route(std::move(path), [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

bool LocalHttpServer::Start() {
  state->port = state->server.bind_to_any_port("127.0.0.1");
  if (state->port <= 0) return false;
  // listen_after_bind blocks until the server stops, so it needs its own thread; the port is
  // already known by then.
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  // Stop() is only heard by a server that runs; the socket already queues connections.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!state->server.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return state->server.is_running();
}

void LocalHttpServer::Stop() {
  {
    std::lock_guard lock(state->mutex);
    // Set under the mutex so a handler between testing the flag and going to sleep cannot miss the
    // wake-up.
    state->stopping = true;
  }
  // Held handlers must be released before the join, since the listening thread waits for its
  // workers to finish.
  state->stopped.notify_all();
  state->server.stop();
  // A thread never started or already joined is not joinable, which lets Stop run again from the
  // destructor.
  if (state->thread.joinable()) state->thread.join();
}

int LocalHttpServer::Port() const { return state->port; }

std::string LocalHttpServer::Url(std::string_view pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + std::string(pathAndQuery);
}

std::vector<RecordedRequest> LocalHttpServer::Requests() const {
  std::lock_guard lock(state->mutex);
  return state->requests;
}

std::size_t LocalHttpServer::RequestCount() const {
  std::lock_guard lock(state->mutex);
  return state->requests.size();
}

int LocalHttpServer::UnusedPort() {
  const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port number asks the system to pick a free one, which getsockname then reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  const bool bound = bind(socketFd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(socketFd);
  return bound ? ntohs(address.sin_port) : 0;
}

}  // namespace test_support
