/*
 * Builds a QML page from the shared controls, binds it to C++ control objects and drives it with
 * real clicks and keys. The fixture owns the controls, starts the services and the app, and lays
 * the page inside the app's window. The tests then act through the app driver and check both
 * sides: the control's own state and what the window shows or has in focus. They cover text
 * flowing in both directions, the Tab order, and which of the page and an open dialog receives the
 * keys.
 */
#include "platform/media/Pictures.h"
#include "tests/driver/App.h"

#include <QAccessible>
#include <QQmlComponent>

namespace zorvik::test {
namespace {

/// The shared controls on a page of their own, above whatever the application shows.
struct ControlsJourney : testing::Test {
    ControlsJourney() {
        // The page is created in the engine that already runs the app's window, so it can be
        // parented to an item there.
        QQmlComponent component(qmlEngine(&app.window()));
        component.setData(R"(
            import QtQuick
            import QtQuick.Layouts
            import Zorvik.Ui
            ZPage {
                id: root
                required property var controls
                title: "Controls"
                back: controls.back
                actions: ZBadge { text: "3" }
                ZScroll {
                    anchors.fill: parent
                    ZInput { control: root.controls.amount; label: "Amount"; prefix: "₹"; Layout.fillWidth: true }
                    ZInput { control: root.controls.note; placeholderText: "Note"; iconName: "edit" }
                    ZToggle { control: root.controls.agree; text: "I agree"; box: true }
                    Row {
                        spacing: 8
                        ZAvatar { control: root.controls.face }
                        ZAvatar { builtIn: 2 }
                        ZAvatar {}
                        ZTab { text: "Tab"; selected: true }
                        ZIconButton { iconName: "settings"; text: "Settings" }
                        ZSpinner {}
                    }
                    ZTextArea { placeholderText: "Say something" }
                    ZLogo { wide: true; size: 50 }
                    ZEmptyState { title: "Nothing yet"; text: "It will show here." }
                    Item { implicitHeight: 900 }
                    ZButton { control: root.controls.pay; text: "Pay"; iconName: "wallet" }
                }
                ZDialog {
                    parent: root
                    control: root.controls.dialog
                    dismiss: root.controls.dismiss
                    title: "Paid"
                    iconName: "success"
                    ZLabel { text: "<b>Thank you</b>" }
                }
                ZDialog {
                    parent: root
                    control: root.controls.question
                    title: "Keep it?"
                    ZButton { control: root.controls.keep; text: "Keep" }
                    ZButton { control: root.controls.drop; text: "Drop" }
                }
            })",
                          QUrl("qrc:/ControlsPage.qml"));
        // Each child of the owner goes into the map under its object name, which is how the page
        // finds it: the Button named "pay" becomes root.controls.pay. A control added to the page
        // needs a member here with the same name.
        QVariantMap controls;
        for (QObject* control : owner.children())
            controls[control->objectName()] = QVariant::fromValue(control);
        QQuickItem* stage = app.window().contentItem()->childItems().first();
        // Both values must be given at creation: controls is a required property, and without a
        // visual parent the page would not be drawn.
        page.reset(component.createWithInitialProperties(
            {{"controls", controls}, {"parent", QVariant::fromValue(stage)}}));
        // A mistake in the QML text appears here as a readable message.
        EXPECT_EQ(component.errorString(), "");
        face.image = builtInAvatar(1);
        // The page merely reports clicks; opening and closing the dialog happens in these
        // handlers. Back just counts, so a test can tell whether a key reached the page.
        pay.onClick([this] { dialog.active = true; });
        dismiss.onClick([this] { dialog.active = false; });
        back.onClick([this] { ++backs; });
    }

    // Order matters here. The owner comes first because the controls take its address, and the
    // services precede the app that uses them. Destruction runs backwards: the page goes before
    // the app whose engine made it, and the controls outlive the page bound to them.
    QObject owner;
    Input amount{&owner, "amount"}, note{&owner, "note"};
    Toggle agree{&owner, "agree"};
    Picture face{&owner, "face"};
    Button pay{&owner, "pay"}, dismiss{&owner, "dismiss"}, back{&owner, "back"};
    Button keep{&owner, "keep"}, drop{&owner, "drop"};
    Panel dialog{&owner, "dialog", Shown::No}, question{&owner, "question", Shown::No};
    int backs = 0;

    ServicesProcess services;
    App app{services};
    std::unique_ptr<QObject> page;
};

TEST_F(ControlsJourney, FieldsFollowBothTheUserAndTheScreen) {
    // The handler shortens the text while the user is typing, so "12345" must end as "123" in the
    // field as well as in the control.
    QObject::connect(&amount, &Input::edited, [this] { amount.text = amount.text().left(3); });
    app.type("amount", "12345");
    EXPECT_EQ(app.textOf("amount"), "123");
    amount.text = "7";
    EXPECT_EQ(app.textOf("amount"), "7");

    app.press(Qt::Key_Tab);
    EXPECT_TRUE(note.focused());
    app.press(Qt::Key_Tab);
    app.press(Qt::Key_Return);
    EXPECT_TRUE(agree.isOn());
    app.shot("controls");
}

TEST_F(ControlsJourney, TabGoesRoundThePageAndNeverToTheScreenUnderIt) {
    app.click("amount");
    QStringList names;
    // Starting from Amount, seven Tabs visit the other stops and the eighth comes back to Amount.
    // Focus slipping to the screen below would put a foreign name in the list.
    for (int stop = 0; stop < 8; ++stop) {
        app.press(Qt::Key_Tab);
        // The accessible name is read instead of an object name, so the icon button and the
        // placeholder-only fields must also be announced properly.
        names
            << QAccessible::queryAccessibleInterface(app.window().activeFocusItem())->text(QAccessible::Name);
    }
    EXPECT_EQ(names.join('|'), "Note|I agree|Tab|Settings|Say something|Pay|Back|Amount");
}

TEST_F(ControlsJourney, EnterAnswersADialogAtOnceWithItsFirstControl) {
    QStringList pressed;
    // Both buttons record their name and close the dialog, so the list shows which one Return
    // reached and whether it was pressed once.
    for (Button* button : {&keep, &drop})
        button->onClick([this, button, &pressed] {
            pressed << button->objectName();
            question.active = false;
        });
    // Typing puts the keyboard in a field first, so the dialog has to take it over before Return
    // can answer.
    app.type("note", "a");
    question.active = true;
    app.waitFor("keep");
    app.press(Qt::Key_Return);
    EXPECT_EQ(pressed, QStringList{"keep"});
    EXPECT_FALSE(question.active());
}

TEST_F(ControlsJourney, ADialogTakesKeysAndEscapeFromThePageBehind) {
    app.type("note", "a");
    app.click("pay");
    app.shot("controls-dialog");
    // This B must be lost: the note is "a" now and has to read "ac" after the later C.
    app.press(Qt::Key_B);
    // The dialog has a single stop, so going forwards or backwards must land on the same button.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        app.press(key);
        EXPECT_EQ(app.window().activeFocusItem()->objectName(), "dismiss");
    }

    // The first Escape closes the dialog and must not also count as Back; the second one, with no
    // dialog open, does.
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.active());
    app.press(Qt::Key_C);
    EXPECT_EQ(note.text(), "ac") << "the field has the keyboard back";
    EXPECT_EQ(backs, 0);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(backs, 1);
}

} // namespace
} // namespace zorvik::test
