#include "http_courier.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <deque>
#include <iostream>

namespace platform {
namespace {

using nlohmann::json;

constexpr unsigned long kAnswerMs = 18000;  // as natively: a connection, then a replayed submission

// The browser's fetch answers between frames on the main thread; the answers wait for deliver()
// all the same, so that they come at the same point of a frame as natively. One call at a time,
// in order, as natively.
class FetchCourier : public HttpCourier {
public:
    explicit FetchCourier(std::string url) : url_(std::move(url)), state_(std::make_shared<State>()) {}

    void send(std::string path, json body, std::function<void(const HttpAnswer&)> then) override {
        state_->outgoing.push_back(
            {url_ + path, body.is_null() ? std::string() : body.dump(), !body.is_null(), std::move(then)});
        if (!state_->inFlight) start(state_);
    }
    void deliver() override {
        std::deque<std::pair<HttpAnswer, std::function<void(const HttpAnswer&)>>> ready;
        ready.swap(state_->answered);
        for (auto& [answer, then] : ready) then(answer);
    }

private:
    struct Call {
        std::string url, body;
        bool post = false;
        std::function<void(const HttpAnswer&)> then;
    };
    // Shared with the call in flight, which may end after the courier has gone.
    struct State {
        std::deque<Call> outgoing;
        std::deque<std::pair<HttpAnswer, std::function<void(const HttpAnswer&)>>> answered;
        bool inFlight = false;
    };
    struct InFlight {
        Call call;
        std::weak_ptr<State> state;
    };

    static void start(const std::shared_ptr<State>& state) {
        auto* flight = new InFlight{std::move(state->outgoing.front()), state};
        state->outgoing.pop_front();
        state->inFlight = true;
        static const char* const kJsonHeaders[] = {"Content-Type", "application/json", nullptr};
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, flight->call.post ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = kAnswerMs;
        attr.userData = flight;
        attr.onsuccess = finished;
        attr.onerror = finished;
        if (flight->call.post) {
            attr.requestHeaders = kJsonHeaders;
            attr.requestData = flight->call.body.data();  // kept alive by the flight until it ends
            attr.requestDataSize = flight->call.body.size();
        }
        emscripten_fetch(&attr, flight->call.url.c_str());
    }

    // Success and failure alike: an HTTP error is an answer too, status 0 none at all.
    static void finished(emscripten_fetch_t* fetch) {
        std::unique_ptr<InFlight> flight(static_cast<InFlight*>(fetch->userData));
        HttpAnswer answer;
        answer.status = fetch->status;
        if (fetch->status == 0) {
            std::cerr << "leaderboard: " << flight->call.url << ": no answer\n";
        } else {
            answer.body = json::parse(fetch->data, fetch->data + fetch->numBytes, nullptr, false);
        }
        emscripten_fetch_close(fetch);
        const auto state = flight->state.lock();
        if (!state) return;
        state->answered.emplace_back(std::move(answer), std::move(flight->call.then));
        state->inFlight = false;
        if (!state->outgoing.empty()) start(state);
    }

    std::string url_;
    std::shared_ptr<State> state_;
};

}  // namespace

std::unique_ptr<HttpCourier> makeHttpCourier(std::string url) {
    return std::make_unique<FetchCourier>(std::move(url));
}

}  // namespace platform
