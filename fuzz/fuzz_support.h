#pragma once
// What the fuzz targets share: a scratch data folder and a check that stops with a finding.

#include <platform/json_store.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane_fuzz {

// A store on a scratch folder of its own (in memory where /dev/shm exists), removed at exit.
const platform::JsonStore& scratchStore();

// Writes the fuzzer's bytes as `fileName` in the scratch folder.
void writeInput(std::string_view fileName, const std::uint8_t* data, std::size_t size);

// A broken property: prints it and aborts, which libFuzzer records as a finding.
void require(bool holds, const std::string& property);

}  // namespace quorvane_fuzz
