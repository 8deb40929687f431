#pragma once
// The line of the fuzzed exchange: what the printer "sends" comes from the fuzzer's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

struct MemoryLine {
    // Raw: the bytes reach the driver as they are (the exchange itself is fuzzed). Framed: each
    // request is answered by a sound frame carrying its own SEQ and CMD, whose data and status
    // bytes are the next chunk of the input (the operations' reply parsers are fuzzed).
    bool framed = false;
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    std::string pending;  // bytes waiting to be read
    std::string request;  // the request being written
};

// The line every ComPort of the fuzz build uses.
MemoryLine& TheLine();
