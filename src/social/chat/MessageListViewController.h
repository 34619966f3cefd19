#pragma once

#include "social/frame/Badge.h"
#include "social/list/PersonRow.h"

namespace zorvik {

/// One chat in the inbox, with its last message and its unread count.
class MessageListViewController : public PersonRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, LastMessageLabel)
    ZORVIK_CONTROL(Label, UnreadLabel)

public:
    explicit MessageListViewController(SocialServices& services) : PersonRow(services) {}

    void DisplayGroupMessage(const MessageGroupInfo& info);
    Q_INVOKABLE void NavigateToMessaning();

protected:
    void clear() override;

private:
    std::optional<MessageGroupInfo> MessageInfo;
    Badge unread_{UnreadLabel};
};

} // namespace zorvik
