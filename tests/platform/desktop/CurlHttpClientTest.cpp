/*
 * Runs the HTTP client against a local TLS server that answers, refuses or stays silent. Requests
 * are started with Get(), and their callbacks run only inside Poll(), so the tests poll until
 * enough responses have been collected in responses_. The server writes its certificate to a
 * scratch file, which the client is given when it should trust that server.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TlsServer.h"
#include "support/ScratchFolder.h"

namespace vq {
namespace {

using namespace std::chrono_literals;
using enum TlsServer::Manner;

class CurlHttpClientTest : public testing::Test {
 protected:
  // Makes curl ignore proxies set in the environment, which could not reach this machine's
  // loopback address.
  void SetUp() override { setenv("no_proxy", "*", 1); }

  HttpClient::Callback Keep() {
    return [this](const HttpClient::Response& response) { responses_.push_back(response); };
  }

  void PollFor(HttpClient& client, size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (responses_.size() < count && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(1ms);
    }
    // One more poll after the count is reached gives a wrongly repeated callback the chance to
    // show up.
    client.Poll();
  }

  static std::string Url(const TlsServer& server, const char* path) {
    return fmt::format("https://127.0.0.1:{}{}", server.Port(), path);
  }

  ScratchFolder scratch_;
  std::filesystem::path certificate_ = scratch_.Path() / "server.pem";
  std::vector<HttpClient::Response> responses_;
};

TEST_F(CurlHttpClientTest, FetchesFromATrustedServerAndLetsACallbackAskAgain) {
  const TlsServer server(Answers, certificate_);
  CurlHttpClient client({.trusted_certificates = certificate_});
  client.Get(Url(server, "/log?a=b%26c"), [&](const HttpClient::Response& response) {
    responses_.push_back(response);
    // Starts a request from inside a callback, while Poll() is still running.
    client.Get(Url(server, "/again"), Keep());
  });
  PollFor(client, 2);
  EXPECT_THAT(responses_, testing::ElementsAre(testing::FieldsAre(true, "/log?a=b%26c"),
                                               testing::FieldsAre(true, "/again")));
}

TEST_F(CurlHttpClientTest, ReportsEachFailureOnceFromAPoll) {
  struct Case {
    TlsServer::Manner manner;
    bool trusted;
    const char* url;
    const char* reason;
  };
  const Case cases[] = {
      {Answers, true, "https://127.0.0.1:{}/missing", "404"},
      {Answers, false, "https://127.0.0.1:{}/", "certificate"},
      {Answers, true, "https://localhost:{}/", "certificate"},
      {Answers, true, "http://127.0.0.1:{}/", "protocol"},
      {Answers, true, "https://no such host:{}/", "URL"},
      {Refuses, true, "https://127.0.0.1:{}/", "connect"},
      {Silent, true, "https://127.0.0.1:{}/", "Timeout"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", test.url, test.reason));
    responses_.clear();
    const TlsServer server(test.manner, certificate_);
    // Only the silent server gets a short timeout; the others have 20 seconds, so a slow machine
    // does not turn their failure into a timeout.
    CurlHttpClient client({test.manner == Silent ? 200ms : 20'000ms, test.trusted ? certificate_ : ""});
    client.Get(fmt::format(fmt::runtime(test.url), server.Port()), Keep());
    // Even a failure that is known at once, such as a malformed URL, must wait for a poll.
    EXPECT_TRUE(responses_.empty());
    PollFor(client, 1);
    EXPECT_THAT(responses_, testing::ElementsAre(testing::FieldsAre(false, testing::HasSubstr(test.reason))));
  }
}

TEST_F(CurlHttpClientTest, ASilentServerHoldsUpNeitherAFrameNorTheExit) {
  const TlsServer server(Silent, certificate_);
  const auto start = std::chrono::steady_clock::now();
  {
    // The inner block puts the client's destructor inside the measured time. With a 60 second
    // timeout, staying under 10 seconds shows that neither polling nor destruction waits for the
    // reply, and the callback is dropped.
    CurlHttpClient client({60s, certificate_});
    client.Get(Url(server, "/"), Keep());
    for (int frame = 0; frame < 200; ++frame) client.Poll();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_TRUE(responses_.empty());
}

}  // namespace
}  // namespace vq
