/*
 * Runs the engine's web request, and the response, factory and helper classes built on it, against
 * an HTTP server on the local machine. A request is created, given its handler, headers or body,
 * sent, and then stepped frame by frame until it reports done. Responses are built from a finished
 * request before it is disposed and are read afterwards. The count of requests in flight is shared
 * by the whole process, so the tests that read it expect it to return to zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/LocalHttpServer.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "engine/web/WebRequest.hpp"
#include "services/networking/IWebRequestResponseFactory.hpp"
#include "services/networking/StavoWebRequestResponseFactory.hpp"
#include "services/networking/StavoWebResponse.hpp"
#include "services/networking/WebRequestHelper.hpp"

using corvane::testsupport::LocalHttpServer;
using corvane::testsupport::StepUntil;

namespace {

class WebRequests : public ::testing::Test {
protected:
    // The server starts after the resets, so each test meets a fresh frame host and a server that
    // is already listening.
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Reset();
        server.Start();
    }
    void TearDown() override { server.Stop(); }

    // Sends a GET with the given handler and steps frames until it is done.
    std::unique_ptr<engine::WebRequest> Fetch(const std::string& path,
                                              std::unique_ptr<engine::DownloadHandler> handler) {
        // Leaves the finished request undisposed, so the caller can still read its result and
        // headers. The handler may be null, which means the body is not kept.
        auto request = std::make_unique<engine::WebRequest>(server.Url(path), "GET");
        request->SetDownloadHandler(std::move(handler));
        request->SendWebRequest();
        // EXPECT is used because ASSERT returns without a value and would not compile here. On a
        // time-out the unfinished request is still returned.
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
        return request;
    }

    LocalHttpServer server;
};

TEST_F(WebRequests, OutcomesOfTheAnswersAndHowTheResponseSnapshotReadsThem) {
    // One row gives the path, which handler to attach, and what the request and then its snapshot
    // must report. An empty body means that none is expected, except in the connection error row,
    // where the body is not checked.
    struct Case {
        const char* path;
        bool buffer;
        bool refuse;
        engine::WebRequestResult result;
        long status;
        bool success;
        std::optional<std::string> body;
    };
    const Case cases[] = {
        {"/status/200", true, false, engine::WebRequestResult::Success, 200, true, "status 200"},
        {"/status/404", true, false, engine::WebRequestResult::ProtocolError, 404, false, "status 404"},
        {"/status/429", true, false, engine::WebRequestResult::ProtocolError, 429, false, "status 429"},
        {"/status/503", true, false, engine::WebRequestResult::ProtocolError, 503, false, "status 503"},
        // A refused body is a data-processing error, which still counts as success.
        {"/status/200", false, true, engine::WebRequestResult::DataProcessingError, 200, true, ""},
        // Without a handler the response has no body at all.
        {"/status/200", false, false, engine::WebRequestResult::Success, 200, true, std::nullopt},
        {"/redirect", true, false, engine::WebRequestResult::Success, 200, true, "status 200"},
        {"/big", true, false, engine::WebRequestResult::ConnectionError, 200, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<engine::DownloadHandler> handler;
        // A row sets at most one of the two flags; with neither, the handler stays null.
        if (c.buffer) handler = std::make_unique<engine::DownloadHandlerBuffer>();
        if (c.refuse) handler = std::make_unique<engine::DownloadHandlerRefusing>();
        auto request = Fetch(c.path, std::move(handler));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        // Built before Dispose and read after it, so the snapshot must hold its own copy of the
        // status, body and error.
        const corvane::StavoWebResponse response(*request);
        request->Dispose();
        // Neither the status nor the error text alone gives this value: /big has status 200 yet
        // fails, and the refused body has an error yet succeeds.
        EXPECT_EQ(response.Success(), c.success);
        if (c.body) {
            ASSERT_TRUE(response.Response().has_value());
            EXPECT_EQ(*response.Response(), *c.body);
        } else if (c.result != engine::WebRequestResult::ConnectionError) {
            EXPECT_FALSE(response.Response().has_value());
        }
        // A refused body therefore gives both Success() true and an error.
        EXPECT_EQ(response.Error().has_value(), c.result != engine::WebRequestResult::Success);
    }
}

TEST_F(WebRequests, ResponseHeadersAreFoundByLowerCaseName) {
    auto request = Fetch("/status/200", std::make_unique<engine::DownloadHandlerBuffer>());
    EXPECT_EQ(request->GetResponseHeader("X-Test"), "yes");
    // The map is keyed by lower-case names and at() throws for a missing key, while the single
    // lookup above accepts the mixed-case spelling.
    EXPECT_EQ(request->GetResponseHeaders().at("x-test"), "yes");
    EXPECT_FALSE(request->GetResponseHeader("X-Missing").has_value());
}

TEST_F(WebRequests, AHeldAnswerKeepsTheRequestUnfinishedOverManyFramesUntilReleased) {
    engine::WebRequest request(server.Url("/held"), "GET");
    request.SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
    request.SendWebRequest();
    // The sleeps give the server at least 100 ms of real time over the 50 frames, so an answer
    // that was not really held back would have arrived by then.
    for (int i = 0; i < 50; ++i) {
        engine::FrameHost::Instance().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(request.isDone());
    // The count includes this request until the answer has been taken in, then falls to 0 below.
    EXPECT_EQ(engine::WebRequest::InFlight(), 1u);
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), engine::WebRequestResult::Success);
    EXPECT_EQ(request.downloadHandler()->text(), "released");
    EXPECT_EQ(engine::WebRequest::InFlight(), 0u);
}

TEST_F(WebRequests, ATimeOutIsAConnectionError) {
    engine::WebRequest request(server.Url("/held"), "GET");
    // The answer is never released in this test, so only the time-out can end the request.
    // StepUntil gets its own limit to leave room for that.
    request.SetTimeout(1);
    request.SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return request.isDone(); }, 5.0));
    EXPECT_EQ(request.result(), engine::WebRequestResult::ConnectionError);
    EXPECT_FALSE(request.error().empty());
}

TEST_F(WebRequests, OnlyHttpAndHttpsAreSpokenAndHeadersWithLineBreaksAreRefused) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        engine::WebRequest request(url, "GET");
        request.SendWebRequest();
        // An unsupported scheme does not throw: the request finishes like a failed connection, so
        // callers need only one error path.
        ASSERT_TRUE(StepUntil([&] { return request.isDone(); }));
        EXPECT_EQ(request.result(), engine::WebRequestResult::ConnectionError);
    }
    engine::WebRequest request(server.Url("/status/200"), "GET");
    // Written out as it stands, this value would end the header line and start a second header,
    // X-B. Name and value are both checked when set, before anything is sent.
    EXPECT_THROW(request.SetRequestHeader("X-A", "one\r\nX-B: two"), std::invalid_argument);
    EXPECT_THROW(request.SetRequestHeader("X-A\n", "one"), std::invalid_argument);
}

TEST_F(WebRequests, ARequestBodyAndHeadersReachTheServer) {
    engine::WebRequest request(server.Url("/echo"), "POST");
    request.SetBody("{\"a\":1}");
    request.SetRequestHeader("X-Body-Kind", "json");
    request.SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
    request.SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return request.isDone(); }));
    // The echo is the X-Body-Kind value, a colon and the body, so one comparison proves that both
    // arrived.
    EXPECT_EQ(request.downloadHandler()->text(), "json:{\"a\":1}");
}

TEST_F(WebRequests, DisposingARequestInFlightStopsIt) {
    auto request = std::make_unique<engine::WebRequest>(server.Url("/held"), "GET");
    request->SendWebRequest();
    engine::FrameHost::Instance().Step();
    request->Dispose();
    // Disposing counts as finished, so a loop waiting on isDone() ends, but the request cannot be
    // sent again.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(engine::WebRequest::InFlight(), 0u);
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
    request.reset();
    // The request is already destroyed when this frame runs, so the host must no longer hold a
    // pointer to it.
    engine::FrameHost::Instance().Step();
}

TEST_F(WebRequests, TheFactoryReadsOnlyItsOwnRequests) {
    corvane::StavoWebRequestResponseFactory factory;
    auto request = factory.NewWebRequestInstance();
    request->Url(server.Url("/status/404"));
    // The method was not set here, so GET is the default of a new instance.
    EXPECT_EQ(request->Method(), "GET");
    request->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    auto response = factory.NewWebResponseInstance(*request);
    request->Dispose();
    EXPECT_FALSE(response->Success());
    EXPECT_EQ(response->Response(), "status 404");

    // A second implementation of the interface that reports itself done, so the factory cannot be
    // refusing it for being unfinished. It must recognise the concrete type and throw.
    class OtherRequest final : public corvane::IWebRequest {
    public:
        std::string Url() const override { return {}; }
        void Url(const std::string&) override {}
        int Timeout() const override { return 0; }
        void Timeout(int) override {}
        std::string Method() const override { return {}; }
        void Method(const std::string&) override {}
        bool IsDone() const override { return true; }
        void SendWebRequest() override {}
        void Dispose() override {}
    } other;
    EXPECT_THROW(factory.NewWebResponseInstance(other), std::invalid_argument);
}

TEST_F(WebRequests, TheHelperDeliversTheResponseOrDisposesWhenBuildingFails) {
    std::optional<bool> success;
    // Starts with a value, so finding it empty later proves that the callback ran and passed on a
    // missing body.
    std::optional<std::string> body = "unset";
    corvane::WebRequestHelper::SendWebRequest(
        server.Url("/status/404"), "GET", [](engine::WebRequest&) {},
        [&](const corvane::StavoWebResponse& response) {
            success = response.Success();
            body = response.Response();
        });
    // The callback writes to locals by reference, so the test has to wait for it before they go
    // out of scope.
    ASSERT_TRUE(StepUntil([&] { return success.has_value(); }));
    EXPECT_FALSE(*success);
    EXPECT_FALSE(body.has_value());  // no download handler: no body, though the server sent one

    bool completed = false;
    // The exception from the build step must not reach this caller. The helper drops the request
    // without calling back, and the count below shows that none stays in flight.
    corvane::WebRequestHelper::SendWebRequest(
        server.Url("/status/200"), "GET", [](engine::WebRequest&) { throw std::runtime_error("build failed"); },
        [&](const corvane::StavoWebResponse&) { completed = true; });
    engine::FrameHost::Instance().StepFrames(3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::WebRequest::InFlight(), 0u);
}

}  // namespace
