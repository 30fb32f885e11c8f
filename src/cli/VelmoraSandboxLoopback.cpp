#include "cli/VelmoraSandboxLoopback.h"

#include <chrono>

namespace velmora {

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

int LoopbackHttpServer::bind(int port) {
    if (port == 0)
        port_ = server_.bind_to_any_port(host_);
    else
        port_ = server_.bind_to_port(host_, port) ? port : -1;
    return port_;
}

void LoopbackHttpServer::listen() {
    server_.listen_after_bind();
}

void LoopbackHttpServer::start() {
    if (port_ < 0 || stopped_ || thread_.joinable())
        return;
    thread_ = std::thread([this] { listen(); });
    // stop() is ignored until the server runs, so do not return before.
    for (int waited = 0; !server_.is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackHttpServer::stop() {
    if (stopped_)
        return;
    // cpp-httplib closes the bound socket only when listening ends, so a server that was bound
    // but never served is started here to let go of its port.
    if (!server_.is_running())
        start();
    stopped_ = true;
    server_.stop();
    if (thread_.joinable())
        thread_.join();
}

std::string LoopbackHttpServer::baseAddress() const {
    return "http://" + host_ + ":" + std::to_string(port_);
}

} // namespace velmora
