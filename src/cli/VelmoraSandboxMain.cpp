// velmora-sandbox [--port N] [--fixtures DIR] [--config FILE]: serves the lookup services and the
// remote configuration file from fixture files on 127.0.0.1 and prints its base address.

#include "cli/VelmoraSandboxServer.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto options = velmora::parseSandboxArguments(arguments, VELMORA_DEFAULT_FIXTURES_DIR, error);
    if (!options) {
        std::cerr << "velmora-sandbox: " << error << "\n"
                  << "usage: velmora-sandbox [--port N] [--fixtures DIR] [--config FILE]\n";
        return 2;
    }
    velmora::SandboxServer server;
    if (!server.load(options->fixturesDir, error) ||
        (options->configurationFile &&
         !server.loadConfiguration(*options->configurationFile, error))) {
        std::cerr << "velmora-sandbox: " << error << "\n";
        return 1;
    }
    if (server.bind(options->port) < 0) {
        std::cerr << "velmora-sandbox: cannot listen on 127.0.0.1:" << options->port << "\n";
        return 1;
    }
    server.setRequestLog(
        [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    std::cout << server.baseAddress() << std::endl;
    server.listen();
    return 0;
}
