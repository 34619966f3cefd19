pragma Singleton
import QtQuick

// Where things lie on the table, in units of its 854 by 480 canvas.
QtObject {
    readonly property size canvas: Qt.size(854, 480)
    readonly property point deck: Qt.point(427, 126)
    readonly property point pot: Qt.point(427, 230)
    readonly property point heap: Qt.point(427, 190)

    // By display position: clockwise from the upper right, with the own seat at 2.
    readonly property var avatars: [Qt.point(728, 118), Qt.point(788, 272), Qt.point(318, 334), Qt.point(66, 272),
                                    Qt.point(126, 118)]
    readonly property var hands: [Qt.point(612, 140), Qt.point(672, 280), Qt.point(478, 350), Qt.point(182, 280),
                                  Qt.point(242, 140)]
}
