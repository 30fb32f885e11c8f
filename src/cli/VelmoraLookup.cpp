// velmora-lookup: checks GSTINs offline and looks them up through the same service code as the
// application, for one GSTIN or a supplier list. See lookupUsage() for the interface.

#include "base/BuildSettings.h"
#include "base/DefaultLocale.h"
#include "cli/HeadlessServices.h"
#include "cli/VelmoraLookupInput.h"
#include "cli/VelmoraLookupReport.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkManager.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace velmora;

namespace {

std::optional<std::vector<std::string>> readInput(const LookupCommand& command) {
    std::vector<std::string> gstins = command.gstins;
    if (command.inputFile) {
        std::string error;
        // "-" is standard input; anything else a regular file.
        std::ifstream file;
        const bool standardInput = *command.inputFile == "-";
        if (!standardInput && !openRegularFile(*command.inputFile, file, error)) {
            std::fprintf(stderr, "velmora-lookup: cannot read %s: %s\n", command.inputFile->c_str(),
                         error.c_str());
            return std::nullopt;
        }
        auto cells = readGstinColumn(standardInput ? std::cin : file, command.column, error);
        if (!cells) {
            std::fprintf(stderr, "velmora-lookup: %s: %s\n", command.inputFile->c_str(),
                         error.c_str());
            return std::nullopt;
        }
        gstins.insert(gstins.end(), cells->begin(), cells->end());
    } else if (gstins.empty()) {
        std::string error;
        auto lines = readGstinLines(std::cin, error);
        if (!lines) {
            std::fprintf(stderr, "velmora-lookup: standard input: %s\n", error.c_str());
            return std::nullopt;
        }
        gstins = std::move(*lines);
    }
    return gstins;
}

// Ctrl-C (or a polite kill) asks the run to stop; it is taken by a thread of its own, so no
// request or output is cut off half-way.
std::atomic<bool> stopRequested{false};

void watchForStop(MainQueue& queue) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before any other thread exists, so that every thread inherits the mask and only
    // the watcher sees these signals.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals, &queue] {
        int signal = 0;
        sigwait(&signals, &signal);
        stopRequested = true;
        queue.post([] {}); // wakes the main thread
    }).detach();
}

class Run {
public:
    Run(const LookupCommand& command, std::vector<std::string> gstins, const TaxpayerLookup& lookup)
        : command_(command), gstins_(std::move(gstins)), lookup_(lookup), rows_(gstins_.size()),
          progress_(isatty(STDERR_FILENO) == 1) {}

    // True when every GSTIN passed.
    bool operator()(BlockingMainQueue& queue) {
        if (!command_.json)
            emit(reportCsvHeader());
        for (;;) {
            startMore();
            printReady();
            if (printed_ == gstins_.size() || stopRequested)
                break;
            queue.runSome(std::chrono::milliseconds(500));
        }
        if (progress_)
            std::fputs("\r\033[K", stderr);
        if (printed_ < gstins_.size()) {
            // What finished after the first unfinished GSTIN is done too: print it, in order.
            for (std::size_t i = printed_; i < rows_.size(); ++i)
                if (rows_[i])
                    print(i);
            std::fprintf(stderr, "velmora-lookup: stopped; %zu of %zu GSTINs done\n", done_,
                         gstins_.size());
        }
        return allPassed_ && printed_ == gstins_.size();
    }

private:
    void startMore() {
        while (inFlight_ < command_.jobs && next_ < gstins_.size() && !stopRequested) {
            std::size_t i = next_++;
            auto structure = GstinStructure::read(gstins_[i]);
            if (command_.offline || !structure.wellFormed) {
                finish(i, lookupReportRow(gstins_[i], structure, std::nullopt));
                continue;
            }
            ++inFlight_;
            lookup_.lookup(gstins_[i], [this, i, structure](const LookupResult& result) {
                --inFlight_;
                finish(i, lookupReportRow(gstins_[i], structure, result));
            });
        }
    }

    void finish(std::size_t i, nlohmann::ordered_json row) {
        rows_[i] = std::move(row);
        ++done_;
        if (progress_)
            std::fprintf(stderr, "\r%zu of %zu GSTINs", done_, gstins_.size());
    }

    void printReady() {
        while (printed_ < rows_.size() && rows_[printed_])
            print(printed_++);
    }

    void print(std::size_t i) {
        allPassed_ = allPassed_ && reportRowPassed(*rows_[i], command_.offline);
        emit(command_.json ? reportJsonLine(*rows_[i]) : reportCsvLine(*rows_[i]));
    }

    void emit(const std::string& line) {
        if (progress_)
            std::fputs("\r\033[K", stderr);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    const LookupCommand& command_;
    std::vector<std::string> gstins_;
    const TaxpayerLookup& lookup_;
    std::vector<std::optional<nlohmann::ordered_json>> rows_;
    bool progress_;
    std::size_t next_ = 0;
    std::size_t printed_ = 0;
    std::size_t done_ = 0;
    int inFlight_ = 0;
    bool allPassed_ = true;
};

} // namespace

int main(int argc, char** argv) {
    settleDefaultLocale(standardErrorConsole());
    std::string error;
    auto command = parseLookupArguments({argv + 1, argv + argc}, error);
    if (!command) {
        std::fprintf(stderr, "velmora-lookup: %s\n%s", error.c_str(), lookupUsage());
        return 2;
    }
    if (command->help) {
        std::fputs(lookupUsage(), stdout);
        return 0;
    }
    if (command->version) {
        std::puts("velmora-lookup " VELMORA_VERSION);
        return 0;
    }
    auto gstins = readInput(*command);
    if (!gstins)
        return 2;

    const BuildSettings settings = BuildSettings::fromEnvironment();
    BlockingMainQueue queue;
    watchForStop(queue);
    HeadlessPlatformUi platform;
    HttpClient http;
    // The request itself says whether the service can be reached; a missing default route is
    // no reason not to try one on this machine or the local network.
    auto reachable = [] { return true; };
    const NetworkManager network(http, queue, platform, reachable, std::chrono::seconds(30));
    const TaxpayerLookup lookup({network, queue, platform, reachable, {}},
                                settings.lookupServiceBase);
    Run run(*command, std::move(*gstins), lookup);
    bool passed = run(queue);
    if (stopRequested)
        return 130;
    return passed ? 0 : 1;
}
