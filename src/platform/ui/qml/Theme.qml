pragma Singleton
import QtQuick

// Colours, type scale and spacing. Lengths are stage units; the window scales the stage.
QtObject {
    // Screen pixels to a stage unit; the window keeps it current.
    property real pixelScale: 1

    // Any ZButton or ZToggle was pressed; the window plays the click.
    signal tapped()

    readonly property color night: "#06110d"
    readonly property color panel: "#0d1a16"
    readonly property color raised: "#172923"
    readonly property color sunken: "#07100d"
    readonly property color line: "#2b433a"
    readonly property color scrim: "#c0020806"
    readonly property color felt: "#14573f"
    readonly property color feltLight: "#1d7856"
    readonly property color feltDark: "#0b3527"

    readonly property color gold: "#efbf55"
    readonly property color goldLight: "#ffe29a"
    readonly property color goldDark: "#cf962c"
    readonly property color goldLine: "#66efbf55"
    readonly property color goldWash: "#22efbf55"

    readonly property color text: "#f6f2e6"
    readonly property color textMuted: "#aebfb6"
    readonly property color textOnGold: "#241802"
    // Light enough for text on a panel; the "Fill" ones carry light text.
    readonly property color success: "#63d99b"
    readonly property color danger: "#ff8d85"
    readonly property color info: "#86c5ff"
    readonly property color successFill: "#177a4b"
    readonly property color dangerFill: "#b3313a"

    readonly property string font: "Inter"
    readonly property int caption: 13
    readonly property int body: 15
    readonly property int subtitle: 17
    readonly property int title: 21
    readonly property int headline: 28

    readonly property int gapSmall: 6
    readonly property int gap: 12
    readonly property int gapLarge: 20
    readonly property int radius: 12
    readonly property int radiusLarge: 18
    // The least height and width of anything that is pressed.
    readonly property int touch: 48

    readonly property int quick: 120
    readonly property int calm: 240
}
