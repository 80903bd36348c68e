/*
 * Gathers the parameters and the optional sum value of one app event behind a fluent interface,
 * with the name, blockers and sending shared through the base class.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/builders/EventBuilderBase.hpp"
#include "analytics/builders/IFacebookTrackingEventBuilder.hpp"

namespace corvane {

// A social SDK app event with any-valued parameters and an optional value to sum.
class FaceBookEventBuilder final : public EventBuilderBase<FaceBookEventBuilder, IFacebookTrackingEventBuilder> {
public:
    static void Initialize(std::vector<ITrackingEventBlocker*> blockers);
    static void StaticReload();

    using IFacebookTrackingEventBuilder::AddParameter;
    // The using line above keeps the interface's const char* overload visible, which the overloads
    // declared here would otherwise hide.
    IFacebookTrackingEventBuilder& AddParameter(std::string_view key, std::string_view value) override;
    IFacebookTrackingEventBuilder& AddParameter(std::string_view key,
                                                const sdk::FacebookAppEvents::Value& value) override;
    IFacebookTrackingEventBuilder& RemoveParameter(std::string_view key) override;
    IFacebookTrackingEventBuilder& SetValue(float value) override;

    // This and Value return references into the builder, so read them before Send, after which the
    // builder must not be used.
    const sdk::FacebookAppEvents::Parameters& Parameters() const { return _parameters; }
    const std::optional<float>& Value() const { return _value; }

    std::string ToString() const override;

protected:
    bool ValidateBuilder() override;
    void ResetBuilder() override;
    void TriggerTrackingSDK() override;

private:
    friend class EventBuilderBase<FaceBookEventBuilder, IFacebookTrackingEventBuilder>;
    // Private, so that builders are created through the befriended base.
    FaceBookEventBuilder() = default;

    sdk::FacebookAppEvents::Parameters _parameters;
    // Empty means that no value is set, which stays distinct from a value of 0.
    std::optional<float> _value;
};

}  // namespace corvane
