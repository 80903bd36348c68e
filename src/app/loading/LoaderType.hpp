#pragma once

namespace corvane {

// A classification of a loader; it changes neither its ordering nor its running.
enum class LoaderType {
    Simple = 0,
    Async = 1,
    AsyncAddressables = 2,
    UI = 3,
};

}  // namespace corvane
