#include "tests/support/World.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zorvik::test {

HttpResponse World::handle(const HttpRequest& request) {
    if (!request.address.endsWith("api/nextbit"))
        return StandIns::handle(request);
    const QString event = QJsonDocument::fromJson(request.body).object().value("EventID").toString();
    if (const auto answered = betAnswers_.find(event); !event.isEmpty() && answered != betAnswers_.end())
        return answered->second;
    HttpResponse response = StandIns::handle(request);
    // A refused bet is not remembered, so the same event can be tried again.
    if (!event.isEmpty() && response.ok())
        betAnswers_[event] = response;
    return response;
}

} // namespace zorvik::test
