#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "ecs/ObjectPool.hpp"

namespace engine {
class AudioSource;
}

namespace corvane {

// The pool of extra audio sources that pooled sound requests borrow. Idle sources belong to the pool (their
// objects deactivated); a lent one belongs to the entity that marks it until it has stopped playing.
//
// A source counts as playing while its main clip plays and while the last one-shot played on it has not
// ended: the engine's source does not count one-shots, and a borrowed source is mostly used for exactly one.
// The pool keeps that end time for the sources it has lent.
class AudioSourcePool final : public ecs::ObjectPool<engine::AudioSource*> {
public:
    explicit AudioSourcePool(Factory factory) : ecs::ObjectPool<engine::AudioSource*>(std::move(factory)) {
        _lent.reserve(16);
    }

    engine::AudioSource* Get() override;
    void Push(engine::AudioSource* source) override;

    // A one-shot on `source` lasts until `endTime` on the audio clock (ignored for sources not lent).
    void NoteOneShot(const engine::AudioSource* source, double endTime);
    // Whether the source still plays at `now` on the audio clock.
    bool IsPlaying(const engine::AudioSource& source, double now) const;
    // Sources handed out and not yet pushed back.
    std::size_t LentCount() const { return _lent.size(); }

private:
    struct Lent {
        const engine::AudioSource* source;
        double oneShotEnd;
    };
    std::vector<Lent> _lent;
};

}  // namespace corvane
