/*
 * Implements a small HTTPS server on the loopback address for client tests. The constructor
 * creates a certificate, binds a port and, only when the server is to answer, starts a thread that
 * handles connections one after another. Each reply repeats the requested path as its body, and
 * the destructor stops the thread before releasing what it uses.
 */
#include "TlsServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace vq {

TlsServer::TlsServer(Manner manner, const std::filesystem::path& certificate_file)
    : context_(SSL_CTX_new(TLS_server_method())), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // Without this, writing to a client that has already hung up would end the whole test process.
  std::signal(SIGPIPE, SIG_IGN);
  Certify(certificate_file);

  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port was left at zero, so the system picks a free one and getsockname() reads it back.
  if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0) {
    throw std::runtime_error("no loopback port");
  }
  port_ = ntohs(address.sin_port);

  // A bound port that does not listen refuses connections. A silent server listens but never
  // accepts, so clients connect and then wait in vain for the TLS handshake.
  if (manner != Manner::Refuses) listen(socket_, SOMAXCONN);
  if (manner != Manner::Answers) return;
  thread_ = std::thread([this] {
    for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection)) {
      Answer(connection);
    }
  });
}

TlsServer::~TlsServer() {
  // Wakes the thread out of accept(), so this must come before join(). The socket and context are
  // released only once the thread has ended.
  shutdown(socket_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  close(socket_);
  SSL_CTX_free(context_);
}

void TlsServer::Certify(const std::filesystem::path& certificate_file) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1,
                             0);
  // Subject and issuer are the same, which makes the certificate self-signed, so a client can
  // trust it directly through the written file.
  X509_set_issuer_name(certificate, name);
  X509_EXTENSION* host = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, host, -1);
  // Signing comes last because the signature covers all the fields set above.
  X509_sign(certificate, key, EVP_sha256());

  SSL_CTX_use_certificate(context_, certificate);
  SSL_CTX_use_PrivateKey(context_, key);
  BIO* file = BIO_new_file(certificate_file.c_str(), "w");
  PEM_write_bio_X509(file, certificate);

  // The context holds its own references to the certificate and key, so the local ones can be
  // released.
  BIO_free(file);
  X509_EXTENSION_free(host);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

void TlsServer::Answer(int connection) {
  SSL* tls = SSL_new(context_);
  SSL_set_fd(tls, connection);
  std::string request(4096, '\0');
  if (SSL_accept(tls) == 1 && SSL_read(tls, request.data(), static_cast<int>(request.size())) > 0) {
    // Takes the text between the first two spaces: "GET /again HTTP/1.1" gives "/again".
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                          path == "/missing" ? "404 Not Found" : "200 OK", path.size(), path);
    SSL_write(tls, reply.data(), static_cast<int>(reply.size()));
    SSL_shutdown(tls);
  }
  SSL_free(tls);
}

}  // namespace vq
