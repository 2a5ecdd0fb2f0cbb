#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// A running 64-bit hash of plain data, for telling whether the inputs of a cached result changed
// (not for security, nor for data with padding bytes of unknown value).
class Hash64 {
public:
    void Add(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; bytes >= 8; p += 8, bytes -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            Mix(w);
        }
        if (bytes) {
            uint64_t w = 0;
            std::memcpy(&w, p, bytes);
            Mix(w ^ (static_cast<uint64_t>(bytes) << 56));
        }
    }
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    template <class T>
    void Add(const std::vector<T>& values) {
        Add(static_cast<uint64_t>(values.size()));
        if (!values.empty()) Add(values.data(), values.size() * sizeof(T));
    }
    uint64_t value() const { return h_ ^ (h_ >> 29); }

private:
    void Mix(uint64_t w) {
        w *= 0x9E3779B97F4A7C15ull;
        w ^= w >> 32;
        h_ = (h_ ^ w) * 0xD6E8FEB86659FD93ull;
        h_ ^= h_ >> 32;
    }
    uint64_t h_ = 0x6A09E667F3BCC908ull;
};
