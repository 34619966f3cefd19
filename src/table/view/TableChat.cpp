/*
 * Turns a tapped phrase or a typed line into the one signal `said`, whose event code tells the two
 * apart; what happens to the text is up to the listeners.
 */
#include "table/view/TableChat.h"

#include "platform/engine/Log.h"
#include "session/StaticStrings.h"
#include "table/protocol/TableEvents.h"

namespace zorvik {

TableChat::TableChat(Log& log, QObject* owner) : QObject(owner), log_(log) {
    ChatButton.onClick([this] { PanelChat.SetActive(!PanelChat.active); });
    SendChat.onClick([this] { OnEndChat(); });
    connect(&inputChat, &Input::submitted, this, &TableChat::OnEndChat);
}

QStringList TableChat::phrases() const {
    return {StaticStrings::chatMessages.begin(), StaticStrings::chatMessages.end()};
}

void TableChat::SendMessageEvent(const QString& phrase) {
    log_.info("Button Clicked " + phrase);
    emit said(quickChatEvent, phrase);
}

// The send button and a submitted line both end here and close the panel; a quick phrase leaves it
// open.
void TableChat::OnEndChat() {
    PanelChat.SetActive(false);
    emit said(typedChatEvent, inputChat.text);
}

} // namespace zorvik
