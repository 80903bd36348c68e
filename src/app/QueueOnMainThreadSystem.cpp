/*
 * Stores the dispatcher pointer in the App context on Initialize and takes it out on TearDown,
 * without deleting the dispatcher.
 */
#include "app/QueueOnMainThreadSystem.hpp"

#include "app/MainThreadDispatcher.hpp"
#include "model/Contexts.hpp"

namespace corvane {

QueueOnMainThreadSystem::QueueOnMainThreadSystem(Contexts& contexts, MainThreadDispatcher* dispatcher)
    : contexts_(contexts), dispatcher_(dispatcher) {}

void QueueOnMainThreadSystem::Initialize() { contexts_.app->SetMainThreadDispatcher(dispatcher_); }

void QueueOnMainThreadSystem::TearDown() {
    // The check lets TearDown run twice or without Initialize.
    if (contexts_.app->hasMainThreadDispatcher()) contexts_.app->RemoveMainThreadDispatcher();
}

}  // namespace corvane
