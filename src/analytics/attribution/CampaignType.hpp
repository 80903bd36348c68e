#pragma once

namespace corvane {

// The class of the campaign an install came from; stored as its integer.
enum class CampaignType { Other = 0, Cpe = 1, Roas = 2 };

}  // namespace corvane
