/*
 * Joins the fixed asset prefix and the decimal level number.
 */
#include "puzzle/LevelImportTags.hpp"

namespace Qor {

std::string LevelImportTags::GetLevelName(int level) { return std::string(GeneratedLevel) + std::to_string(level); }

}  // namespace Qor
