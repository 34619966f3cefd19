import QtQuick
import Zorvik.App
import Zorvik.Device
import Zorvik.Shell
import Zorvik.Social
import Zorvik.Ui

// The stage, scaled to the window. From the back: the scene, what outlives scenes, the device's own overlays.
Window {
    id: root

    required property Client client
    required property DesktopDevice device
    property bool portrait: false

    readonly property size least: portrait ? Qt.size(405, 720) : Qt.size(854, 480)
    readonly property real zoom: Math.max(0.1, Math.min(width / least.width, height / least.height))

    function showScene(scene, view) {
        sceneView.setSource(view, view ? { scene: scene } : {})
    }

    title: "Zorvik"
    color: Theme.night

    DragThresholdFixer { scaleFactor: root.zoom }
    Connections {
        target: Theme
        enabled: !sceneView.item || !sceneView.item.playsOwnClicks

        function onTapped() { root.client.hub.sound.click() }
    }

    Item {
        id: stage

        x: Math.round((root.width - width * scale) / 2)
        y: Math.round((root.height - height * scale) / 2)
        width: Math.min(Math.ceil(root.width / scale), root.portrait ? 480 : 1120)
        height: Math.min(Math.ceil(root.height / scale), root.portrait ? 960 : 640)
        scale: root.zoom
        transformOrigin: Item.TopLeft
        clip: true

        Loader {
            id: sceneView

            anchors.fill: parent
            focus: true
            visible: !root.client.social.navigator.open
        }

        SocialLayer {
            anchors.fill: parent
            social: root.client.social
        }

        ShellScreens {
            hub: root.client.hub
            sceneShown: sceneView.item !== null || root.client.social.navigator.open
            sceneShowsOffline: sceneView.visible && sceneView.item !== null && sceneView.item.showsOffline === true
        }

        DeviceOverlay {
            anchors.fill: parent
            device: root.device
        }
    }

    // Last, so that it is applied first (objects complete in the reverse order of their making): the pictures
    // above are then drawn once, at the window's scale, and not once more when it is applied.
    Binding { target: Theme; property: "pixelScale"; value: root.zoom * root.Screen.devicePixelRatio }
}
