/*
 * Checks that a label keeps no text apart from the text component on its own object: what is set
 * through one is read back through the other. The tests build a small object by hand, then copy
 * it, wake it late or leave out the text component, and compare both sides.
 */
#include <gtest/gtest.h>

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::playhud_test {

namespace {

class UiLabelTest : public ::testing::Test {
protected:
    // Static state is reset before each test as well as after it, so leftovers from tests outside
    // this fixture do not count.
    void SetUp() override { engine::StaticReset::RunAll(); }
    void TearDown() override {
        engine::FrameHost::Instance().Reset();
        engine::StaticReset::RunAll();
    }

    // The active state is set before the components are added, so with false the label has not
    // woken when the caller gets it.
    static engine::GameObject* LabelObject(const char* shown, bool active = true) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Label");
        object->SetActive(active);
        object->AddComponent<engine::Text>().SetText(shown);
        object->AddComponent<UiLabel>();
        return object;
    }
};

}  // namespace

TEST_F(UiLabelTest, TextIsShownByTheObjectsOwnTextComponent) {
    engine::GameObject* original = LabelObject("Title");
    auto* label = original->GetComponent<UiLabel>();
    ASSERT_EQ(label->Label(), original->GetComponent<engine::Text>());
    label->Text("Level 5");
    EXPECT_EQ(label->Text(), "Level 5");
    EXPECT_EQ(original->GetComponent<engine::Text>()->text(), "Level 5");

    // A copy shows its text on its own component and leaves the original alone.
    engine::GameObject* copy = engine::GameObject::Instantiate(*original);
    auto* copied = copy->GetComponent<UiLabel>();
    EXPECT_EQ(copied->Label(), copy->GetComponent<engine::Text>());
    copied->Text("Bonus 2");
    EXPECT_EQ(copy->GetComponent<engine::Text>()->text(), "Bonus 2");
    // If the copied label still pointed at the first object's component, this would read "Bonus
    // 2".
    EXPECT_EQ(original->GetComponent<engine::Text>()->text(), "Level 5");
}

TEST_F(UiLabelTest, WakingKeepsTheTemplatesTextUnlessOneWasGiven) {
    struct Case {
        const char* given;
        const char* shown;
    };
    for (const Case c : {Case{"", "Title"}, Case{"Level 3", "Level 3"}}) {
        SCOPED_TRACE(c.shown);
        engine::GameObject* object = LabelObject("Title", false);
        auto* label = object->GetComponent<UiLabel>();
        // An empty entry skips the setter altogether, so "Title" has to survive waking untouched.
        if (*c.given != '\0') label->Text(c.given);
        object->SetActive(true);
        EXPECT_EQ(object->GetComponent<engine::Text>()->text(), c.shown);
    }
    // Without a text component the label has nothing to show: its text is the component's, so none.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto& label = bare->AddComponent<UiLabel>();
    label.Text("Level 1");
    EXPECT_EQ(label.Label(), nullptr);
    EXPECT_EQ(label.Text(), "");
}

}  // namespace corvane::playhud_test
