/*
 * Makes the text files of a folder available as named text resources and hands out their contents.
 * RegisterBuiltIn has to run before Load or Exists can find a table from those files; all three
 * work on the engine's resource registry and keep no state here.
 */
#include "ui/localization/TextTables.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/TextAsset.hpp"

namespace corvane {

void TextTables::RegisterBuiltIn(const std::string& folder) {
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(engine::Application::dataPath()) / "text"
                                                     : std::filesystem::path(folder);
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(dir, error)) {
        // Subfolders are not searched, and the extension must match exactly: "German.txt" becomes
        // "German", "German.TXT" is passed over.
        if (!file.is_regular_file(error) || file.path().extension() != ".txt") continue;
        const std::string name = file.path().stem().string();
        if (engine::Resources::Exists<engine::TextAsset>(name)) continue;
        // The loader keeps its own copy of the path, because `file` is gone after this loop pass.
        engine::Resources::Register<engine::TextAsset>(
            name, [path = file.path()]() -> std::shared_ptr<engine::TextAsset> {
                // Binary mode leaves the line ends as stored; TextTable::Parse deals with CR LF
                // itself.
                std::ifstream in(path, std::ios::binary);
                if (!in) {
                    engine::Console::LogError("The text table " + path.string() + " cannot be opened");
                    return nullptr;
                }
                std::ostringstream text;
                text << in.rdbuf();
                return std::make_shared<engine::TextAsset>(text.str());
            });
    }
    if (error)
        engine::Console::LogWarning("The text tables in " + dir.string() + " cannot be listed: " + error.message());
}

std::shared_ptr<const std::string> TextTables::Load(std::string_view name) {
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(name);
    if (!asset) return nullptr;
    // Shares ownership of the whole asset while pointing at its text, so the asset lives as long
    // as the caller holds the string.
    return std::shared_ptr<const std::string>(asset, &asset->text());
}

bool TextTables::Exists(std::string_view name) { return engine::Resources::Exists<engine::TextAsset>(name); }

}  // namespace corvane
