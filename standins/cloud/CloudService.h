#pragma once

#include "standins/cloud/CloudAccounts.h"
#include "standins/cloud/CloudFiles.h"
#include "standins/cloud/CloudFunctions.h"
#include "standins/cloud/LiveTree.h"
#include "standins/common/Service.h"

#include <list>

namespace zorvik::standin {

class CloudPeer;
class PasswordHashing;

// The stand-in for the hosted application backend; docs/cloud-protocol.md describes what it speaks.
// Clients talk to it over links, and fetch stored files over HTTP under "/files/".
class CloudService final : public LinkService, public HttpService {
public:
    CloudService(Scheduler& scheduler, Database& db, const QString& mediaFolder, PasswordHashing& hashing,
                 CloudAccounts::Verifier verifier);
    ~CloudService() override;

    /// The largest message that a client may send.
    static constexpr qint64 largestMessage = 512 << 10;

    void accept(std::unique_ptr<Link> link) override;
    qint64 maxMessageBytes() const override { return largestMessage; }
    static bool serves(const HttpRequest& request);
    HttpResponse handle(const HttpRequest& request) override;

    /// Where passwords are hashed and checked.
    PasswordHashing& hashing;
    LiveTree tree;
    CloudAccounts accounts;
    CloudFiles files;
    CloudFunctions functions;

private:
    std::list<CloudPeer> peers_;
};

} // namespace zorvik::standin
