// The frame's poll of the web requests in flight: nothing with none, little with many. The requests wait on
// a local server's held answer, so the poll measures the transfer pool, not the network.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "common/LocalHttpServer.hpp"
#include "engine/web/WebRequest.hpp"

namespace {

void BM_PollRequestsInFlight(benchmark::State& state) {
    corvane::testsupport::LocalHttpServer server;
    server.Server().new_task_queue = [] { return new httplib::ThreadPool(32); };
    server.Start();
    std::vector<std::unique_ptr<engine::WebRequest>> requests;
    for (int i = 0; i < state.range(0); ++i) {
        auto request = std::make_unique<engine::WebRequest>(server.Url("/held"), "GET");
        request->SendWebRequest();
        requests.push_back(std::move(request));
    }
    // Let the connections settle before measuring.
    for (int i = 0; i < 200; ++i) {
        engine::WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    for (auto _ : state) engine::WebRequest::PollAll();
    state.counters["in_flight"] = static_cast<double>(engine::WebRequest::InFlight());
    requests.clear();
    server.Stop();
}
BENCHMARK(BM_PollRequestsInFlight)->Arg(0)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
