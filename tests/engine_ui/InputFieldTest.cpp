/*
 * Drives two input fields by clicks and injected keys, then checks the stored value, the drawn
 * text, the placeholder and the focus. Clicks enter through the EventSystem and name a screen
 * point, while InjectText and InjectBackspace are static and name no field, so the focus alone
 * decides which field they edit. A test must therefore click a field or call ActivateInputField
 * before it types. The drawn text is read from the field's child object and can differ from the
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;
using uitest::UiObject;

namespace {

// Two fields side by side on an overlay canvas, each with its text and placeholder children.
class InputFieldTest : public UiTest {
public:
    // The base SetUp runs first because gtest calls just the most derived override. The canvas
    // must exist before Field, which parents each new object to it.
    void SetUp() override {
        UiTest::SetUp();
        events = &GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = uitest::OverlayCanvas();
        canvas->AddComponent<GraphicRaycaster>();
        first = &Field("First", {-300, 0});
        second = &Field("Second", {300, 0});
    }

    // The two children get the names InputField declares, and Shown and PlaceholderShown look them
    // up by those same names.
    InputField& Field(const std::string& name, Vector2 position) {
        GameObject* object = UiObject(name, canvas, {400, 100}, position);
        object->AddComponent<Image>();
        UiObject(InputField::TextChildName, object, {400, 100})->AddComponent<Text>();
        UiObject(InputField::PlaceholderChildName, object, {400, 100})->AddComponent<Text>().SetText("Your e-mail");
        return object->AddComponent<InputField>();
    }
    // Reads what is drawn, so a focused field gives its value plus the caret. Neither lookup is
    // checked for null: the field must still have its text child.
    static const std::string& Shown(const InputField& field) {
        return field.gameObject()
            .transform()
            .Find(InputField::TextChildName)
            ->gameObject()
            .GetComponent<Text>()
            ->text();
    }
    static bool PlaceholderShown(const InputField& field) {
        return field.gameObject().transform().Find(InputField::PlaceholderChildName)->gameObject().activeSelf();
    }
    // Takes screen pixels. On the 1080 wide screen a field offset by -300 has its centre at x =
    // 540 - 300 = 240 and covers 40 to 440, clear of the other one at 640 to 1040.
    void Click(Vector2 at) {
        events->PointerDown(at);
        events->PointerUp(at);
    }

    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    InputField* first = nullptr;
    InputField* second = nullptr;
};

TEST_F(InputFieldTest, AClickFocusesAndTypedKeysEditTheFocusedFieldOnly) {
    std::vector<std::string> changes;
    first->AddValueChangedListener([&](const std::string& value) { changes.push_back(value); });

    // Without focus nothing is typed anywhere.
    InputField::InjectText("lost");
    EXPECT_EQ(first->text(), "");
    EXPECT_TRUE(PlaceholderShown(*first));

    Click({540 - 300, 960});
    ASSERT_TRUE(first->isFocused());
    // The value is still empty here, so it is the focus that hides the placeholder.
    EXPECT_FALSE(PlaceholderShown(*first));
    InputField::InjectText("an");
    InputField::InjectText("na@");
    InputField::InjectBackspace();
    EXPECT_EQ(first->text(), "anna");
    EXPECT_EQ(Shown(*first), "anna|");  // the caret while focused
    // One notification for each injection, not for each character: "na@" adds three characters but
    // reports "anna@" once.
    EXPECT_EQ(changes, (std::vector<std::string>{"an", "anna@", "anna"}));

    // Focus moves with a click on the other field; the first shows its value without the caret.
    Click({540 + 300, 960});
    EXPECT_TRUE(second->isFocused());
    EXPECT_FALSE(first->isFocused());
    EXPECT_EQ(Shown(*first), "anna");
    InputField::InjectText("x");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(first->text(), "anna");

    // A field that stops taking input drops the focus; a read-only field takes none.
    second->interactable = false;
    // The lost focus is checked after this injection, not straight after the flag changes.
    InputField::InjectText("y");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(InputField::Focused(), nullptr);
    Click({540 + 300, 960});
    EXPECT_EQ(InputField::Focused(), nullptr);
    first->gameObject().SetActive(false);
    first->ActivateInputField();
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(InputFieldTest, ValuesStayOneLineWithinTheLimitAndBackspaceRemovesWholeCharacters) {
    struct Case {
        // Zero means no limit, as the first and last rows show.
        std::size_t limit;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {0, "a\nb\tc\x7f", "abc"},                            // control characters dropped
        {3, "abcdef", "abc"},                                 // cut at the limit
        {2, "\xc3\xa4\xc3\xb6\xc3\xbc", "\xc3\xa4\xc3\xb6"},  // the limit counts characters, not bytes
        {0, "\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},          // four-byte characters kept whole
    };
    for (const Case& c : cases) {
        first->characterLimit = c.limit;
        // Injected text is added to what is there. Without this reset the second row would start
        // from the first row's "abc", which is already its expected result.
        first->SetText("");
        first->ActivateInputField();
        InputField::InjectText(c.typed);
        EXPECT_EQ(first->text(), c.kept) << c.typed;
    }
    first->characterLimit = 0;
    // Three characters in 1 + 2 + 4 = 7 bytes. The backspaces reach this field because it still
    // has the focus from the loop, and they leave 3, 1 and 0 bytes.
    first->SetText("a\xc3\xa4\xf0\x9f\x99\x82");
    InputField::InjectBackspace();
    EXPECT_EQ(first->text(), "a\xc3\xa4");
    InputField::InjectBackspace();
    EXPECT_EQ(first->text(), "a");
    InputField::InjectBackspace();
    InputField::InjectBackspace();  // nothing left: no change, no error
    EXPECT_EQ(first->text(), "");
}

TEST_F(InputFieldTest, SettingTheValueNotifiesOnlyOnChangeAndCopiesKeepTheirOwnListeners) {
    int calls = 0;
    first->AddValueChangedListener([&](const std::string&) { ++calls; });
    first->SetText("a");
    first->SetText("a");
    first->SetTextWithoutNotify("b");
    // Only the first SetText counts: the second brings the same value, and the third call is
    // silent but still updates the drawn text.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(*first), "b");
    EXPECT_FALSE(PlaceholderShown(*first));

    GameObject* copy = GameObject::Instantiate(first->gameObject(), &canvas->transform());
    InputField* copied = copy->GetComponent<InputField>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), "b");
    copied->SetText("c");
    // The copy changed from "b" to "c" without reaching the counter, so listeners added to the
    // template do not come along.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(*copied), "c");

    // A destroyed field leaves no focus behind.
    copied->ActivateInputField();
    ASSERT_EQ(InputField::Focused(), copied);
    Object::DestroyImmediate(copy);
    EXPECT_EQ(InputField::Focused(), nullptr);
    // No field has the focus now, so this must run without touching the destroyed one; the pointer
    // "copied" must not be used any more either.
    InputField::InjectText("z");
}

}  // namespace
