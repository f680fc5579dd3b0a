/*
 * Gives the fuzz targets a folder for each process, a store on it, a way to put raw input there
 * and a check that aborts.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvane_fuzz {
namespace {

namespace fs = std::filesystem;

fs::path scratchRoot() {
    std::error_code error;
    const fs::path shm = "/dev/shm";
    return fs::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path();
}

struct ScratchFolder {
    // The process id keeps fuzzers running side by side out of each other's files.
    fs::path path = scratchRoot() / ("quorvane-fuzz-" + std::to_string(::getpid()));
    ScratchFolder() { fs::create_directories(path); }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

}  // namespace

const platform::JsonStore& scratchStore() {
    // The folder comes before the store, so it exists when the store opens and outlives it at
    // exit.
    static const ScratchFolder folder;
    static const platform::JsonStore store(folder.path);
    return store;
}

void writeInput(std::string_view fileName, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(scratchStore().pathOf(fileName), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void require(bool holds, const std::string& property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property.c_str());
    // An abort runs no static destructors, so the scratch folder stays after a finding.
    std::abort();
}

}  // namespace quorvane_fuzz
