// Runs a fuzz target over every file of the folders (or the files) named on the command line,
// as libFuzzer would run one input, so the seed corpus is a regular test in builds without
// libFuzzer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runOne(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                runOne(entry.path());
                ++inputs;
            }
        } else {
            runOne(path);
            ++inputs;
        }
    }
    std::printf("%d inputs run\n", inputs);
    // An empty corpus would test nothing: say so by failing.
    return inputs > 0 ? 0 : 1;
}
