/*
 * Declares the screen whose apply button creates a group or adds members, with a picker for
 * choosing friends and a signal that reports a finished addition.
 */
#pragma once

#include "social/chat/SelectFromFriendsLoader.h"
#include "social/frame/SocialScreen.h"

namespace zorvik {

/// The window that creates a group, adds members to one, or lists them.
class AddNewChatController : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Input, ChatNameInput)
    ZORVIK_MEMBER(zorvik::SelectFromFriendsLoader, picker)

public:
    explicit AddNewChatController(SocialServices& services, QObject* parent = nullptr);

    // Does nothing while a write is pending or when the window is in neither of its two writing
    // modes.
    void ApplyChanges();
    Q_INVOKABLE void CloseAddWindow();

signals:
    // Carries the record as it stands after the addition, and is sent only on success.
    void OnNewMembersAdded(const zorvik::MessageGroupInfo& info);

protected:
    void onEnable(const Route& route) override;
    void onDisable() override { picker.ResetLoader(); }

private:
    void ClearWindows();
    void AddNewGroupChat();
    void AddNewMembers();
    void OnNewChatAdded(const ChatInfoMessage& result);
    void NewMembersAdded(const ChatInfoMessage& result);
    void showError(const QString& text);

    SocialServices& services_;
};

} // namespace zorvik
