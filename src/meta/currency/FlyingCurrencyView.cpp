/*
 * Turns flying-particle requests into tweened flights of pooled images. A request looks up its
 * target, and SpawnParticles fills a Flight and starts one tween that drives all its particles
 * through UpdateFlight. EndFlight returns the particles to the pool and keeps the Flight for
 * reuse. Awake has to run before the first request, since it creates the pool.
 */
#include "meta/currency/FlyingCurrencyView.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/ICurrencyConfig.hpp"
#include "services/geometry/Bezier.hpp"
#include "services/random/RandomService.hpp"
#include "tween/Tweens.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

namespace {

constexpr const char* ParticleTemplateName = "FlyingParticle";

const ICurrencyConfig* Config(const Contexts* contexts) {
    if (contexts == nullptr || !contexts->config->hasCurrencyConfig()) return nullptr;
    return contexts->config->currency();
}

// Without a random service the minimum is used, so all particles of a flight get offset 0 and
// leave together.
float Draw(float min, float max) { return RandomService::View != nullptr ? RandomService::View->Float(min, max) : min; }

}  // namespace

FlyingCurrencyView::~FlyingCurrencyView() { KillFlights(); }

void FlyingCurrencyView::Awake() {
    engine::Transform* parent = &gameObject().transform();
    const engine::GameObject* owner = &gameObject();
    // The pool makes particles on demand by cloning the template, or builds a plain image when
    // there is none. Its second function shows an object when it is taken and hides it when it is
    // returned, which also wakes clones of the inactive template.
    _pool = std::make_unique<ResetableObjectPool<engine::GameObject*>>(
        [this, parent, owner]() -> engine::GameObject* {
            engine::Image* image = _particleTemplate.Get(*owner);
            engine::GameObject* made =
                image != nullptr ? engine::GameObject::Instantiate(image->gameObject(), parent)
                                 : engine::GameObject::CreateWith<engine::RectTransform>(ParticleTemplateName);
            if (image == nullptr) {
                made->transform().SetParent(parent, false);
                made->AddComponent<engine::Image>().raycastTarget = false;
            }
            return made;
        },
        [](engine::GameObject*& object, bool taken) { object->SetActive(taken); });
}

void FlyingCurrencyView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    // Linking again must not add a second listener, or each request would start two flights.
    if (!_listening) {
        entity.AddAnyStartFlyingParticlesListener(this);
        _listening = true;
    }
}

void FlyingCurrencyView::OnDestroyed(GameEntity& entity) {
    if (_listening) {
        entity.RemoveAnyStartFlyingParticlesListener(this, true);
        _listening = false;
    }
    StavoView::OnDestroyed(entity);
    KillFlights();
}

void FlyingCurrencyView::OnAnyStartFlyingParticles(GameEntity&, const FlyingParticleType& type,
                                                   const engine::Vector2& screenPosition, int32_t amount) {
    // Moves the layer behind its siblings in order, so that the particles are drawn over them.
    gameObject().transform().SetAsLastSibling();
    PositionFunction target = GetTargetPosition(type);
    if (!target) return;
    SpawnParticles(type, screenPosition, target, amount);
}

// Walks all targets of the type and keeps the last one. The result is an empty function when there
// is none, and the request is then dropped.
FlyingCurrencyView::PositionFunction FlyingCurrencyView::GetTargetPosition(const FlyingParticleType& type) const {
    const Contexts* contexts = _contexts != nullptr ? _contexts : &Contexts::sharedInstance();
    const auto& targets = contexts->game->GetEntitiesWithTargetFlyingParticles(type);
    GameEntity* last = nullptr;
    for (GameEntity* entity : targets) last = entity;
    if (last == nullptr) return nullptr;
    return last->targetFlyingParticles().ScreenPosition;
}

// An amount of 0 or less still starts a flight, which runs its time without particles.
void FlyingCurrencyView::SpawnParticles(const FlyingParticleType& type, engine::Vector2 startPos,
                                        const PositionFunction& getEndPos, int32_t amount) {
    const ICurrencyConfig* config = Config(_contexts != nullptr ? _contexts : &Contexts::sharedInstance());
    const float curve = config != nullptr ? config->FlyingMoneyCurveDistance() : 0.0f;
    const float delay = config != nullptr ? config->FlyingMoneyDelay() : 0.0f;
    const float duration = config != nullptr ? config->FlyingMoneyDuration() : 0.0f;

    std::unique_ptr<Flight> flight;
    if (!_spare.empty()) {
        flight = std::move(_spare.back());
        _spare.pop_back();
    } else {
        flight = std::make_unique<Flight>();
    }
    flight->start = startPos;
    // Asked once per flight, so particles keep heading for this point even if the target moves.
    flight->end = getEndPos();
    flight->particles.clear();

    const std::shared_ptr<engine::Sprite>& sprite = SpriteOf(type);
    // Control points are drawn from a square around the start whose half side grows with the
    // distance: 500 pixels at a curve setting of 0.3 give 150 each way.
    const float spread = engine::Vector2::Distance(flight->start, flight->end) * curve;
    for (int32_t i = 0; i < amount; ++i) {
        Particle particle;
        particle.object = _pool->Get();
        if (auto* image = particle.object->GetComponent<engine::Image>()) {
            // The pool is shared by all types, so a reused particle may still carry another type's
            // sprite.
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
        particle.object->transform().SetPosition({startPos.x, startPos.y, 0.0f});
        particle.control = RandomService::View != nullptr
                               ? RandomService::View->Vector2({startPos.x - spread, startPos.y - spread},
                                                              {startPos.x + spread, startPos.y + spread})
                               : startPos;
        // The first particle has no offset, so something leaves as soon as the flight starts.
        particle.offset = i == 0 ? 0.0f : Draw(0.0f, delay);
        flight->particles.push_back(particle);
    }

    // The callbacks keep this raw pointer. It stays valid because only the unique_ptr moves
    // between _flights and _spare, never the Flight itself.
    Flight* flying = flight.get();
    // The value runs to delay + 1 so that the latest particle can finish too. With a delay of 0.3,
    // a particle with offset 0.2 travels while the value goes from 0.2 to 1.2, and one with offset
    // 0.3 arrives at 1.3.
    flight->tween = tween::Tweens::Virtual(0.0f, delay + 1.0f, duration,
                                           [this, flying](float value) { UpdateFlight(*flying, value); });
    flight->tween.OnComplete([this, flying] { EndFlight(flying); });
    _flights.push_back(std::move(flight));
}

// The reference points into _sprites and may dangle once another type is added, so use it before
// the next call.
const std::shared_ptr<engine::Sprite>& FlyingCurrencyView::SpriteOf(const FlyingParticleType& type) {
    for (const auto& [known, sprite] : _sprites)
        if (known == type) return sprite;
    _sprites.emplace_back(type, engine::Resources::Load<engine::Sprite>("FlyingParticle" + type.ToString()));
    return _sprites.back().second;
}

void FlyingCurrencyView::UpdateFlight(Flight& flight, float value) const {
    for (const Particle& particle : flight.particles) {
        // Below 0 the particle has not left yet, above 1 it has arrived. At value 0.1 and offset
        // 0.2, t is -0.1: it is held at the start and hidden.
        const float t = value - particle.offset;
        const engine::Vector2 point =
            Bezier::GetPoint(flight.start, particle.control, particle.control, flight.end, std::clamp(t, 0.0f, 1.0f));
        particle.object->transform().SetPosition({point.x, point.y, 0.0f});
        particle.object->SetActive(t > 0.0f && t < 1.0f);
    }
}

void FlyingCurrencyView::EndFlight(Flight* flight) {
    const auto it = std::find_if(_flights.begin(), _flights.end(),
                                 [flight](const std::unique_ptr<Flight>& held) { return held.get() == flight; });
    // A flight that is no longer running is ignored, so its particles cannot be pooled twice.
    if (it == _flights.end()) return;
    for (Particle& particle : flight->particles) _pool->Push(particle.object);
    flight->particles.clear();
    // Taken out before the erase, which would otherwise destroy the Flight while its own tween is
    // completing.
    std::unique_ptr<Flight> ended = std::move(*it);
    _flights.erase(it);
    _spare.push_back(std::move(ended));
}

// Stops the tweens because their callbacks use this view. A second call finds _flights empty and
// does nothing.
void FlyingCurrencyView::KillFlights() {
    // Particles of killed flights stay where they are (and go with the layer); they are not pooled again.
    for (const std::unique_ptr<Flight>& flight : _flights) {
        flight->tween.Kill();
        flight->particles.clear();
    }
    for (std::unique_ptr<Flight>& flight : _flights) _spare.push_back(std::move(flight));
    _flights.clear();
}

void FlyingCurrencyView::BuildPrefab(engine::GameObject& root) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        // Anchors at opposite corners with no extra size make the layer fill its parent.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    auto& view = root.AddComponent<FlyingCurrencyView>();
    engine::GameObject& particle = MenuPrefabs::UiChild(root, ParticleTemplateName, {48.0f, 48.0f});
    auto& image = particle.AddComponent<engine::Image>();
    image.raycastTarget = false;
    // The template only serves for cloning and must not show up itself.
    particle.SetActive(false);
    view._particleTemplate = &image;
}

}  // namespace corvane
