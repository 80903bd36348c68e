/*
 * Turns a theme's JSON into typed fields and throws a ReadError at the first value that does not
 * fit. PrefabThemeConfig::Read takes the id and then goes through the property list macro, where
 * the type of the target field selects one of Reader's Read overloads. Structs are read member by
 * member through Field and lists item by item; both lead back into Read with a longer path, so an
 * error can tell where the bad value is. Sprite names are looked up during the read, so the
 * sprites must be registered by then.
 */
#include "ui/theme/PrefabThemeConfig.hpp"

#include <array>
#include <map>
#include <memory>

#include "engine/Resources.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/FontAsset.hpp"
#include "engine/world/Sprite.hpp"

namespace corvane {

namespace {

// Holds the theme's name for messages and one Read overload per kind of value. A theme property of
// a new type needs an overload here that accepts it.
struct Reader {
    std::string theme;

    // A message looks like: theme "Themes[2]", property "Id": is missing. As the function never
    // returns, callers can use a value right after their check without an else branch.
    [[noreturn]] void Fail(const std::string& property, const std::string& problem) const {
        throw PrefabThemeConfig::ReadError("theme \"" + theme + "\", property \"" + property + "\": " + problem);
    }

    // Tests for an object as well as for the name, so a malformed theme ends in a ReadError and
    // not in an exception of the JSON library.
    const nlohmann::json& Member(const nlohmann::json& data, const std::string& path, const char* name) const {
        if (!data.is_object() || !data.contains(name)) Fail(path, "is missing");
        return data.at(name);
    }

    std::string String(const nlohmann::json& value, const std::string& path) const {
        if (!value.is_string()) Fail(path, "is not a string");
        return value.get<std::string>();
    }

    // Gives the value of one hex digit, 11 for 'b', or -1 for any other character.
    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    void Read(const nlohmann::json& value, const std::string& path, engine::Color& out) const {
        const std::string text = String(value, path);
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') Fail(path, "is not a colour \"#RRGGBBAA\"");
        std::array<float, 4> channels{0, 0, 0, 1};
        // Seven characters run the loop three times and leave alpha at its initial 1; nine run it
        // four times. In "#FF800040" the pair 80 is 8 * 16 + 0 = 128, so green becomes 128 / 255,
        // about 0.5.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            const int high = Hex(text[1 + i * 2]);
            const int low = Hex(text[2 + i * 2]);
            if (high < 0 || low < 0) Fail(path, "is not a colour \"#RRGGBBAA\"");
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        out = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    }

    void Read(const nlohmann::json& value, const std::string& path, float& out) const {
        if (!value.is_number()) Fail(path, "is not a number");
        out = value.get<float>();
    }

    void Read(const nlohmann::json& value, const std::string& path, std::string& out) const {
        out = String(value, path);
    }

    void Read(const nlohmann::json& value, const std::string& path, tween::Ease& out) const {
        const std::optional<tween::Ease> ease = tween::TryParseEase(String(value, path));
        if (!ease) Fail(path, "names no easing: \"" + value.get<std::string>() + "\"");
        out = *ease;
    }

    void Read(const nlohmann::json& value, const std::string& path, ThemeSprite& out) const {
        // Null stands for no sprite and is accepted, while a name that loads nothing is an error.
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        const std::string name = String(value, path);
        out = engine::Resources::Load<engine::Sprite>(name);
        if (!out) Fail(path, "names no sprite: \"" + name + "\"");
    }

    void Read(const nlohmann::json& value, const std::string& path, ThemeSound& out) const {
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        const std::string name = String(value, path);
        // A null is accepted above as no sound, but an empty name is refused; no other check of
        // the name is made in this method.
        if (name.empty()) Fail(path, "names no sound");
        out = engine::AudioClip::Create(name, 0.2f);
    }

    void Read(const nlohmann::json& value, const std::string& path, ThemeFont& out) const {
        // Static, so themes that name the same face share one FontAsset. The face is checked
        // before the map is touched, which keeps unknown names out of it.
        static std::map<std::string, ThemeFont, std::less<>> fonts;
        const std::string name = String(value, path);
        if (!engine::IsShippedFontFace(name)) Fail(path, "names no font face: \"" + name + "\"");
        ThemeFont& font = fonts[name];
        if (!font) font = std::make_shared<engine::FontAsset>(name);
        out = font;
    }

    void Read(const nlohmann::json& value, const std::string& path, UiLabelStyle& out) const {
        // The enumerator named here is the upper bound, so a style numbered after it is refused
        // until the bound is moved.
        if (!value.is_number_integer() || value.get<int>() < 0 ||
            value.get<int>() > static_cast<int>(UiLabelStyle::InputFieldPlaceholderPopup))
            Fail(path, "is not a label style number");
        out = static_cast<UiLabelStyle>(value.get<int>());
    }

    // Reads one struct member, with the overload chosen by the type of out. An error in the
    // member's value carries the dotted path, such as Panel.Color.
    template <class T>
    void Field(const nlohmann::json& data, const std::string& path, const char* name, T& out) const {
        const std::string inner = path + "." + name;
        Read(Member(data, path, name), inner, out);
    }

    // The struct overloads list their members by hand: a member without a Field line keeps its
    // default and raises no error. Each name listed must be present in the JSON, even where null
    // is an accepted value.
    void Read(const nlohmann::json& v, const std::string& p, UiBackgroundStyleContent& out) const {
        Field(v, p, "Sprite", out.Sprite);
        Field(v, p, "Color", out.Color);
    }
    void Read(const nlohmann::json& v, const std::string& p, UiButtonStyleContent& out) const {
        Field(v, p, "Sprite", out.Sprite);
        Field(v, p, "UpColor", out.UpColor);
        Field(v, p, "DownColor", out.DownColor);
        Field(v, p, "DisabledColor", out.DisabledColor);
        Field(v, p, "LabelStyle", out.LabelStyle);
        Field(v, p, "Sound", out.Sound);
        Field(v, p, "Pitch", out.Pitch);
    }
    void Read(const nlohmann::json& v, const std::string& p, UiThemeableImageStyleContent& out) const {
        Field(v, p, "Color", out.Color);
    }
    void Read(const nlohmann::json& v, const std::string& p, UiImageButtonStyleContent& out) const {
        Field(v, p, "UpColor", out.UpColor);
        Field(v, p, "DownColor", out.DownColor);
        Field(v, p, "DisabledColor", out.DisabledColor);
        Field(v, p, "Sound", out.Sound);
        Field(v, p, "Pitch", out.Pitch);
    }
    void Read(const nlohmann::json& v, const std::string& p, UiLabelStyleContent& out) const {
        Field(v, p, "Font", out.Font);
        Field(v, p, "Color", out.Color);
        Field(v, p, "MaxSize", out.MaxSize);
    }
    void Read(const nlohmann::json& v, const std::string& p, WorldLabelStyleContent& out) const {
        Field(v, p, "Font", out.Font);
        Field(v, p, "Material", out.Material);
        Field(v, p, "Color", out.Color);
        Field(v, p, "MaxSize", out.MaxSize);
    }
    void Read(const nlohmann::json& v, const std::string& p, UiLabelFontOverwrite& out) const {
        Field(v, p, "Font", out.Font);
        Field(v, p, "Language", out.Language);
    }
    void Read(const nlohmann::json& v, const std::string& p, WorldLabelFontOverwrite& out) const {
        Field(v, p, "Font", out.Font);
        Field(v, p, "Material", out.Material);
        Field(v, p, "Language", out.Language);
    }
    void Read(const nlohmann::json& v, const std::string& p, UiBottomUiButtonStyleContent& out) const {
        Field(v, p, "Sound", out.Sound);
        Field(v, p, "BorderColor", out.BorderColor);
        Field(v, p, "IconColor", out.IconColor);
        Field(v, p, "LabelColor", out.LabelColor);
        Field(v, p, "AlphaOnPress", out.AlphaOnPress);
        Field(v, p, "AlphaOnDisable", out.AlphaOnDisable);
    }
    template <class T>
    void Read(const nlohmann::json& value, const std::string& path, std::vector<T>& out) const {
        if (!value.is_array()) Fail(path, "is not a list");
        // Earlier contents are dropped, so an empty JSON list gives an empty vector.
        out.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            T item{};
            // The index becomes part of the path: the third item of a list Items is Items[2], and
            // a struct item extends that to Items[2].Color.
            Read(value[i], path + "[" + std::to_string(i) + "]", item);
            out.push_back(std::move(item));
        }
    }
};

}  // namespace

PrefabThemeConfig PrefabThemeConfig::Read(const nlohmann::json& data, const std::string& label) {
    Reader reader{label};
    if (!data.is_object()) reader.Fail("Id", "the theme is not an object");
    PrefabThemeConfig theme;
    // The id first, so that every later error names the theme by it.
    reader.Read(reader.Member(data, "Id", "Id"), "Id", theme._id);
    reader.theme = theme._id;
// Expands to one read per listed property, using the property's name both as the JSON key and as
// the start of the error path. The test passes over the id, which has been read above. JSON
// members that match no property are ignored.
#define CORVANE_THEME_READ(Type, Name, Field) \
    if (std::string_view(#Name) != "Id") reader.Read(reader.Member(data, #Name, #Name), #Name, theme.Field);
    CORVANE_THEME_PROPERTIES(CORVANE_THEME_READ)
#undef CORVANE_THEME_READ
    return theme;
}

}  // namespace corvane
