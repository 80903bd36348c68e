#pragma once

#include <string>

#include "engine/Behaviour.hpp"
#include "events/Event.hpp"

namespace engine {

// A video clip as the stand-in player knows it: a name, the poster shown while it plays and its length.
struct VideoClip {
    std::string Name;
    std::string Poster;
    float Duration = 0.0f;
};

// Stand-in of the engine's video player: it plays a clip for its duration (unscaled time, while its object
// is active) and raises loopPointReached at the end of the clip. Nothing is decoded or drawn.
class VideoPlayer : public Cloneable<VideoPlayer, Behaviour> {
public:
    VideoClip clip;

    VideoPlayer() = default;
    // A copy plays nothing yet and has no listeners of its own.
    VideoPlayer(const VideoPlayer& other) : Cloneable<VideoPlayer, Behaviour>(other), clip(other.clip) {}
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    events::Event<VideoPlayer&> loopPointReached;

protected:
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
