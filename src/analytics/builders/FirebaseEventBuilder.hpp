#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/builders/EventBuilderBase.hpp"
#include "analytics/builders/IFirebaseTrackingEventBuilder.hpp"
#include "sdk/analytics/Parameter.hpp"

namespace corvane {

class IFirebaseAnalyticsProxy;

// A Firebase Analytics event. Every builder taken carries "event_index" first: a count of the builders taken
// in this run, sent or not, kept apart from the tracking hub's own index. Parameters keep their insertion
// order; adding an existing name replaces its value in place. A generic builder ignores the given names and
// numbers its values "arg0", "arg1", ...
class FirebaseEventBuilder final : public EventBuilderBase<FirebaseEventBuilder, IFirebaseTrackingEventBuilder> {
public:
    static constexpr std::string_view VersionParameterName = "version";
    static constexpr std::string_view KeyParameterName = "key";
    static constexpr std::string_view StepParameterName = "step";
    static constexpr std::string_view EventIndexParameterName = "event_index";

    static void Initialize(std::shared_ptr<IFirebaseAnalyticsProxy> proxy,
                           std::vector<ITrackingEventBlocker*> blockers);
    static void StaticReload();
    // The index the next builder taken gets (never reset within a run).
    static int32_t EventIndex();

    using IFirebaseTrackingEventBuilder::AddParameter;
    IFirebaseTrackingEventBuilder& AddParameter(std::string_view name, std::string_view value) override;
    IFirebaseTrackingEventBuilder& AddParameter(std::string_view name, int64_t value) override;
    IFirebaseTrackingEventBuilder& AddParameter(std::string_view name, double value) override;
    IFirebaseTrackingEventBuilder& RemoveParameter(std::string_view name) override;
    IFirebaseTrackingEventBuilder& AddGeneric(std::string_view value) override;
    IFirebaseTrackingEventBuilder& AddGeneric(int64_t value) override;
    IFirebaseTrackingEventBuilder& AddGeneric(double value) override;
    IFirebaseTrackingEventBuilder& SetVersion(int32_t version) override;
    IFirebaseTrackingEventBuilder& SetIsGeneric(bool isGeneric) override;
    IFirebaseTrackingEventBuilder& SetKey(std::string_view key) override;
    IFirebaseTrackingEventBuilder& SetStep(std::string_view step) override;

    const std::vector<sdk::Parameter>& Parameters() const { return _parameters; }
    bool IsGeneric() const { return _isGeneric; }

    std::string ToString() const override;

protected:
    void InitializeBuilder() override;
    bool ValidateBuilder() override;
    void ResetBuilder() override;
    void TriggerTrackingSDK() override;

private:
    friend class EventBuilderBase<FirebaseEventBuilder, IFirebaseTrackingEventBuilder>;
    FirebaseEventBuilder() = default;

    template <class V>
    void Store(std::string_view name, V value);
    std::string GenericName();
    bool Has(std::string_view name) const;

    std::vector<sdk::Parameter> _parameters;
    // Parameters of earlier events, kept so that their memory serves the next ones.
    std::vector<sdk::Parameter> _spare;
    int32_t _genericIndex = 0;
    bool _isGeneric = false;
};

}  // namespace corvane
