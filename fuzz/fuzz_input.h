#pragma once

// Reads a fuzzer's bytes as the inputs of a test: numbers, texts and choices, each taking what
// it needs from the front and giving zeros once the bytes are used up.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace corvane {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return at_ >= size_; }

    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // A choice from low to high.
    int Pick(int low, int high) { return low + Byte() % (high - low + 1); }

    // A finite single from four bytes; a pattern that is not finite gives a plain value instead.
    float Single() {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = bits << 8 | Byte();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (f != f || f - f != 0) return static_cast<float>(bits % 1000);
        return f;
    }

    // A value an engineer could type (mostly small) or any single.
    float Value() { return Byte() % 4 == 0 ? Single() : static_cast<float>(Pick(0, 250)) / 2; }

    // A text of up to `longest` bytes, as a user could type it into a box.
    std::string Text(size_t longest = 24) {
        const size_t n = std::min<size_t>(Byte() % (longest + 1), size_ - std::min(at_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A fault the fuzzer must report: the input that led here is kept as a crash.
[[noreturn]] inline void FuzzFault(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace corvane
