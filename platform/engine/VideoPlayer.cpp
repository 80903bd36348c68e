/*
 * Advances playback by frame time; playing_ is cleared before loopPointReached is raised, so a
 * listener can call Play to start again.
 */
#include "engine/VideoPlayer.hpp"

#include "engine/Time.hpp"

namespace engine {

void VideoPlayer::Play() {
    playing_ = true;
    time_ = 0.0f;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    if (time_ < clip.Duration) return;
    playing_ = false;
    loopPointReached.Raise(*this);
}

}  // namespace engine
