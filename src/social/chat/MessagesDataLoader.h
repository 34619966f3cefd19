/*
 * Declares the screen that joins message paging, sending, online status and calls for one
 * conversation at a time. A route enters through onEnable, which hands its group to
 * LoadMessageGroup, and onDisable ends the visit. What belongs to a visit sits in info_, partner_,
 * the two listeners and the typing timer, while the services, calls_ and sender_ stay for the life
 * of the object.
 */
#pragma once

#include "social/chat/MessagePages.h"
#include "social/chat/MessageSender.h"
#include "social/frame/SocialScreen.h"
#include "social/images/AvatarViewController.h"
#include "social/store/OnlineStatusController.h"

namespace zorvik {

class CallController;
// Declared without its header: a scoped enum has int as its underlying type unless told otherwise,
// so pickImage can take it by value.
enum class MediaSource;

/// The conversation screen: a private chat, a group chat or the comments of a post.
class MessagesDataLoader : public SocialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int maxTextLength MEMBER maxTextLength_ CONSTANT)
    ZORVIK_CONTROL(Label, UsernameLabel)
    ZORVIK_CONTROL(Label, ActivityLabel)
    ZORVIK_CONTROL(Panel, TypingAnimation, Shown::No)
    ZORVIK_CONTROL(Button, GroupMenuBtn)
    ZORVIK_CONTROL(Panel, GroupMenuWindow, Shown::No)
    ZORVIK_CONTROL(Panel, CallWindow, Shown::No)
    ZORVIK_CONTROL(Input, MessageInput)
    ZORVIK_CONTROL(Button, SendBtn)
    ZORVIK_VALUE(bool, isComments)
    ZORVIK_VALUE(bool, isPrivate)
    ZORVIK_MEMBER(zorvik::AvatarViewController, AvatarView)
    ZORVIK_MEMBER(zorvik::MessagePages, pages)

public:
    MessagesDataLoader(SocialServices& services, CallController& calls, QObject* parent = nullptr);

    /// The chat id, or the post's key.
    const QString& GetTargetID() const { return info_.ChatID; }
    void OnNewMembersAdded(const MessageGroupInfo& info);
    /// Whether the push message only announces what has just appeared in this conversation.
    bool alreadyShows(const CloudMessage& notice) const;

    Q_INVOKABLE void AddImageFromGallery();
    Q_INVOKABLE void AddImageFromCamera();
    Q_INVOKABLE void VideoCall() { call(CallType::VIDEO); }
    Q_INVOKABLE void AudioCall() { call(CallType::AUDIO); }
    void ShowGroupMenu();
    Q_INVOKABLE void HideGroupMenu();
    Q_INVOKABLE void OnShowMembers();
    Q_INVOKABLE void OnAddMembers();
    Q_INVOKABLE void OnLeaveGroup();

protected:
    void onEnable(const Route& route) override { LoadMessageGroup(route.group); }
    void onDisable() override;

private:
    void LoadMessageGroup(const MessageGroupInfo& chatInfo);
    void LoadUserMessages(const QString& userId);
    void LoadGroupChat(const QString& groupId);
    void LoadPostComments(const QString& postId);
    void OnInputChanged(const QString& text);
    void HandleMessageTyping(const CloudResult& event);
    void showTyping(bool typing);
    void sendTypedText();
    void pickImage(MediaSource source);
    void call(CallType type);
    void markRead();

    SocialServices& services_;
    CallController& calls_;
    MessageSender sender_;
    OnlineStatusController OnlineController;
    // The open chat, with its member list kept up to date for groups; texts and pictures are
    // addressed with it.
    MessageGroupInfo info_;
    // The other user of a private chat; LoadGroupChat and LoadPostComments leave it alone, and
    // onDisable clears it.
    QString partner_;
    CloudListener typing_;
    CloudListener groupRecord_;
    Task typingRoutine_;
    bool SkipFirstTyping = false;
    // The MEMBER form of Q_PROPERTY needs a data member, so the static limit is repeated here for
    // QML.
    int maxTextLength_ = MessageSender::MaxTextLength;
};

} // namespace zorvik
