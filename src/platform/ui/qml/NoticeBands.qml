pragma Singleton
import QtQuick

// Where toasts and banners lie: across the band that the screen on top keeps free of controls (a ZNoticeBand),
// from its top; without one, across the top of the stage between its corners.
QtObject {
    property var bands: []
    readonly property Item band: bands.length > 0 ? bands[bands.length - 1] : null

    function add(item) {
        if (bands.indexOf(item) < 0)
            bands = bands.concat([item])
    }

    function remove(item) {
        bands = bands.filter(each => each !== item)
    }

    // In the coordinates of `stage`, which is `width` wide; `band` and its `extent` are passed to be followed.
    function place(stage, band, extent, width) {
        if (!band || !stage)
            return Qt.rect(100, 6, Math.max(0, width - 200), 56)
        const at = band.mapToItem(stage, 0, 0)
        return Qt.rect(at.x, at.y + 6, band.width, band.height - 6)
    }
}
