#include "services/standins/ChallengesService.hpp"

namespace corvane {

PlayerChallengeSave ChallengesService::GetChallengeSave(Contexts& /*contexts*/, int32_t /*level*/) { return {}; }

}  // namespace corvane
