#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "events/game/IAnyStartFlyingParticlesListener.hpp"
#include "services/ResettablePool.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace corvane {

// The game's flying-particle layer over the board: every flying-particle request starts one flight of pooled
// particle images from the request's screen position to where the last registered target of its type is at
// that moment. Each particle leaves after its own offset, follows a curve through its own control point and
// shows only while on the way.
class FlyingCurrencyView : public engine::Cloneable<FlyingCurrencyView, StavoView>,
                           public IAnyStartFlyingParticlesListener {
public:
    using PositionFunction = std::function<engine::Vector2()>;

    // One particle of a flight.
    struct Particle {
        engine::GameObject* object = nullptr;
        engine::Vector2 control{};
        float offset = 0.0f;
    };
    // One request's flight; its particles return to the pool when its tween completes.
    struct Flight {
        engine::Vector2 start{};
        engine::Vector2 end{};
        std::vector<Particle> particles;
        tween::Tween tween;
    };

    FlyingCurrencyView() = default;
    FlyingCurrencyView(const FlyingCurrencyView& other)
        : Cloneable(other), _particleTemplate(other._particleTemplate) {}
    ~FlyingCurrencyView() override;

    // The template of one flying particle (an inactive image below the view).
    WidgetRef<engine::Image> _particleTemplate;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnyStartFlyingParticles(GameEntity& entity, const FlyingParticleType& type,
                                   const engine::Vector2& screenPosition, int32_t amount) override;
    PositionFunction GetTargetPosition(const FlyingParticleType& type) const;
    void SpawnParticles(const FlyingParticleType& type, engine::Vector2 startPos, const PositionFunction& getEndPos,
                        int32_t amount);

    // The flights still running, oldest first.
    const std::vector<std::unique_ptr<Flight>>& Flights() const { return _flights; }

    // The layer's asset: a full-screen view with the particle template.
    static void BuildPrefab(engine::GameObject& root);

protected:
    void Awake() override;

private:
    // The particle sprite of the type ("FlyingParticle" and the type's name), looked up once per type: a new
    // flight then allocates nothing beyond its bookkeeping.
    const std::shared_ptr<engine::Sprite>& SpriteOf(const FlyingParticleType& type);
    void UpdateFlight(Flight& flight, float value) const;
    void EndFlight(Flight* flight);
    void KillFlights();

    std::unique_ptr<ResetableObjectPool<engine::GameObject*>> _pool;
    std::vector<std::unique_ptr<Flight>> _flights;
    // Flights that ended, kept for reuse so that a new flight allocates only when more are in the air at once.
    std::vector<std::unique_ptr<Flight>> _spare;
    std::vector<std::pair<FlyingParticleType, std::shared_ptr<engine::Sprite>>> _sprites;
    bool _listening = false;
};

}  // namespace corvane
