#include "standins/backend/Users.h"
#include "tests/standins/backend/BackendFixture.h"

#include <sodium.h>

namespace zorvik::test {
namespace {

using BackendAccount = BackendFixture;

TEST_F(BackendAccount, ANameIsUniqueAndPaysTheWelcomeBonusOnce) {
    backend.createPlayer(bala);
    const std::pair<QString, QString> claims[] = {{"asha", "420"}, {"1bala", "420"}, {"bal", "420"},
                                                  {"bala", "200"}, {"bala", "200"},  {"other", "420"}};
    for (const auto& [name, expected] : claims)
        EXPECT_EQ(status(post("/api/checkusername", {{"mobile", bala}, {"_userName", name}})), expected)
            << name;
    EXPECT_EQ(backend.balances(bala), standin::Balances{.bonus = standin::Users::welcomeBonus});
    EXPECT_EQ(backend.userName(bala), "bala");
    EXPECT_EQ(get("/api/checkusernamebala")["data"]["exist"], true);
    EXPECT_EQ(get("/api/referralverification?referralcode=bala")["data"]["isreferral"], true);
    EXPECT_EQ(get("/api/referralverification?referralcode=")["data"]["isreferral"], false);
}

TEST_F(BackendAccount, DetailsAndAvatarAreEditedIndependently) {
    const QString hostile = "x'); DROP TABLE users; --";
    post("/api/updateuser", userBody(asha, {{"FirstName", hostile}}));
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
    EXPECT_EQ(post("/api/updatekyc", pan)["data"],
              (QJsonObject{{"pancardstatus", 1}, {"addressp_status", 0}}));

    world.advance(backend.switches().reviewSeconds);
    const QJsonObject proof = with(pan, {{"PancardNo", ""},
                                         {"add_proof_type", "Voter"},
                                         {"addressProofno", "V1"},
                                         {"address_Proof_doc", jpeg}});
    EXPECT_EQ(post("/api/updatekyc", proof)["data"],
              (QJsonObject{{"pancardstatus", 2}, {"addressp_status", 1}}));
}

TEST_F(BackendAccount, PayoutDetailsChangeOnlyThroughAReview) {
    const auto save = [&](const char* option, const QString& id) {
        return status(post("/api/update_backaccount",
                           {{"mobile", asha}, {"option", option}, {"BankUPIId", id}, {"BankUPIId_NR", id}}));
    };
    EXPECT_EQ(save("12", "new@bank"), "420");
    EXPECT_EQ(save("11", "no-at-sign"), "420");
    EXPECT_EQ(save("11", "old@bank"), "200");
    EXPECT_EQ(save("11", "thief@bank"), "420");
    EXPECT_EQ(save("12", "new@bank"), "200");
    EXPECT_EQ(save("12", "third@bank"), "420");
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
    for (const Package kind : {Package::Good, Package::Truncated, Package::Tampered}) {
        backend.switches().package = kind;
        const QByteArray file =
            raw("GET", get("/api/AppVersion?version=3.5")["download_url"].toString()).body;
        const auto* bytes = reinterpret_cast<const uchar*>(file.data());
        const qsizetype length = file.size() - crypto_sign_BYTES;
        const int verdict = crypto_sign_verify_detached(bytes + length, bytes, length,
                                                        reinterpret_cast<const uchar*>(key.data()));
        EXPECT_EQ(verdict == 0, kind == Package::Good);
    }
}

} // namespace
} // namespace zorvik::test
