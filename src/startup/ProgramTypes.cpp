#include "app/features/FeatureService.hpp"
#include "puzzle/Qor.hpp"
#include "startup/LocalBackendFeature.hpp"

namespace corvane {

// The feature and game types of the program, in a fixed order. A new feature or game module is listed here
// once; the order of features is the order in which their loaders and systems are contributed.
const std::vector<ProgramType>& ProgramTypes() {
    static const std::vector<ProgramType> types{
        ProgramType::Of<LocalBackendFeature>(),
        ProgramType::Of<Qor::Qor>(),
    };
    return types;
}

}  // namespace corvane
