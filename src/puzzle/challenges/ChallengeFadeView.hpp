#pragma once

#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
}

namespace corvane {

// The short fade that covers the switch into a challenge: the image fades in over 0.3 s, then the view ends
// its entity; the image then fades out over 0.3 s (after 0.05 s) and the object goes.
class ChallengeFadeView : public engine::Cloneable<ChallengeFadeView, StavoView> {
public:
    static constexpr const char* PrefabName = "ChallengeFadeScreen";
    static constexpr float FadeSeconds = 0.3f;

    ChallengeFadeView() = default;
    ChallengeFadeView(const ChallengeFadeView& other) : Cloneable(other), Image(other.Image) {}

    WidgetRef<engine::Image> Image;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    // How many fade overlays exist (from their creation to the end of their fade-out).
    static int LiveCount() { return _live; }
    static void BuildPrefab(engine::GameObject& root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int _live;
    bool _counted = false;
    tween::Tween _fade;
};

}  // namespace corvane
