#pragma once

#include <functional>
#include <string>

namespace vq {

class HttpClient {
 public:
  struct Response {
    bool ok = false;
    std::string text;  // the body, or what went wrong
  };
  using Callback = std::function<void(const Response&)>;

  virtual ~HttpClient() = default;

  // Never blocks. The callback runs once, from a later Poll.
  virtual void Get(const std::string& url, Callback done) = 0;

  // Called once a frame.
  virtual void Poll() = 0;
};

}  // namespace vq
