// A real HTTPS server on loopback for the download tests: a certificate made
// for 127.0.0.1 at set-up and a small Python server (https_server.py) that
// serves the files of a folder and a few misbehaving routes.
#pragma once

#include <signal.h>

#include <cstdlib>
#include <string>

#include "support/test_support.h"

namespace velton::testing {

struct HttpsFixture {
  TempDir dir;
  std::string root;      // files served under /files/NAME
  std::string certFile;  // self-signed; trusted only when passed as the CA file
  Child server;
  int port = 0;

  HttpsFixture() {
    root = dir / "root";
    certFile = dir / "cert.pem";
    Capture("mkdir -p '" + root +
            "' && openssl req -x509 -newkey ec -pkeyopt "
            "ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
            "subjectAltName=IP:127.0.0.1 -keyout '" +
            dir / "key.pem" + "' -out '" + certFile + "' 2>/dev/null");
    const std::string portFile = dir / "port";
    server = Spawn({"/usr/bin/python3", std::string(VELTON_TEST_DIR) + "/engine/https_server.py",
                    certFile, dir / "key.pem", root, portFile});
    Eventually([&] { return !ReadFile(portFile).empty(); }, std::chrono::seconds(20));
    port = std::atoi(ReadFile(portFile).c_str());
  }
  ~HttpsFixture() {
    Kill(server, SIGKILL);
    WaitExit(server, std::chrono::seconds(5));
  }

  std::string url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
  }
};

}  // namespace velton::testing
