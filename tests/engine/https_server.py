#!/usr/bin/env python3
"""A small HTTPS server on loopback for the download tests and benchmark.

Usage: https_server.py CERT KEY ROOT PORTFILE

Serves files of ROOT, plus a few misbehaving routes:
  /files/NAME          the file, with its length
  /nolength/NAME       the file without a length; the connection closes at its end
  /slow/NAME           the file in 16 KiB blocks 50 ms apart
  /stall/NAME          announces the whole length, sends half, then sends nothing
  /announce/N          announces N bytes and sends nothing
  /status/N            answers with status N
  /loop                redirects to itself
  /hop/N/NAME          redirects N times, then serves /files/NAME
  /plain               redirects to an http address
The chosen port is written to PORTFILE once the server listens.
"""
import http.server
import os
import socketserver
import ssl
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def file(self, name):
        path = os.path.join(self.server.root, os.path.basename(name))
        with open(path, "rb") as f:
            return f.read()

    def head(self, status, length=None, extra=()):
        self.send_response(status)
        if length is not None:
            self.send_header("Content-Length", str(length))
        for k, v in extra:
            self.send_header(k, v)
        self.end_headers()

    def do_GET(self):
        parts = self.path.strip("/").split("/")
        try:
            self.route(parts)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def route(self, parts):
        kind = parts[0]
        if kind == "files":
            body = self.file(parts[1])
            self.head(200, len(body))
            view = memoryview(body)
            for i in range(0, len(view), 1 << 20):
                self.wfile.write(view[i:i + (1 << 20)])
        elif kind == "nolength":
            body = self.file(parts[1])
            self.close_connection = True
            self.head(200, None, [("Connection", "close")])
            self.wfile.write(body)
        elif kind == "slow":
            body = self.file(parts[1])
            self.head(200, len(body))
            for i in range(0, len(body), 16384):
                self.wfile.write(body[i:i + 16384])
                self.wfile.flush()
                time.sleep(0.05)
        elif kind == "stall":
            body = self.file(parts[1])
            self.head(200, len(body))
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            time.sleep(60)
        elif kind == "announce":
            self.head(200, int(parts[1]))
            self.wfile.flush()
            time.sleep(60)
        elif kind == "status":
            body = b"no such thing\n"
            self.head(int(parts[1]), len(body))
            self.wfile.write(body)
        elif kind == "loop":
            self.head(302, 0, [("Location", "/loop")])
        elif kind == "hop":
            n = int(parts[1])
            target = "/hop/%d/%s" % (n - 1, parts[2]) if n > 1 else "/files/" + parts[2]
            self.head(302, 0, [("Location", target)])
        elif kind == "plain":
            self.head(302, 0, [("Location", "http://127.0.0.1:9/x")])
        else:
            self.head(404, 0)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    cert, key, root, portfile = sys.argv[1:5]
    server = Server(("127.0.0.1", 0), Handler)
    server.root = root
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    tmp = portfile + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(tmp, portfile)
    server.serve_forever()


if __name__ == "__main__":
    main()
