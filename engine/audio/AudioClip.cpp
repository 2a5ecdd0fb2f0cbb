#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/audio/AudioDevice.h"

namespace {

// Seconds of `bytes` of audio in the given format.
float Seconds(Uint32 bytes, int frequency, Uint16 format, int channels) {
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return frameBytes > 0 && frequency > 0 ? static_cast<float>(bytes) / frameBytes / frequency : 0.0f;
}

}  // namespace

AudioClip::~AudioClip() {
    // Mix_FreeChunk first halts every channel still playing this chunk.
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::span<const std::string_view> AudioClip::Extensions() {
    static constexpr std::string_view kExtensions[] = {".wav", ".ogg"};
    return kExtensions;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string& error) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::filesystem::path(file).stem().string();
    if (AudioDevice::IsOpen()) {
        // The file is closed here whatever happens: SDL_mixer leaks it when the bytes are not a
        // sound it knows.
        SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
        if (!in) {
            error = SDL_GetError();
            return nullptr;
        }
        clip->chunk_ = Mix_LoadWAV_RW(in, 0);
        SDL_RWclose(in);
        if (!clip->chunk_) {
            error = Mix_GetError();
            return nullptr;
        }
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        clip->length_ = Seconds(clip->chunk_->alen, frequency, format, channels);
        return clip;
    }
    // Silent: check the file is a sound and keep its length. Only WAV can be measured without a
    // device; other kinds are taken on trust as long as the file is there.
    if (std::filesystem::path(file).extension() != ".wav") {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            error = "no such file " + file;
            return nullptr;
        }
        return clip;
    }
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
        error = SDL_GetError();
        return nullptr;
    }
    clip->length_ = Seconds(bytes, spec.freq, spec.format, spec.channels);
    SDL_FreeWAV(data);
    return clip;
}
