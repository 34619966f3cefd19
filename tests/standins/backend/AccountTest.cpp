/*
 * Drives the account endpoints through raw requests: claiming a name, editing details, submitting
 * identity documents, changing payout details and fetching an update package. Each test starts in
 * a fresh world where Asha already has an account, and reads the outcome from a later reply or
 * from the backend itself. Reviews finish only as virtual time passes, so the checks before and
 * after a jump of reviewSeconds describe two different states and can't be reordered.
 */
#include "standins/backend/Users.h"
#include "tests/standins/backend/BackendFixture.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <sodium.h>

namespace zorvik::test {
namespace {

using BackendAccount = BackendFixture;

TEST_F(BackendAccount, ANameIsUniqueAndPaysTheWelcomeBonusOnce) {
    backend.createPlayer(bala);
    // The order matters, since all claims are made for one account. The fixture's player holds
    // "asha", "bala" is accepted and may be claimed again by its owner, and "other" is refused
    // once the account has its name.
    const std::pair<QString, QString> claims[] = {{"asha", "420"}, {"1bala", "420"}, {"bal", "420"},
                                                  {"bala", "200"}, {"bala", "200"},  {"other", "420"}};
    for (const auto& [name, expected] : claims)
        EXPECT_EQ(status(post("/api/checkusername", {{"mobile", bala}, {"_userName", name}})), expected)
            << name;
    // Two claims were answered with "200", yet there is one bonus. The comparison covers every
    // part of the wallet, so a bonus booked as a deposit would fail too.
    EXPECT_EQ(backend.balances(bala), standin::Balances{.bonus = standin::Users::welcomeBonus});
    EXPECT_EQ(backend.userName(bala), "bala");
    EXPECT_EQ(get("/api/checkusernamebala")["data"]["exist"], true);
    EXPECT_EQ(get("/api/referralverification?referralcode=bala")["data"]["isreferral"], true);
    EXPECT_EQ(get("/api/referralverification?referralcode=")["data"]["isreferral"], false);
}

TEST_F(BackendAccount, DetailsAndAvatarAreEditedIndependently) {
    const QString hostile = "x'); DROP TABLE users; --";
    // The quote and the SQL must come back character for character, which shows that the name is
    // stored as data and not run as part of a statement.
    post("/api/updateuser", userBody(asha, {{"FirstName", hostile}}));
    // This request sends the picture with a blank first name, so the check below proves that a
    // blank field leaves the stored value alone.
    const QJsonValue user = post("/api/updateuser", userBody(asha, {{"image_str", jpeg}}))["data"];
    EXPECT_EQ(user["FirstName"], hostile);
    EXPECT_EQ(raw("GET", user["avatar_url"].toString()).body.toBase64(), jpeg);
    EXPECT_EQ(post("/api/updateuser", userBody(asha))["data"]["avatar_url"], user["avatar_url"]);
}

TEST_F(BackendAccount, EachDocumentIsPendingAndThenVerified) {
    const QJsonObject pan{{"mobile", asha},       {"PancardNo", "ABCDE1234F"}, {"pan_doc", jpeg},
                          {"add_proof_type", ""}, {"addressProofno", ""},      {"address_Proof_doc", ""}};
    EXPECT_EQ(status(post("/api/updatekyc", with(pan, {{"PancardNo", "1234567890"}}))), "420");
    EXPECT_EQ(status(post("/api/updatekyc", with(pan, {{"pan_doc", ""}}))), "420");
    // A status goes from 0, nothing submitted, to 1, waiting for review, and then to 2, verified.
    // The two refused requests above must not have started a review.
    EXPECT_EQ(post("/api/updatekyc", pan)["data"],
              (QJsonObject{{"pancardstatus", 1}, {"addressp_status", 0}}));

    world.advance(backend.switches().reviewSeconds);
    // The number of the first document is blank here, and its status must still rise to 2 by the
    // review alone while the second document starts at 1.
    const QJsonObject proof = with(pan, {{"PancardNo", ""},
                                         {"add_proof_type", "Voter"},
                                         {"addressProofno", "V1"},
                                         {"address_Proof_doc", jpeg}});
    EXPECT_EQ(post("/api/updatekyc", proof)["data"],
              (QJsonObject{{"pancardstatus", 2}, {"addressp_status", 1}}));
}

TEST_F(BackendAccount, PayoutDetailsChangeOnlyThroughAReview) {
    // Option "11" enters the first id and "12" asks to change it. The id is sent in both fields,
    // so the option alone decides which of the two applies.
    const auto save = [&](const char* option, const QString& id) {
        return status(post("/api/update_backaccount",
                           {{"mobile", asha}, {"option", option}, {"BankUPIId", id}, {"BankUPIId_NR", id}}));
    };
    EXPECT_EQ(save("12", "new@bank"), "420");
    EXPECT_EQ(save("11", "no-at-sign"), "420");
    EXPECT_EQ(save("11", "old@bank"), "200");
    // A second "11" would replace the id without a review, so it is refused once one is stored.
    // Likewise "12" fails before there is an id to change, and again while a change is waiting.
    EXPECT_EQ(save("11", "thief@bank"), "420");
    EXPECT_EQ(save("12", "new@bank"), "200");
    EXPECT_EQ(save("12", "third@bank"), "420");
    // Until the review ends the old id stays in force, and only the status shows that a change is
    // under way.
    EXPECT_EQ(recordOf(asha)["BankUPIId"], "old@bank");
    EXPECT_EQ(recordOf(asha)["BankUPIId_status"], "Pending");

    world.advance(backend.switches().reviewSeconds);
    EXPECT_EQ(recordOf(asha)["BankUPIId"], "new@bank");
    EXPECT_EQ(recordOf(asha)["BankUPIId_status"], "");
    EXPECT_EQ(recordOf(asha)["isBankDetailsSubmitted"], false);
}

TEST_F(BackendAccount, OnlyAGoodUpdatePackageVerifies) {
    using Package = standin::Switches::Package;
    const QByteArray key = QByteArray::fromHex(backend.updatePublicKey().toLatin1());
    backend.switches().update = standin::Switches::Update::Optional;
    // What the signature covers: the name, a version and the digest of the bytes before the statement.
    const auto verdict = [&](const QByteArray& file) -> QString {
        // The file ends with the statement, a signature of 64 bytes and the statement's length in
        // 4 bytes, big-endian; hence 68. In a file of 1000 bytes with a length of 100, the package
        // is the first 832 bytes, the statement starts at 832 and the signature at 932.
        const qsizetype length =
            file.size() < 68 ? 0 : qFromBigEndian<quint32>(file.constData() + file.size() - 4);
        const qsizetype packageSize = file.size() - 68 - length;
        // A length greater than the file makes packageSize negative. This must be caught before
        // the sizes are used as offsets into the data.
        if (length <= 0 || packageSize < 0)
            return "unreadable";
        const QByteArray statement = file.mid(packageSize, length);
        const auto* signature = reinterpret_cast<const uchar*>(file.constData() + packageSize + length);
        // The signature is checked before the statement is parsed, so the digest and the version
        // are taken only from signed bytes.
        if (crypto_sign_verify_detached(signature, reinterpret_cast<const uchar*>(statement.data()), length,
                                        reinterpret_cast<const uchar*>(key.data())) != 0)
            return "unsigned";
        const QJsonObject covered = QJsonDocument::fromJson(statement).object();
        const QByteArray digest =
            QCryptographicHash::hash(file.left(packageSize), QCryptographicHash::Sha256);
        // The signature covers the statement and not the package itself. Changed package bytes
        // therefore pass the check above and are found only by their digest.
        if (covered["sha256"].toString() != digest.toHex())
            return "another package";
        return covered["name"].toString() + " " + QString::number(covered["version"].toInt());
    };
    // An old package verifies as well and differs only in its version, 1 instead of 22. A good
    // signature says nothing about age.
    const std::pair<Package, QString> cases[] = {{Package::Good, "zorvik 22"},
                                                 {Package::Truncated, "unreadable"},
                                                 {Package::Tampered, "another package"},
                                                 {Package::Old, "zorvik 1"}};
    for (const auto& [kind, expected] : cases) {
        backend.switches().package = kind;
        const QByteArray file =
            raw("GET", get("/api/AppVersion?version=3.5")["download_url"].toString()).body;
        EXPECT_EQ(verdict(file), expected);
    }
}

} // namespace
} // namespace zorvik::test
