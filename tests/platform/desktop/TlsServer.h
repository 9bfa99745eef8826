#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <string>
#include <thread>

namespace vq {

// An HTTPS server on loopback, with a new self-signed certificate for 127.0.0.1. It answers "/missing" with a
// 404 and any other path with that path as the body.
class TlsServer {
 public:
  enum class Manner { Answers, Silent, Refuses };

  // Writes its certificate to `certificate_file`.
  TlsServer(Manner manner, const std::filesystem::path& certificate_file);
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  [[nodiscard]] int Port() const { return port_; }

 private:
  void Certify(const std::filesystem::path& certificate_file);
  void Answer(int connection);

  SSL_CTX* context_;
  int socket_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace vq
