#include "http_courier.h"

#include <SDL.h>

#include <deque>
#include <iostream>
#include <string>
#include <utility>

// On the Linux desktop the HTTP client (cpp-httplib, with OpenSSL and brotli: a dozen libraries
// to load, relocate and start) is a module of its own, loaded when the first courier is made:
// a process that never goes online, headless or offline, does not pay for it.
namespace platform {
namespace {

using MakeCourier = HttpCourier* (*)(const char* url);

// Every call answered "no answer", as when the service is out of reach.
class SilentCourier : public HttpCourier {
public:
    void send(std::string, nlohmann::json, std::function<void(const HttpAnswer&)> then) override {
        unanswered_.push_back(std::move(then));
    }
    void deliver() override {
        auto ready = std::exchange(unanswered_, {});
        for (auto& then : ready) then(HttpAnswer{});
    }

private:
    std::deque<std::function<void(const HttpAnswer&)>> unanswered_;
};

// A program run from the build tree takes the module the build made; any other, the one installed
// beside it. An installed game never looks into a build folder that someone else may write.
std::string modulePath() {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    if (base.starts_with(QUORVANE_BUILD_TREE)) return QUORVANE_HTTP_MODULE_BUILT;
    return base + QUORVANE_HTTP_MODULE_FROM_BIN;
}

}  // namespace

// Never unloaded: a courier's thread may still be in it when the courier goes.
std::unique_ptr<HttpCourier> makeHttpCourier(std::string url) {
    const std::string path = modulePath();
    void* module = SDL_LoadObject(path.c_str());
    auto make = module ? reinterpret_cast<MakeCourier>(SDL_LoadFunction(module, "quorvane_http_courier")) : nullptr;
    if (make) return std::unique_ptr<HttpCourier>(make(url.c_str()));
    std::cerr << "leaderboard: cannot load the HTTP client " << path << ", playing offline: " << SDL_GetError() << "\n";
    return std::make_unique<SilentCourier>();
}

}  // namespace platform
