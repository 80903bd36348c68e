#pragma once

namespace engine {

enum class AsyncOperationStatus {
    None = 0,  // still running
    Succeeded = 1,
    Failed = 2,
};

}  // namespace engine
