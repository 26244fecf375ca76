// The password pad: the on-screen keys and the keyboard type into its field,
// Enter and the confirm key hand the code to the selected object, and the
// object's two reactions.
#include "overlay_fixture.h"

namespace overlay_test {
namespace {

TEST_F(Screen, ThePadHidesItselfWhenCreated) {
    EXPECT_FALSE(pad->gameObject()->activeSelf());
    EXPECT_EQ(field->text, "");
}

TEST_F(Screen, KeypadAndKeyboardTypeIntoTheFieldAndConfirmReachesTheSelectedObject) {
    pad->gameObject()->SetActive(true);
    env.Frames(1);
    Tap("Screen/Pad/Key1");
    Tap("Screen/Pad/Key7");
    EXPECT_EQ(field->text, "17");
    Tap("Screen/Pad/Back");
    EXPECT_EQ(field->text, "1");
    PressKey(engine::Key::Alpha2);
    PressKey(engine::Key::A);  // a digits-only pad takes no letters
    EXPECT_EQ(field->text, "12") << "the keyboard types while the pad shows, without a tap on the field";
    PressKey(engine::Key::Backspace);
    PressKey(engine::Key::Alpha7);
    EXPECT_EQ(field->text, "17");
    PressKey(engine::Key::Return);
    EXPECT_EQ(lock->checked, (std::vector<std::string>{"17"})) << "Enter confirms once";
    // Confirming leaves "17" in the field, so this key hands over the same code again and the list
    // grows to two equal entries.
    Tap("Screen/Pad/Confirm");
    EXPECT_EQ(lock->checked, (std::vector<std::string>{"17", "17"}));

    // The field still holds "17", so an ignored digit can be told from a typed one: "171", or a
    // third entry in the list, would mean a key got through.
    pad->gameObject()->SetActive(false);
    PressKey(engine::Key::Alpha1);
    PressKey(engine::Key::Return);
    EXPECT_EQ(field->text, "17") << "a hidden pad takes no keys";
    EXPECT_EQ(lock->checked.size(), 2u);
}

TEST_F(Screen, ConfirmWithoutASelectedObjectDoesNothing) {
    EventManager::Instance->ExitEventText(lock);
    lock->gameObject()->SetActive(false);
    // The lock is gone after this, so its list can no longer be read and the field is what the
    // test has left to check.
    env.engine->Destroy(lock->gameObject());
    env.Frames(1);
    pad->gameObject()->SetActive(true);
    env.Frames(1);
    Tap("Screen/Pad/Key2");
    Tap("Screen/Pad/Confirm");
    EXPECT_EQ(field->text, "2");
}

TEST_F(Screen, ResetValueEmptiesTheField) {
    pad->gameObject()->SetActive(true);
    env.Frames(1);
    field->SetText("1234");
    pad->ResetValue();
    EXPECT_EQ(field->text, "");
    // The field's own text is empty right after the call; the drawn label is checked one frame
    // later.
    env.Frames(1);
    EXPECT_EQ(field->textComponent->text, "") << "the shown code follows";
}

TEST_F(Screen, AWrongCodeShakesThePadAndClearsTheText) {
    pad->gameObject()->SetActive(true);
    env.Frames(1);
    field->SetText("99");
    // A copy, not a reference, so it keeps the resting place while the shake moves the pad.
    const engine::Vector3 rest = pad->transform().localPosition;
    pad->WrongAction();
    bool moved = false;
    double t = 0;
    // The condition is tested before the first frame, so the pad must already be displaced when
    // WrongAction returns; otherwise moved stays false. The one-second bound ends the loop if the
    // pad never comes back to rest.
    for (; t < 1 && pad->transform().localPosition != rest; t += kFrame) {
        moved = true;
        env.Frames(1);
    }
    EXPECT_TRUE(moved);
    EXPECT_GE(t, shaker->ShakeDuration - 1e-6) << "the shake runs for the shaker's own duration";
    EXPECT_LE(t, shaker->ShakeDuration + 3 * kFrame);
    EXPECT_EQ(pad->transform().localPosition, rest);
    EXPECT_EQ(field->text, "") << "the next try starts on an empty field";
}

}  // namespace
}  // namespace overlay_test
