#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct Mix_Chunk;

// A decoded sound, shared by every source that plays it. While the audio device is closed the
// clip keeps only its length (read from the file), so silent runs time sounds the same.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static std::span<const std::string_view> Extensions();
    // Null with `error` set when the file is missing or not a sound.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& file, std::string& error);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Seconds.
    float length() const { return length_; }
    // Null when the device is closed.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    AudioClip() = default;
    std::string name_;
    float length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
};
