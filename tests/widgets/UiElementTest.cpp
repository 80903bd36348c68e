/*
 * Checks what a UI element tells the widgets on its object when its enabled flag, its parent or
 * the theme changes. A test builds objects through the fixture's Widget, adds a recorder or a real
 * widget, changes one thing and compares the recorded calls or the image's colour. Enabled changes
 * are expected at once, while a newly published theme reaches an active widget through the config
 * event systems, so those tests run a frame after Publish. A widget that becomes active later is
 * expected to take the theme without a frame.
 */
#include "WidgetsFixture.hpp"
#include "model/config/ConfigEntity.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane::widgets_test {
namespace {

// Records what its element tells it.
class RecordingWidget : public engine::Cloneable<RecordingWidget, engine::Component>, public IUiElementDelegate {
public:
    // Kept in call order. Tests compare the whole list, so a repeated or unexpected notification
    // fails them as surely as a missing one.
    std::vector<std::string> calls;
    void OnEnabledChanged(bool value) override { calls.push_back(value ? "enabled" : "disabled"); }
    void OnParentEnabledChanged(bool value) override { calls.push_back(value ? "parent enabled" : "parent disabled"); }
    void OnThemeChanged(IThemeConfig*) override { calls.push_back("theme"); }
};

TEST_F(WidgetsTest, SettingTheSameValueSendsNothing) {
    engine::GameObject& object = Widget("Widget");
    RecordingWidget& widget = object.AddComponent<RecordingWidget>();
    // A new element is already enabled, so this is the no-change case for true; the second false
    // below is the same case for false.
    object.GetComponent<UiElement>()->IsEnabled(true);
    EXPECT_TRUE(widget.calls.empty());
    object.GetComponent<UiElement>()->IsEnabled(false);
    object.GetComponent<UiElement>()->IsEnabled(false);
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"disabled"}));
}

TEST_F(WidgetsTest, DisablingAPanelTellsOnlyDirectChildrenAndAGrandchildButtonShowsDisabledAtItsNextUpdate) {
    Publish();
    engine::GameObject& panel = Widget("Panel");
    engine::GameObject& child = Widget("Child", &panel);
    RecordingWidget& childWidget = child.AddComponent<RecordingWidget>();
    engine::GameObject& grandchild = Widget("Grandchild", &child);
    // The grandchild's button is told nothing: its parent's element did not change.
    UiButton& button = grandchild.AddComponent<UiButton>();
    // MakeTheme gives this style 0.1 in red for up and 0.1 in blue for disabled, so the two looks
    // cannot be confused.
    EXPECT_EQ(grandchild.GetComponent<UiImage>()->Color(), theme.Button().UpColor);

    panel.GetComponent<UiElement>()->IsEnabled(false);
    EXPECT_EQ(childWidget.calls, (std::vector<std::string>{"parent disabled"}));
    // The old colour is expected here although the hierarchy query below already answers false:
    // the state is current, the look is not.
    EXPECT_EQ(grandchild.GetComponent<UiImage>()->Color(), theme.Button().UpColor);
    EXPECT_FALSE(grandchild.GetComponent<UiElement>()->IsEnabledInHierarchy());
    // Called by hand because this test runs no frame; it makes the button read the hierarchy state
    // again.
    button.UpdateState();
    EXPECT_EQ(grandchild.GetComponent<UiImage>()->Color(), theme.Button().DisabledColor);
}

TEST_F(WidgetsTest, AnAncestorAboveAGapInTheElementChainHasNoEffect) {
    engine::GameObject& top = Widget("Top");
    // Built without Widget, so that it has a RectTransform but no UiElement. That missing element
    // is the gap.
    engine::GameObject* gap = engine::GameObject::CreateWith<engine::RectTransform>("Gap");
    gap->transform().SetParent(&top.transform(), false);
    engine::GameObject& element = Widget("Element", gap);
    top.GetComponent<UiElement>()->IsEnabled(false);
    EXPECT_TRUE(element.GetComponent<UiElement>()->IsEnabledInHierarchy());
    // The element's own flag still counts, which shows that the true result above came from the
    // gap and not from a query that ignores flags.
    element.GetComponent<UiElement>()->IsEnabled(false);
    EXPECT_FALSE(element.GetComponent<UiElement>()->IsEnabledInHierarchy());
}

TEST_F(WidgetsTest, TheElementListensExactlyWhileTheObjectIsActiveThroughOneListenerEntityForItsLife) {
    // Counts are compared with this starting value, so entities that exist after SetUp do not
    // matter.
    const std::size_t before = contexts->config->GetEntities().size();
    engine::GameObject& object = Widget("Widget");
    RecordingWidget& widget = object.AddComponent<RecordingWidget>();
    UiElement& element = *object.GetComponent<UiElement>();
    EXPECT_TRUE(element.HasThemeListener());
    EXPECT_EQ(contexts->config->GetEntities().size(), before + 1);
    // Hidden: a theme published now reaches neither the element's cache nor its widget; shown again and
    // again, the element keeps its one listener entity.
    object.SetActive(false);
    EXPECT_FALSE(element.HasThemeListener());
    Publish();  // the theme's own entity
    // Runs the config event systems while the object is hidden, so a listener still registered
    // would record a theme call.
    Frame();
    EXPECT_TRUE(widget.calls.empty());
    for (int i = 0; i < 3; ++i) {
        object.SetActive(true);
        object.SetActive(false);
    }
    // One listener entity plus the theme's entity. If each of the three activations left a new
    // listener behind, the count would be before + 5.
    EXPECT_EQ(contexts->config->GetEntities().size(), before + 2);
    object.SetActive(true);
    EXPECT_TRUE(element.HasThemeListener());
    // No frame has run since the activation, so the element must have fetched the theme itself
    // rather than received an event.
    EXPECT_EQ(element.Theme(), &theme);
    engine::Object::Destroy(&object);
    Frame();
    // The listener entity is gone with its object; what remains is the theme's entity.
    EXPECT_EQ(contexts->config->GetEntities().size(), before + 1);
}

TEST_F(WidgetsTest, BeforeTheThemeIsPublishedWidgetsKeepTheirLookAndRestyleWhenItArrives) {
    engine::GameObject& object = Widget("Background");
    // Unlike any background colour in MakeTheme, so a theme applied too early would show.
    object.GetComponent<UiImage>()->Color(engine::Color(0.1f, 0.2f, 0.3f, 1));
    object.AddComponent<UiBackground>();
    RecordingWidget& other = Widget("Other").AddComponent<RecordingWidget>();
    EXPECT_EQ(object.GetComponent<UiElement>()->Theme(), nullptr);
    EXPECT_EQ(object.GetComponent<UiImage>()->Color(), engine::Color(0.1f, 0.2f, 0.3f, 1));

    Publish();
    Frame();
    EXPECT_EQ(object.GetComponent<UiImage>()->Color(), theme.Background().Color);
    EXPECT_EQ(object.GetComponent<UiImage>()->Sprite(), theme.Background().Sprite);
    // Exactly one call: publishing once must not notify a widget twice.
    EXPECT_EQ(other.calls, (std::vector<std::string>{"theme"}));
}

TEST_F(WidgetsTest, AWidgetActivatedAfterStartUpShowsTheThemeWithoutAnEvent) {
    Publish();
    // Uses up the theme's event before the widget exists, so the colour checked below cannot come
    // from it.
    Frame();
    engine::GameObject& object = Widget("Background");
    // Inactive while the widget is added and its style chosen, so the activation is the step that
    // applies the style.
    object.SetActive(false);
    UiBackground& background = object.AddComponent<UiBackground>();
    background.Style = UiBackgroundStyle::PopupBackground;
    object.SetActive(true);
    EXPECT_EQ(object.GetComponent<UiImage>()->Color(), theme.PopupBackground().Color);
}

TEST_F(WidgetsTest, ANonThemeableWidgetKeepsItsAuthoredSpriteAndColour) {
    engine::GameObject& object = Widget("Background");
    // Cleared before the widget is added and before the theme is published, so both occasions for
    // styling meet the flag.
    object.GetComponent<UiElement>()->IsThemeable = false;
    object.GetComponent<UiImage>()->Color(engine::Color(0.1f, 0.2f, 0.3f, 1));
    object.AddComponent<UiBackground>();
    Publish();
    Frame();
    EXPECT_EQ(object.GetComponent<UiImage>()->Color(), engine::Color(0.1f, 0.2f, 0.3f, 1));
    // Widget assigns no sprite, so null is the authored value here.
    EXPECT_EQ(object.GetComponent<UiImage>()->Sprite(), nullptr);
}

TEST_F(WidgetsTest, AnOutOfRangeBackgroundStyleIsBackground) {
    Publish();
    engine::GameObject& object = Widget("Background");
    object.SetActive(false);
    // The style is set while the object is inactive, so activation has to cope with the value 4.
    // The expected 0.5 grey differs from the popup background's black at 0.6 alpha.
    object.AddComponent<UiBackground>().Style = static_cast<UiBackgroundStyle>(4);
    object.SetActive(true);
    EXPECT_EQ(object.GetComponent<UiImage>()->Color(), theme.Background().Color);
}

}  // namespace
}  // namespace corvane::widgets_test
