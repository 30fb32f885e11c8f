/*
 * Loads fixture files into memory and answers HTTP requests from them. load fills three maps keyed
 * by file stem, reads the default configuration and registers the routes last, so it has to
 * succeed before serving starts. A later loadConfiguration or setConfiguration replaces that
 * default. The handlers read the maps without a lock because nothing here changes them after load;
 * only the configuration may change while serving, and its mutex guards it.
 */
#include "cli/VelmoraSandboxServer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

namespace velmora {

namespace {

// Key of the fallback entry: the stem of a fixture named "_unknown.json" or "_unknown.txt".
constexpr const char* kUnknownGstin = "_unknown";

bool readFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    // An empty file inserts nothing and still counts as read, with empty text. readAnswer then
    // refuses it as JSON but serves it as a .txt body.
    content << in.rdbuf();
    text = content.str();
    return true;
}

std::optional<SandboxAnswer> readAnswer(const std::filesystem::path& file, std::string& error) {
    SandboxAnswer answer;
    if (!readFile(file, answer.body)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // This comes before the JSON check so that a failing upstream's body may be any text. Every
    // other extension must hold JSON, which matters for a configuration file, whose name is not
    // filtered as folder entries are.
    if (file.extension() == ".txt") {
        answer.status = 502;
        answer.contentType = "text/plain";
        return answer;
    }
    if (!nlohmann::json::accept(answer.body)) {
        error = file.string() + " is not JSON";
        return std::nullopt;
    }
    answer.contentType = "application/json";
    return answer;
}

bool readFolder(const std::filesystem::path& folder, std::map<std::string, SandboxAnswer>& out,
                std::string& error) {
    std::error_code code;
    std::filesystem::directory_iterator entries(folder, code);
    if (code) {
        error = "cannot read the folder " + folder.string();
        return false;
    }
    for (const auto& entry : entries) {
        auto extension = entry.path().extension();
        // Other files and subfolders are passed over without an error, so notes may sit beside the
        // fixtures. The extension is compared case-sensitively.
        if (!entry.is_regular_file() || (extension != ".json" && extension != ".txt"))
            continue;
        auto answer = readAnswer(entry.path(), error);
        if (!answer)
            return false;
        // The stem drops the extension, so a .json and a .txt fixture for the same GSTIN share a
        // key and the one read later replaces the other. Directory order is unspecified, so keep
        // one file per GSTIN.
        out[entry.path().stem().string()] = std::move(*answer);
    }
    return true;
}

void serve(httplib::Response& response, const SandboxAnswer* answer) {
    if (!answer) {
        response.status = 404;
        return;
    }
    response.status = answer->status;
    response.set_content(answer->body, answer->contentType.c_str());
}

} // namespace

bool SandboxServer::load(const std::filesystem::path& fixturesDir, std::string& error) {
    if (!readFolder(fixturesDir / "searchGstin", lookups_, error) ||
        !readFolder(fixturesDir / "searchFiling", filings_, error) ||
        !readFolder(fixturesDir / "gstin-overview", overviews_, error))
        return false;
    // ads.json is required even when another configuration follows, because load fails without it.
    if (!loadConfiguration(fixturesDir / "ads.json", error))
        return false;
    route();
    return true;
}

bool SandboxServer::loadConfiguration(const std::filesystem::path& file, std::string& error) {
    auto answer = readAnswer(file, error);
    if (!answer)
        return false;
    setConfiguration(std::move(*answer));
    return true;
}

void SandboxServer::setConfiguration(SandboxAnswer answer) {
    std::lock_guard lock(configurationMutex_);
    configuration_ = std::move(answer);
}

const SandboxAnswer* SandboxServer::find(const Answers& answers, const std::string& gstin) {
    // The GSTIN only ever selects an entry loaded at start-up; it never becomes a path.
    auto it = answers.find(gstin);
    // A request without a GSTIN arrives as an empty string and normally ends here too. With no
    // "_unknown" fixture the result is null, which serve turns into a 404. The pointer refers into
    // the map, so it holds only while the map is unchanged.
    if (it == answers.end())
        it = answers.find(kUnknownGstin);
    return it == answers.end() ? nullptr : &it->second;
}

// The handlers capture this, so the SandboxServer must outlive serving. Members are destroyed in
// reverse order, and http_ is declared last, so it stops before the maps and the mutex go away.
void SandboxServer::route() {
    auto& server = http_.server();
    server.Get("/wisdom/rest/searchGstin",
               [this](const httplib::Request& request, httplib::Response& response) {
                   serve(response, find(lookups_, request.get_param_value("gstin")));
               });
    server.Get("/wisdom/rest/searchFiling",
               [this](const httplib::Request& request, httplib::Response& response) {
                   serve(response, find(filings_, request.get_param_value("gstin")));
               });
    // The group takes whatever follows the last fixed slash, so a path ending in "gstin-overview/"
    // looks up the empty string.
    server.Get(R"(/apps/gst-verification/gstin-overview/(.*))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   serve(response, find(overviews_, request.matches[1].str()));
               });
    server.Get("/velmora/ads.json", [this](const httplib::Request&, httplib::Response& response) {
        // The lock is held until serve has copied the body into the response; otherwise
        // setConfiguration could replace the text during the copy.
        std::lock_guard lock(configurationMutex_);
        serve(response, configuration_ ? &*configuration_ : nullptr);
    });
}

void SandboxServer::setRequestLog(std::function<void(const std::string&)> log) {
    http_.server().set_logger(
        [log = std::move(log)](const httplib::Request& request, const httplib::Response& response) {
            // Gives lines such as "GET /velmora/ads.json -> 200". The callback runs on the
            // server's threads, not on the one that set it.
            log(request.method + " " + request.target + " -> " + std::to_string(response.status));
        });
}

std::optional<SandboxOptions> parseSandboxArguments(const std::vector<std::string>& arguments,
                                                    std::filesystem::path defaultFixtures,
                                                    std::string& error) {
    SandboxOptions options;
    options.fixturesDir = std::move(defaultFixtures);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const bool known = name == "--port" || name == "--fixtures" || name == "--config";
        // Each option takes the argument after it, so a known name in last place has no value:
        // "--port 9000 --config" reads 9000 and then fails with "--config needs a value". When an
        // option is repeated, the last value wins.
        if (!known || i + 1 == arguments.size()) {
            error = known ? name + " needs a value" : "unknown argument " + name;
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (name == "--fixtures") {
            options.fixturesDir = value;
            continue;
        }
        if (name == "--config") {
            options.configurationFile = value;
            continue;
        }
        int port = -1;
        auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), port);
        // from_chars stops at the first character that does not fit, so the end has to be checked
        // too: "80x" parses as 80 but leaves "x" and is refused. An empty value or one too large
        // for int sets the error code.
        if (code != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
            error = "--port needs a number from 0 to 65535";
            return std::nullopt;
        }
        options.port = port;
    }
    return options;
}

} // namespace velmora
