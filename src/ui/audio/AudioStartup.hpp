#pragma once

#include "async/Task.hpp"

namespace corvane {

class AudioService;
class Contexts;

// The start-up step of the audio: installs the source builders, creates the audio service, awaits its
// sources and hands the service to the framework singleton (which de-initialises it at shutdown). When a
// source cannot be made the task faults and the step never finishes.
class AudioStartup {
public:
    static async::Task<void> InitAudio(Contexts& contexts);

    // The service created by InitAudio (null before, and after the static reset).
    static AudioService* Service();
    static void StaticReload();
};

}  // namespace corvane
