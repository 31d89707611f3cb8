pragma Singleton
import QtQuick
import Halvena.Controls

// Every colour, type size and distance of the application. Sizes are pixels of the running density class.
// Picture manifests name these colours too.
QtObject {
    // Dark enough to read as text on a pressed row or button (ThemeTest holds every pair to 4.5 to 1).
    readonly property color accent: "#006C62"
    readonly property color accentPressed: "#00574F"
    readonly property color accentSoft: "#DCF0ED"
    readonly property color accentSoftPressed: "#BFE2DD"
    readonly property color textOnAccent: "#FFFFFF"
    // Red is kept for the SOS; what went wrong is amber.
    readonly property color sos: "#C62828"
    readonly property color sosSoft: "#FDE7E5"
    readonly property color warning: "#8F5400"
    readonly property color warningSoft: "#FFF0D4"
    // With the accent, the slices of a pie.
    readonly property color chartWarm: "#B85C00"
    readonly property color chartCool: "#2B5FB8"

    readonly property color background: "#F1F5F5"
    readonly property color surface: "#FFFFFF"
    readonly property color text: "#14282B"
    readonly property color textSecondary: "#4A6064"
    readonly property color outline: "#7B9094"
    readonly property color divider: "#DAE4E5"
    readonly property color pressed: "#1F006C62"
    readonly property color scrim: "#8014282B"
    readonly property color shadow: "#0A14282B"
    readonly property real disabledOpacity: 0.4

    readonly property string fontFamily: "Roboto"
    readonly property int fontCaption: dp(14)
    readonly property int fontSecondary: dp(15)
    readonly property int fontBody: dp(17)
    readonly property int fontTitle: dp(20)
    readonly property int fontHeadline: dp(26)
    readonly property int fontDisplay: dp(40)

    readonly property int spaceTiny: dp(4)
    readonly property int spaceSmall: dp(8)
    readonly property int space: dp(16)
    readonly property int spaceLarge: dp(24)

    readonly property int hairline: Math.max(1, Math.floor(scale))
    readonly property int stroke: dp(2)
    readonly property int radiusSmall: dp(12)
    readonly property int radius: dp(16)
    readonly property int touchTarget: dp(48)
    readonly property int barHeight: dp(56)
    readonly property int dialogWidth: dp(344)
    // The widest that a column of text or fields grows on a tablet.
    readonly property int contentWidth: dp(640)

    // Of a small animation, in milliseconds.
    readonly property int duration: ScreenSize.animated ? 140 : 0

    readonly property real scale: ScreenSize.scale

    // The pixels of a size given in points of 160 dpi.
    function dp(points: real): int {
        return Math.round(points * scale)
    }
}
