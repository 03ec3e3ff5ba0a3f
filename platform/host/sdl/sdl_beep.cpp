// The warning beep: a short tone on the default sound device, opened at the first beep. Without a sound
// device the program stays silent, also on the terminal.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "platform/host/sdl/sdl_driver.h"

namespace platform::host {

namespace {

constexpr int kRate = 22050;
constexpr double kPitch = 880.0;
constexpr double kSeconds = 0.12;
// Fading in and out over a few milliseconds keeps the tone from clicking.
constexpr double kFadeSeconds = 0.005;

std::vector<float> tone() {
    auto count = static_cast<size_t>(kRate * kSeconds);
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double fade = std::min({1.0, t / kFadeSeconds, (kSeconds - t) / kFadeSeconds});
        samples[i] = static_cast<float>(0.25 * fade * std::sin(2 * std::numbers::pi * kPitch * t));
    }
    return samples;
}

// Sound goes through the desktop's sound server, else straight to the sound devices when the machine has
// any: ALSA, asked about a machine without a sound card, prints its complaints on the terminal. A backend
// the user named is taken as it is.
bool initialiseAudio() {
    if (const char* named = SDL_GetHint(SDL_HINT_AUDIODRIVER); named && *named)
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    std::vector<const char*> backends{"pipewire", "pulseaudio"};
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) backends.push_back("alsa");
    for (const char* backend : backends) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, backend);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    }
    return false;
}

} // namespace

void SdlDriver::beep() {
    if (!beeper_ && !beeperFailed_) {
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        if (initialiseAudio()) beeper_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        beeperFailed_ = beeper_ == 0;
        if (beeper_) SDL_PauseAudioDevice(beeper_, 0);
    }
    if (!beeper_) return;
    // Beeps that come faster than they sound do not pile up.
    if (SDL_GetQueuedAudioSize(beeper_) > 0) return;
    static const std::vector<float> samples = tone();
    SDL_QueueAudio(beeper_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
}

} // namespace platform::host
