/*
 * Wires the tree, accounts, files and functions into one service, keeps a peer for each open link,
 * and answers downloads from the stored files. Messages that the functions send out go to the
 * connected peers of the named user.
 */
#include "standins/cloud/CloudService.h"

#include "standins/cloud/CloudPeer.h"

#include <QUrl>

namespace zorvik::standin {

CloudService::CloudService(Scheduler& scheduler, Database& db, const QString& mediaFolder,
                           PasswordHashing& hashing, CloudAccounts::Verifier verifier)
    : hashing(hashing), tree(scheduler, db), accounts(db, std::move(verifier)), files(db, mediaFolder),
      functions(tree, files, [this](const QString& user, const QJsonObject& message) {
          for (CloudPeer& peer : peers_) {
              if (!user.isEmpty() && peer.user() == user)
                  peer.send(message);
          }
      }) {
    // A token is listed while its device is connected, and none is yet.
    tree.write({{CloudRef{"DeviceTokens"}, {}}});
}

CloudService::~CloudService() = default;

void CloudService::accept(std::unique_ptr<Link> link) {
    const Link* line = link.get();
    const auto peer = peers_.emplace(peers_.end(), *this, std::move(link));
    // Erasing a list element leaves the other iterators valid, so each callback can keep its own
    // until its link closes.
    QObject::connect(line, &Link::closed, line, [this, peer] {
        peer->hangUp();
        peers_.erase(peer);
    });
}

bool CloudService::serves(const HttpRequest& request) {
    return QUrl(request.address).path().startsWith("/files/");
}

HttpResponse CloudService::handle(const HttpRequest& request) {
    // The path /files/a/b splits into an empty part, files, and a/b, which is the name looked up.
    const auto bytes = files.read(QUrl(request.address).path().section('/', 2));
    if (request.verb != "GET" || !bytes)
        return {.status = 404};
    return {.status = 200, .body = *bytes, .headers = {{"Content-Type", "application/octet-stream"}}};
}

} // namespace zorvik::standin
