#pragma once

#include <string>

namespace velmora {

// A failed request as the HTTP layer reports it: where the failure comes from (the domain),
// a code within that domain and a sentence for the developer console.
struct NetworkError {
    std::string domain;
    int code = 0;
    std::string description;

    bool operator==(const NetworkError&) const = default;
};

// The failures the layer raises itself; transport and JSON errors keep their own domains.
inline constexpr const char* kInvalidUrlDomain = "InvalidURL";
inline constexpr int kInvalidUrlCode = -1;
inline constexpr const char* kNoDataDomain = "NoData";
inline constexpr int kNoDataCode = -2;
inline constexpr const char* kInvalidFormatDomain = "InvalidFormat";
inline constexpr int kInvalidFormatCode = -3;
// Transport failures carry the libcurl result code.
inline constexpr const char* kTransportDomain = "curl";
inline constexpr const char* kJsonDomain = "JSON";

} // namespace velmora
