import QtMultimedia
import QtQuick
import QtQuick.Layouts
import Zorvik.Device
import Zorvik.Ui

ZDialog {
    id: root

    required property MediaPicker picker
    readonly property bool hasCamera: devices.videoInputs.length > 0
    property string problem

    title: "Camera"
    iconName: "camera"
    cardWidth: 420
    dismiss: picker.cancelPick

    MediaDevices { id: devices }

    Loader {
        Layout.fillWidth: true
        active: root.hasCamera && root.problem === ""
        visible: active

        sourceComponent: ColumnLayout {
            readonly property bool recording: recorder.recorderState === MediaRecorder.RecordingState

            CaptureSession {
                videoOutput: finder
                camera: Camera {
                    active: true
                    onErrorOccurred: (error, text) => root.problem = text
                }
                imageCapture: ImageCapture {
                    id: still

                    onImageSaved: (request, path) => root.picker.open(path)
                    onErrorOccurred: (request, error, text) => root.problem = text
                }
                recorder: MediaRecorder {
                    id: recorder

                    outputLocation: "file://" + root.picker.capturePath
                    onErrorOccurred: (error, text) => root.problem = text
                    onRecorderStateChanged: {
                        if (recorderState === MediaRecorder.StoppedState && root.problem === "")
                            root.picker.open(decodeURIComponent(actualLocation.toString().replace("file://", "")))
                    }
                }
            }
            VideoOutput { id: finder; Layout.fillWidth: true; implicitHeight: 250 }
            ZButton {
                Layout.fillWidth: true
                enabled: root.picker.video || still.readyForCapture
                text: !root.picker.video ? "Take picture" : parent.recording ? "Stop" : "Record"
                onClicked: {
                    if (!root.picker.video)
                        still.captureToFile(root.picker.capturePath)
                    else if (parent.recording)
                        recorder.stop()
                    else
                        recorder.record()
                }
            }
        }
    }
    ZEmptyState {
        Layout.alignment: Qt.AlignHCenter
        objectName: "noCamera"
        visible: !root.hasCamera || root.problem !== ""
        iconName: "camera"
        title: root.hasCamera ? "The camera does not work" : "No camera found"
        text: root.problem || "Connect a camera, or choose a file that is already on this computer."
    }
    ZButton {
        Layout.fillWidth: true
        control: root.picker.chooseFileInstead
        kind: "secondary"
        iconName: "folder"
        text: "Choose a file instead"
    }
}
