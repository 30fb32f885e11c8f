#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace velmora {

// An HTTP server bound to a loopback address only (127.0.0.1 unless another is given, such as
// 127.0.0.2 to play a second host), for the sandbox and the tests of the HTTP layer. Register
// handlers on server(), bind, then listen here or start() on a thread of its own.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::string host = "127.0.0.1") : host_(std::move(host)) {}
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& server() { return server_; }

    // Binds host:port, any free port for 0. Returns the port, or -1 when it is taken.
    int bind(int port);
    // Serves until stop(); blocks the calling thread.
    void listen();
    // Serves on a thread of its own once bound; returns when requests are being accepted.
    void start();
    // Stops serving and lets go of the port; waits for handlers still running. Only on the
    // thread that bound, and not while listen() runs in the foreground.
    void stop();

    // "http://<host>:<port>", the base address clients use.
    std::string baseAddress() const;

private:
    std::string host_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    bool stopped_ = false;
};

} // namespace velmora
