#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/FrameHost.hpp"

namespace corvane::testsupport {

// An HTTP server on 127.0.0.1 (a free port) for tests: fixed answers on a few paths, answers held until
// released, and a place to add more routes before Start.
//
//   /status/N     status N, body "status N" and header "X-Test: yes"
//   /held         waits until Release() (or the server stops), then 200 "released"
//   /redirect     302 to /status/200
//   /big          a body of 9 MiB
//   /remote       the text set with SetRemote, as application/json
class LocalHttpServer {
public:
    LocalHttpServer() {
        // One request per connection, so stopping never waits for an idle keep-alive connection.
        server_.set_keep_alive_max_count(1);
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_header("X-Test", "yes");
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return release_; });
            res.set_content("released", "text/plain");
        });
        server_.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/status/200"); });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(9u * 1024u * 1024u, 'x'), "text/plain");
        });
        server_.Get("/remote", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.status = remoteStatus_;
            res.set_content(remote_, "application/json");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Body-Kind") + ":" + req.body, "text/plain");
        });
    }

    ~LocalHttpServer() { Stop(); }

    httplib::Server& Server() { return server_; }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop() {
        Release();
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

    void SetRemote(std::string text, int status = 200) {
        std::lock_guard lock(mutex_);
        remote_ = std::move(text);
        remoteStatus_ = status;
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::string remote_ = "{}";
    int remoteStatus_ = 200;
    int port_ = 0;
};

// Steps frames (a little real time apart, so the server can answer) until `done` holds or `seconds` of
// real time have passed. Returns whether it held.
inline bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::FrameHost::Instance().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace corvane::testsupport
