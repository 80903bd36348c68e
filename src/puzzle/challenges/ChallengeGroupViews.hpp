#pragma once

#include <string>

#include "engine/Behaviour.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace corvane {

class Contexts;
class UiButtonBase;
class UiLabel;
class UiNotification;

// Whoever opens a group of challenges when its entry is clicked.
class IGroupButtonClickReceiver {
public:
    virtual ~IGroupButtonClickReceiver() = default;
    virtual void ClickGroup(int group) = 0;
};

// An entry of the grouped challenge screen standing for one group.
class IGroupView {
public:
    virtual ~IGroupView() = default;
    virtual void SetData(IGroupButtonClickReceiver* receiver, int group, const std::string& text, int percent,
                         int percentBase, bool notification) = 0;
};

// A group not started yet: its title only; a click does nothing.
class GroupLockedView : public engine::Cloneable<GroupLockedView, engine::Behaviour>, public IGroupView {
public:
    GroupLockedView() = default;
    GroupLockedView(const GroupLockedView& other) : Cloneable(other), Title(other.Title) {}

    WidgetRef<UiLabel> Title;

    void SetData(IGroupButtonClickReceiver* receiver, int group, const std::string& text, int percent, int percentBase,
                 bool notification) override;
    int group() const { return _group; }

private:
    IGroupButtonClickReceiver* _parent = nullptr;
    int _group = 0;
};

// A started (or done) group: its title, the completed share as a bar and a label, the dot while something in
// it can be played; a click opens it.
class GroupUnlockedView : public engine::Cloneable<GroupUnlockedView, engine::Behaviour>, public IGroupView {
public:
    GroupUnlockedView() = default;
    GroupUnlockedView(const GroupUnlockedView& other)
        : Cloneable(other),
          Title(other.Title),
          PercentText(other.PercentText),
          Bar(other.Bar),
          Notification(other.Notification) {}

    WidgetRef<UiLabel> Title;
    WidgetRef<UiLabel> PercentText;
    WidgetRef<engine::Image> Bar;
    WidgetRef<UiNotification> Notification;

    void SetData(IGroupButtonClickReceiver* receiver, int group, const std::string& text, int percent, int percentBase,
                 bool notification) override;
    void Click(UiButtonBase& button);
    int group() const { return _group; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IGroupButtonClickReceiver* _parent = nullptr;
    int _group = 0;
};

// The hard tab's lock: how many Normal challenges are completed of those the hard ones need.
class ChallengeProgressView : public engine::Cloneable<ChallengeProgressView, engine::Behaviour> {
public:
    ChallengeProgressView() = default;
    ChallengeProgressView(const ChallengeProgressView& other)
        : Cloneable(other),
          ChallengeProgress(other.ChallengeProgress),
          ProgressLabel(other.ProgressLabel),
          ProgressImage(other.ProgressImage) {}

    WidgetRef<engine::CanvasGroup> ChallengeProgress;
    WidgetRef<UiLabel> ProgressLabel;
    WidgetRef<engine::Image> ProgressImage;

    void Setup(Contexts& contexts);

private:
    Contexts* _contexts = nullptr;
};

// The placeholder after the first challenges of a new player: how many of them are done.
class FakeChallengeView : public engine::Cloneable<FakeChallengeView, engine::Behaviour> {
public:
    FakeChallengeView() = default;
    FakeChallengeView(const FakeChallengeView& other)
        : Cloneable(other),
          ProgressBar(other.ProgressBar),
          ProgressLabel(other.ProgressLabel),
          LockLabel(other.LockLabel) {}

    WidgetRef<engine::Image> ProgressBar;
    WidgetRef<UiLabel> ProgressLabel;
    WidgetRef<UiLabel> LockLabel;

    void SetProgress(int progress);
};

// The short hint shown over an element (for example why Unlock cannot be pressed).
class ChallengeTooltipView : public engine::Cloneable<ChallengeTooltipView, engine::Behaviour> {
public:
    ChallengeTooltipView() = default;
    ChallengeTooltipView(const ChallengeTooltipView& other) : Cloneable(other), Label(other.Label) {}

    WidgetRef<UiLabel> Label;

    void SetText(const std::string& text);
};

}  // namespace corvane
