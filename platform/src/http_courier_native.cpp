/*
 * Sends HTTP calls from one worker thread and hands their answers back on the thread that calls
 * deliver(). send() queues a call and wakes the worker, which takes the calls in order, waits for
 * each answer and queues it with its callback. One mutex guards both queues and the stop flag; it
 * is held neither during a network call nor while callbacks run.
 */
#include "http_courier.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using nlohmann::json;

constexpr time_t kConnectSeconds = 3, kAnswerSeconds = 15;  // a submission is replayed before it is answered

class ThreadCourier : public HttpCourier {
public:
    explicit ThreadCourier(std::string url) : url_(std::move(url)), worker_([this] { work(); }) {}
    // Waits for the call in flight, which may take seconds. Calls still queued are dropped, and
    // callbacks not yet delivered never run.
    ~ThreadCourier() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
    ThreadCourier(const ThreadCourier&) = delete;
    ThreadCourier& operator=(const ThreadCourier&) = delete;

    void send(std::string path, json body, std::function<void(const HttpAnswer&)> then) override {
        {
            std::lock_guard lock(mutex_);
            outgoing_.push_back({std::move(path), std::move(body), std::move(then)});
        }
        wake_.notify_one();
    }
    void deliver() override {
        std::deque<std::pair<HttpAnswer, std::function<void(const HttpAnswer&)>>> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(answered_);
        }
        // Run without the lock, so that a callback may call send(), which takes the same mutex.
        // Answers that come meanwhile wait for the next deliver().
        for (auto& [answer, then] : ready) then(answer);
    }

private:
    struct Call {
        std::string path;
        json body;
        std::function<void(const HttpAnswer&)> then;
    };
    HttpAnswer call(httplib::Client& client, const Call& c) {
        const auto result =
            c.body.is_null() ? client.Get(c.path) : client.Post(c.path, c.body.dump(), "application/json");
        if (!result) {
            std::cerr << "leaderboard: " << url_ << c.path << ": no answer (" << httplib::to_string(result.error())
                      << ")\n";
            return {};
        }
        // An HTTP error such as 404 is an answer too. The false makes a body that is not JSON a
        // discarded value instead of an exception.
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    void work() {
        httplib::Client client(url_);
        client.set_connection_timeout(kConnectSeconds);
        client.set_read_timeout(kAnswerSeconds);
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !outgoing_.empty(); });
            if (stopping_) return;
            Call c = std::move(outgoing_.front());
            outgoing_.pop_front();
            // Otherwise send() and deliver() would block the frame for as long as the service
            // takes.
            lock.unlock();
            HttpAnswer answer = call(client, c);
            lock.lock();
            answered_.emplace_back(std::move(answer), std::move(c.then));
        }
    }

    std::string url_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Call> outgoing_;
    std::deque<std::pair<HttpAnswer, std::function<void(const HttpAnswer&)>>> answered_;
    bool stopping_ = false;
    // Declared last: members are built in this order, and the thread uses the others as soon as it
    // starts.
    std::thread worker_;
};

}  // namespace

#ifdef QUORVANE_HTTP_MODULE
// The module's one entry, which http_courier_loader.cpp looks up; the caller owns the courier.
extern "C" __attribute__((visibility("default"))) HttpCourier* quorvane_http_courier(const char* url) {
    return new ThreadCourier(url);
}
#else
std::unique_ptr<HttpCourier> makeHttpCourier(std::string url) {
    return std::make_unique<ThreadCourier>(std::move(url));
}
#endif

}  // namespace platform
