#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace velmora {

// An HTTP server bound to 127.0.0.1 only, for the sandbox and the tests of the HTTP layer.
// Register handlers on server(), bind, then listen here or start() on a thread of its own.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() = default;
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& server() { return server_; }

    // Binds 127.0.0.1:port, any free port for 0. Returns the port, or -1 when it is taken.
    int bind(int port);
    // Serves until stop(); blocks the calling thread.
    void listen();
    // Serves on a thread of its own once bound; returns when requests are being accepted.
    void start();
    // Stops serving and lets go of the port; waits for handlers still running. Only on the
    // thread that bound, and not while listen() runs in the foreground.
    void stop();

    // "http://127.0.0.1:<port>", the base address clients use.
    std::string baseAddress() const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    bool stopped_ = false;
};

} // namespace velmora
