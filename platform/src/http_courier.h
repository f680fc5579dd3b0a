#pragma once
// HTTP calls to one service, sent one after the other without blocking the frame. Their answers
// are kept until deliver(), which the frame callback runs, so that they always come back on the
// main thread, in a later frame. Natively the calls go out on a worker thread (cpp-httplib); in
// the browser through its fetch.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpAnswer {
    int status = 0;       // 0: no answer at all
    nlohmann::json body;  // discarded when the body is not JSON
};

class HttpCourier {
public:
    virtual ~HttpCourier() = default;
    // `body` null: a GET, else a POST of it as JSON. `then` runs on the main thread.
    virtual void send(std::string path, nlohmann::json body, std::function<void(const HttpAnswer&)> then) = 0;
    virtual void deliver() = 0;
};

// `url` is the service's address (http://host:port); paths are appended to it.
std::unique_ptr<HttpCourier> makeHttpCourier(std::string url);

}  // namespace platform
