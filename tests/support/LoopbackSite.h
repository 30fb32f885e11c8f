#pragma once
// A small web site on 127.0.0.1 for the tools' web screens: the portal's application-status
// page and a file offered as a download; everything else is 404. It serves from a thread of its
// own from construction until destruction.

#include <httplib.h>

#include <string>
#include <thread>

namespace velmora::uitest {

class LoopbackSite {
public:
    LoopbackSite() {
        server_.Get("/services/arnstatus", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><head><title>Application status</title></head><body "
                            "style='font:20px sans-serif;padding:20px'><h1>Track application "
                            "status</h1><p>Enter your ARN.</p></body></html>",
                            "text/html");
        });
        server_.Get("/files/ledger.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Disposition", "attachment; filename=\"ledger.bin\"");
            res.set_content(std::string(2048, 'x'), "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackSite() {
        server_.stop();
        thread_.join();
    }
    LoopbackSite(const LoopbackSite&) = delete;
    LoopbackSite& operator=(const LoopbackSite&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace velmora::uitest
