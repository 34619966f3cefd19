import QtQuick
import Zorvik.Wallet
import Zorvik.Ui

// Bank account or UPI.
Rectangle {
    id: root

    required property MethodSwitch methods

    implicitWidth: 300
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.sunken

    ZTab {
        width: parent.width / 2
        control: root.methods.bank
        selected: root.methods.bank.isOn
        text: "Bank"
        iconName: "bank"
    }
    ZTab {
        x: parent.width / 2
        width: parent.width / 2
        control: root.methods.upi
        selected: root.methods.upi.isOn
        text: "UPI"
        iconName: "bolt"
    }
}
