#include "puzzle/stars/StarsFeature.hpp"

#include <memory>

#include "puzzle/stars/StarRequirementsSystem.hpp"
#include "puzzle/stars/StarsSystem.hpp"

namespace corvane {

StarsFeature::StarsFeature(Contexts& contexts) {
    Add(std::make_shared<StarRequirementsSystem>(contexts));
    Add(std::make_shared<StarsSystem>(contexts));
}

}  // namespace corvane
