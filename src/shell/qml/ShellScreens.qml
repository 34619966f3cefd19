import QtQuick
import Zorvik.Shell
import Zorvik.Ui

// Everything that the hub draws over the scene, from the back to the front.
Item {
    id: root

    required property AppManager hub
    // A scene with something to show lies below.
    property bool sceneShown: false
    // The scene tells of a lost network in a place of its own.
    property bool sceneShowsOffline: false
    readonly property ViewController view: hub.VIEW_CONTROLLER
    readonly property SignInScreens signIn: view.signIn
    readonly property bool pageShown: view.LoginObject.active || signIn.CanvasLogin_EnterOTP.active
                                      || signIn.CanvasLogin_EnterReferralCode.active

    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: !root.sceneShown && !root.pageShown

        sourceComponent: ZBackdrop {
            Hero { width: parent.width; height: parent.height * 0.76 }
        }
    }

    ZLazy { control: root.signIn.CanvasLogin_EnterMobile; sourceComponent: PhonePage { hub: root.hub } }
    ZLazy { control: root.signIn.CanvasLogin_EnterReferralCode; sourceComponent: ReferralPage { screens: root.signIn } }
    ZLazy { control: root.signIn.CanvasLogin_EnterOTP; sourceComponent: OtpPage { screens: root.signIn } }
    ZLazy { control: root.hub.LOGIN_CONTROLLER; sourceComponent: EmailLoginPage { form: root.hub.LOGIN_CONTROLLER } }
    ZLazy {
        control: root.view.RegistrationObject
        sourceComponent: EmailRegistrationPage { form: root.hub.REGISTRATION_CONTROLLER }
    }
    ZLazy { control: root.view.VersionObject; sourceComponent: VersionPage { hub: root.hub } }
    ZLazy { control: root.view.MaintenanceObject; sourceComponent: MaintenancePage { hub: root.hub } }
    UpdatePages { popup: root.hub.updatePopup }

    LoadingOverlay {
        control: root.view.LoadingScreen
        tip: root.hub.tips.RandomText
        bare: !root.sceneShown && !root.pageShown
    }

    ZLazy {
        control: root.view.Rating

        sourceComponent: MessageWindow {
            title: "Enjoying Zorvik?"
            iconName: "star"
            message: "Tell us what you like, and what we could do better."
            dismiss: root.view.RatingClose
            dismissText: "Close"
            accept: root.hub.contactLink
            acceptText: "Write to us"
        }
    }
    ZLazy {
        control: root.view.RewardedObject

        sourceComponent: MessageWindow {
            title: "Reward"
            iconName: "gift"
            label: root.view.RewardedText
            dismiss: root.view.RewardedClose
        }
    }
    ZLazy { control: root.view.PopupObject; sourceComponent: PopupWindows { popup: root.view.PopupObject } }
    ZLazy {
        control: root.view.LogoutObject

        sourceComponent: MessageWindow {
            title: "Log out?"
            iconName: "logout"
            message: "You will need a new one-time password to sign in again."
            dismiss: root.view.LogoutNo
            accept: root.view.LogoutYes
            acceptKind: "danger"
        }
    }
    ZLazy {
        control: root.view.QuitObject

        sourceComponent: MessageWindow {
            title: "Quit Zorvik?"
            iconName: "power"
            message: "The tables will be here when you come back."
            dismiss: root.view.QuitNo
            accept: root.view.QuitYes
            acceptKind: "danger"
        }
    }

    ZBadge {
        readonly property bool notice: true
        readonly property rect place: NoticeBands.place(root, NoticeBands.band, NoticeBands.band
                                                        ? NoticeBands.band.width + NoticeBands.band.x : 0, root.width)

        x: place.x + (place.width - width) / 2
        y: place.y
        width: implicitWidth + Theme.gap
        height: 32
        objectName: "InternetObject"
        visible: root.view.InternetObject.active && !root.sceneShowsOffline
        iconName: "wifi-off"
        text: "No connection"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
