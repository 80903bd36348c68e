/*
 * Holds no state of its own: each call goes straight to the engine, so a time scale set through
 * one object shows in the others too.
 */
#include "services/time/StavoTimeProvider.hpp"

#include "engine/Time.hpp"

namespace corvane {

engine::DateTime StavoTimeProvider::Now() const { return engine::DateTime::Now(); }
engine::DateTime StavoTimeProvider::UtcNow() const { return engine::DateTime::UtcNow(); }
float StavoTimeProvider::DeltaTime() const { return engine::Time::deltaTime(); }
float StavoTimeProvider::TimeScale() const { return engine::Time::timeScale(); }
void StavoTimeProvider::SetTimeScale(float value) { engine::Time::SetTimeScale(value); }

}  // namespace corvane
