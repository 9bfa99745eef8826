#pragma once

#include <chrono>
#include <filesystem>
#include <list>

#include "platform/HttpClient.h"

namespace vq {

// HTTPS only, with the server's certificate verified. Requests still under way at destruction are dropped.
class CurlHttpClient final : public HttpClient {
 public:
  struct Options {
    std::chrono::milliseconds time_out{15'000};  // for a whole request
    std::filesystem::path trusted_certificates;  // a PEM file; empty: the system's
  };

  CurlHttpClient();
  explicit CurlHttpClient(Options options);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Get(const std::string& url, Callback done) override;
  void Poll() override;

 private:
  struct Transfer;

  bool Start(Transfer& transfer, const std::string& url);
  void CollectFinished();

  Options options_;
  void* multi_ = nullptr;  // made by the first request, so that a run with none never starts TLS
  std::list<Transfer> transfers_;
};

}  // namespace vq
