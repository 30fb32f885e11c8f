#include "base/JsonLinesUsageReporter.h"

#include "base/IsoTime.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

JsonLinesUsageReporter::JsonLinesUsageReporter(std::filesystem::path logFile, ConsoleSink console,
                                               Clock clock)
    : logFile_(std::move(logFile)), console_(std::move(console)), clock_(std::move(clock)) {}

JsonLinesUsageReporter::~JsonLinesUsageReporter() {
    if (fd_ >= 0)
        ::close(fd_);
}

Value::Date JsonLinesUsageReporter::systemClock() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

bool JsonLinesUsageReporter::open() {
    if (fd_ >= 0)
        return true;
    std::error_code ignored;
    // Our own folder, so also tightened where an earlier version left it open to others.
    std::filesystem::create_directories(logFile_.parent_path(), ignored);
    ::chmod(logFile_.parent_path().c_str(), 0700);
    fd_ = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    return fd_ >= 0;
}

void JsonLinesUsageReporter::rotateBefore(std::size_t lineBytes) {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || info.st_size == 0 ||
        info.st_size + static_cast<off_t>(lineBytes) <= kMaxLogBytes)
        return;
    std::filesystem::path previous = logFile_;
    previous += ".1";
    // Something in the old log's place (a folder) would keep the log growing for ever: it goes,
    // and if even then the log cannot be rotated, logging stops.
    if (::rename(logFile_.c_str(), previous.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove_all(previous, ignored);
        if (::rename(logFile_.c_str(), previous.c_str()) != 0) {
            reportError(console_, "cannot rotate the usage event log " + logFile_.string() + ": " +
                                      std::strerror(errno) + "; no more events are logged");
            stopped_ = true;
        }
    }
    ::close(fd_);
    fd_ = -1;
}

void JsonLinesUsageReporter::logEvent(const std::string& name) {
    nlohmann::ordered_json entry = {{"time", formatIsoTimeUtc(clock_())}, {"event", name}};
    std::string line =
        entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    if (stopped_)
        return;
    // One write with O_APPEND keeps lines whole even if two processes log at once.
    if (open())
        rotateBefore(line.size());
    if (stopped_)
        return;
    if (open() && ::write(fd_, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
        failed_ = false;
        return;
    }
    if (!failed_)
        reportError(console_, "cannot write usage events to " + logFile_.string() + ": " +
                                  std::strerror(errno));
    failed_ = true;
}

} // namespace velmora
