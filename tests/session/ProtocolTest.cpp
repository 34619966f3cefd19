#include "tests/session/SessionTest.h"

namespace zorvik::test {
namespace {

// These members can be initialised from the session because the SessionTest constructor has
// already run and set UserId to 9876543210. The API members are references into the session, while
// me is a copy and keeps the number even after a logout clears UserId.
struct Protocol : SessionTest {
    const QString me = values.UserId;
    SignInApi& signIn = session.signIn;
    TableApi& table = session.table;
    AccountApi& account = session.account;
    WalletApi& wallet = session.wallet;
};

TEST_F(Protocol, EachRequestHasItsAddressAndBody) {
    const struct {
        std::function<void()> call;
        // Verb, space and address, where the address is cut so that the closing slash of the base
        // address stays in. A path appended with its own leading slash therefore shows two, as in
        // //api/getbot, while /api/registration shows one. The difference is part of the protocol
        // that is pinned here.
        QString line;
        QByteArray body;
    } cases[] = {
        {[&] { signIn.ZorvikGetUserDetails("9 8&x=1", "a&&b#", {}); },
         "GET //api/registration?mobile=9%208%26x%3D1&&mobileVerificationID=a%26%26b%23"},
        {[&] { signIn.GetUserDetails("ann", "987654321", "", "secret", {}); },
         "GET //api/registration?mobile=ann"},
        {[&] { signIn.GetUserDetails("ann", "", "a@b.in", "", {}); },
         "GET //api/registration?mobile=a%40b.in"},
        {[&] { signIn.GetUserDetails("ann", me, "a@b.in", "", {}); },
         "GET //api/registration?mobile=9876543210"},
        {[&] { signIn.GameVerifyOTPAPICall(me, "123456", {}); }, "PUT /api/registration",
         R"({"mobile":"9876543210","otp":"123456"})"},
        {[&] { signIn.UpdateTokenAPICall(me, "t"); }, "PUT /admin/updatetoken",
         R"({"mobile":"9876543210","token":"t"})"},
        {[&] { signIn.CheckForApplicationUpdate(); }, "GET //api/AppVersion?version=3.5"},
        {[&] { table.CallBotEnter(0.5, 64, 512, "T1", "P", {}, "r1", 2); }, "POST //api/getbot",
         R"({"game_name":"Standard","game_room":"room7","bitamount":"0.5","mobile":"9876543210","PotLimit":"512",)"
         R"("MaxChaal":"64","TableId":"T1","usertype":"P","BidType":"Start","NewGeneratedId":"r1","howManyBot":2})"},
        {[&] { table.CallGameExitForBotOnly("cpu1", "B"); }, "POST //api/gameexist",
         R"({"game_room":"room7","gamestatus":"close","mobile":"cpu1","usertype":"B"})"},
        {[&] {
             // In doubles 0.1 + 0.2 is 0.30000000000000004. The expected amount of "0.3" shows
             // that the sum is rounded before it becomes text, so binary noise does not reach the
             // server.
             table.postSeatBet(
                 table.makeNextBit(me, 0.1 + 0.2, "r", "-", "Boot", "P", "3", "r1", "r1/me/S0"));
         },
         "POST /api/nextbit",
         R"({"amount":"0.3","symboles":"-","mobile":"9876543210","game_room":"r","game_name":"Standard : Next Bit",)"
         R"("BidType":"Boot","usertype":"P","GameRoom_2":"3","NewGeneratedId":"r1","EventID":"r1/me/S0"})"},
        {[&] { table.CallSavedCards("", "1_2", "1_3", "4_14", "HighCard", "P", "3", 7, 2, "r1", me); },
         "POST //api/save_carduser",
         R"({"mobile":"9876543210","GameId":"","GameName":"Standard","Card1":"1_2","Card2":"1_3","Card3":"4_14",)"
         R"("Priority":"HighCard","BotType":"P","GameRoom_2":"3","Rand_next":7,"amount":2,"NewGeneratedId":"r1",)"
         R"("start_chal":"D"})"},
        {[&] { table.GameExitErrorDetailsAPICall("m", "c1", "c2", "c3", "id", "r1"); }, "POST //api/geterror",
         R"({"message":"m","Custom":"c1","Custom2":"c2","Custom3":"c3","mobile":"id","Gameroom":"r1"})"},
        {[&] { account.UpdateBankInfoCall(me, "123", "IFSC1", "IFSC", "2", {}); },
         "POST //api/update_backaccount",
         R"({"mobile":"9876543210","Account_no":"","back_ifsc_code":"","back_name":"IFSC","option":"2",)"
         R"("NewAccount_no":"123","Newback_ifsc_code":"IFSC1","BankUPIId":"","BankUPIId_NR":""})"},
        {[&] { account.UpdateKYCInfoCall(me, "pan", "Voter", "no", "panPic", "proofPic", {}); },
         "POST //api/updatekyc",
         R"({"mobile":"9876543210","PancardNo":"pan","add_proof_type":"Voter","address_Proof_doc":"proofPic",)"
         R"("addressProofno":"no","pan_doc":"panPic"})"},
        {[&] { account.CallUserName("../x", {}); }, "GET //api/checkusername..%2Fx"},
        {[&] { account.CheckReferralCode("ann@1", {}); },
         "GET //api/referralverification?referralcode=ann%401"},
        {[&] { account.UpdateRefferralCodeAPICall("ann", {}); }, "POST //api/updatereferral",
         R"({"referral_codeby":"ann","mobile":"9876543210","second":"Update"})"},
        {[&] {
             // A page adds its number and size to the address, here 2 and 12. The next row passes
             // {} in its place and expects no paging parameters at all.
             wallet.GetWithdrawDetails(me, WalletApi::Page{2, 12}, {});
         },
         "GET //api/getwithdrawdetials?mobile=9876543210&&pageIndex=2&&PageS=12"},
        {[&] { wallet.GetReferDetails("", {}, {}); }, "GET //api/getreferdetails?mobile="},
        {[&] { wallet.CallBonusCode({}); }, "POST //api/get_banner", "{}"},
    };
    for (const auto& [call, line, body] : cases) {
        // Without this, front() below would still be the request of the first row.
        phone.http.sent.clear();
        call();
        // This has to be an ASSERT, since front() on an empty container is undefined. The count
        // also catches a call that sends its request twice.
        ASSERT_EQ(phone.http.sent.size(), 1u) << line;
        const HttpRequest& sent = phone.http.sent.front();
        EXPECT_EQ(sent.verb + " " + sent.address.mid(session.rest.BaseAPI.size() - 1), line);
        EXPECT_EQ(sent.body, body);
        // The content type is expected exactly when there is a body. The {} of the last row is a
        // body too, so even an empty JSON object needs the header.
        EXPECT_EQ(sent.headers,
                  (body.isEmpty() ? HttpHeaders{} : HttpHeaders{{"Content-Type", "application/json"}}));
    }
}

TEST_F(Protocol, TheHostsOwnRequestsLeaveTheBaseAddressesPathBehind) {
    Messages messages(world.scheduler, phone.device, phone.log);
    const RestClient rest(world.scheduler, phone.http, messages, "https://api.example:8443/zorvik/v2");
    // The base address is given without a closing slash and gets one. The test above relies on
    // that slash when it cuts addresses at BaseAPI.size() - 1.
    EXPECT_EQ(rest.BaseAPI, "https://api.example:8443/zorvik/v2/");
    // Scheme, host and port 8443 survive, while the path /zorvik/v2 is dropped.
    EXPECT_EQ(rest.hostAddress("/api/nextbit"), "https://api.example:8443/api/nextbit");
}

TEST_F(Protocol, EachFaultGivesTheEndpointsFailureReply) {
    // What the caller hears, as a pattern; '|' separates two callbacks.
    const QString bare = "500", error = "500 (Connection refused|HTTP error 404)", own = "500 [^|]+";
    // A bare reply has a status and no message, own accepts one non-empty message of the
    // endpoint's choosing, and nothing demands that no callback and no watched signal came. The
    // class [^|] in own keeps a second callback from being swallowed as part of the message.
    const QString parsing = "500 Parsing Error!!!", format = "500 Format Error!!!", nothing = "";
    const struct {
        std::function<void()> call;
        // The three kinds of fault: transport is a network error or HTTP 404, noRecord is a 200
        // whose body is empty or null, and unreadable is a 200 whose body does not fit the reply's
        // record. One pattern has to fit all answers of its kind, so the online count uses (-1)?
        // where one body may be reported and another stay silent.
        QString transport, noRecord, unreadable;
    } endpoints[] = {
        {[&] { signIn.ZorvikAddNewUserAPICall(note()); }, error, parsing, format},
        {[&] { signIn.ZorvikGetUserDetails(me, "", note()); }, "500 Network Error!!!", "none", bare},
        {[&] { signIn.GameVerifyOTPAPICall(me, "1", note()); }, bare, "none", bare},
        {[&] { signIn.CheckForApplicationUpdate(); }, nothing, nothing, nothing},
        {[&] { table.CallGameEnter(1, 1, 1, "", "P", note(), ""); }, bare, bare, bare},
        {[&] { table.CallGameEnter(1, 1, 1, "", "B", note(), ""); }, nothing, nothing, nothing},
        {[&] { table.CallGameEnterForBotOnly("cpu", 1, 1, 1, "", "B", note(), ""); }, "500 cpu", "500 cpu",
         "500 cpu"},
        {[&] { table.CallGameEnterForBotOnly("cpu", 1, 1, 1, "", "P", note(), ""); }, nothing, nothing,
         nothing},
        {[&] { table.CallBotEnter(1, 1, 1, "", "P", note(), "", 1); }, bare, bare, bare},
        {[&] { table.CallGameExit("B", note()); }, bare, bare, bare},
        {[&] { table.CallUpdateAmount2(1, "r", "-", "Boot", "P", "1", ""); }, nothing, nothing, nothing},
        {[&] { table.postSeatBet({.game_room = "r", .EventID = "e"}, accepted()); }, nothing, nothing,
         nothing},
        {[&] { session.online.OnPlayersOnline("Free", 2, note()); }, "-1", "(-1)?", "-1"},
        {[&] { account.CallUserNamePost("ann", note()); }, error, format, own},
        {[&] { account.CallUserName("ann", note()); }, error, format, own},
        {[&] { account.CheckReferralCode("ann", note()); }, "500 Error : (Conn|HTTP).*", format, own},
        {[&] { account.UpdateAvatarAPICall(me, QString(200, 'x'), note()); }, error, parsing, own},
        {[&] { account.UpdateBankInfoCall(me, "", "", "", "1", note()); }, error, parsing, own},
        {[&] { account.UpdateKYCInfoCall(me, "", "", "", "", "", note()); }, error, parsing, own},
        {[&] { account.UpdateRefferralCodeAPICall("ann", note()); }, bare, bare, bare},
        {[&] { account.OnUpdateDisId("d", note()); }, nothing, nothing, bare},
        {[&] { wallet.RefreshCoins(); }, nothing, nothing, nothing},
        {[&] { wallet.GetDepositDetails(me, {}, note()); }, bare, bare, bare},
        {[&] { wallet.GetWithdrawDetails(me, {}, note()); }, bare, bare, bare},
        {[&] { wallet.GetBonusDetails(me, {}, note()); }, bare, bare, bare},
        {[&] { wallet.GetReferDetails(me, {}, note()); }, bare, bare, bare},
        {[&] { wallet.GameWithdrawDetailsAPICall({}, note()); }, error, own, own},
        {[&] { wallet.CallBonusCode(note()); }, error, "500 Format Error", own},
        {[&] { session.offers.GetBannerDetails(me, note()); }, bare, bare, bare},
    };
    // No fault may pass for a success or change the session.
    const auto unexpected = [&] { heard << "signal"; };
    // A signal adds an entry of its own, so a reply that should read 500 becomes 500|signal and no
    // longer fits its pattern.
    QObject::connect(&signIn, &SignInApi::upToDate, unexpected);
    QObject::connect(&signIn, &SignInApi::otpRefused, unexpected);
    QObject::connect(&values, &StaticValues::walletChanged, unexpected);
    QObject::connect(&values, &StaticValues::profileChanged, unexpected);
    QObject::connect(&session.config, &ServerConfig::OnRefreshUIPotChaal, unexpected);

    for (const auto& endpoint : endpoints) {
        // Plays one fault against one endpoint. The notes are cleared first because the same list
        // serves all rows, and the answer has to be in place before the call is made.
        const auto check = [&](const HttpResponse& response, const QString& expected) {
            heard.clear();
            phone.http.answer("", response);
            endpoint.call();
            world.settle();
            // The pattern is anchored at both ends, so a missing or additional callback fails as
            // well as a wrong text. Alternatives inside a pattern need their own parentheses, as
            // in error, or each anchor would bind to just one of them.
            EXPECT_TRUE(QRegularExpression("^" + expected + "$").match(heard.join('|')).hasMatch())
                << phone.http.sent.back().address << " answered " << response.body.left(40).toStdString()
                << ": heard " << heard.join('|') << ", expected " << expected;
        };
        check({.networkError = "Connection refused"}, endpoint.transport);
        // The body claims success on purpose: the HTTP status has to win over the status inside
        // the record.
        check({.status = 404, .body = R"({"status":"200"})"}, endpoint.transport);
        for (const char* body : {"", "null"})
            check({.status = 200, .body = body}, endpoint.noRecord);
        // In turn: a page instead of JSON, a record cut off inside a key, an array where an object
        // belongs, a status of the wrong type, and 100,000 opening brackets, which could exhaust
        // the stack of a parser that recurses without a depth limit.
        for (const QByteArray& body :
             {QByteArray("<html>"), QByteArray(R"({"status":"200","da)"), QByteArray("[1]"),
              QByteArray(R"({"status":{}})"), QByteArray(100'000, '[')})
            check({.status = 200, .body = body}, endpoint.unreadable);
    }
}

TEST_F(Protocol, NothingIsSentWithoutARoomAUserOrAPicture) {
    QObject::connect(&account, &AccountApi::avatarRefused, [&] { heard << "refused"; });
    // Calls that take no room argument are tested through this cleared choice. The calls further
    // down that name their room get an empty one directly, and postSeatBet gets a record with
    // nothing filled in.
    session.choice.FullRoomName.clear();
    table.CallGameEnter(1, 1, 1, "", "P", note(), "");
    table.CallGameEnterForBotOnly("cpu", 1, 1, 1, "", "B", note(), "");
    table.CallBotEnter(1, 1, 1, "", "P", note(), "", 1);
    table.CallGameExit("P", note());
    table.CallUpdateAmount2(1, "", "-", "Boot", "P", "1", "");
    table.CallUpdateAmountForDestroyCallByMaster("id", 0, "", "-", "Destroy", "P", "1", "");
    table.postSeatBet({}, accepted());
    signIn.ZorvikGetUserDetails("", "id", note());
    // One character short of the 200 that the fault test above sends successfully, so this pins
    // the lower bound for a picture.
    account.UpdateAvatarAPICall(me, QString(199, 'x'), note());
    // Settling before the check also exposes a request that would be sent with a delay.
    world.settle();
    EXPECT_TRUE(phone.http.sent.empty());
    // Among all the callbacks handed over, one is run, with a bare 500. The short picture is
    // reported through the avatarRefused signal.
    EXPECT_EQ(heard, QStringList({"500", "refused"}));
}

TEST_F(Protocol, TheLogHoldsNoSecretNumberOrPicture) {
    // Whatever must not be logged carries the marker SECRET, so one search at the end covers all
    // of it. The picture has 306 characters and so passes the minimum length; a shorter one would
    // never be sent and would prove nothing.
    const QString picture = "SECRET" + QString(300, 'x');
    // The reply returns the sensitive fields under their own names. Its message also quotes the
    // value of BankUPIId in free text, so hiding the named fields alone is not enough.
    phone.http.answer("", R"({"status":"200","message":"Pay to SECRETupi?","data":{"city":"Pune",
        "otp_ref_Id":"SECRETid","password":"SECRETpw","otp":"SECRETotp","Account_no":"SECRETaccount",
        "NewAccount_no":"SECRETnew","BankUPIId":"SECRETupi","BankUPIId_NR":"SECRETupi2","PancardNo":"SECRETpan",
        "addressProofno":"SECRETproof","avatar_url":")" +
                              picture.toUtf8() + "\"}}");
    phone.http.answer("getbot", R"({"status":"200","data":[{"password":"SECRETbot"}]})");
    // This has to stay the first call, because the last check of the test expects the first log
    // line to be its PUT request.
    signIn.GameVerifyOTPAPICall(me, "SECRETcode", {});
    signIn.signInWithPassword(me, "SECRETpassword", {});
    signIn.UpdateTokenAPICall(me, "SECRETtoken");
    account.UpdateAvatarAPICall(me, picture, {});
    // The option decides which field carries the number: the request table above shows option 2
    // filling NewAccount_no and leaving Account_no and both UPI fields empty. Several options are
    // tried so that hiding does not depend on one field.
    for (const char* option : {"1", "2", "11", "12"})
        account.UpdateBankInfoCall(me, "SECRETnumber", "", "", option, {});
    account.UpdateKYCInfoCall(me, "SECRETa", "Voter", "SECRETb", "SECRETc", "SECRETd", {});
    // The picture sits in JSON that is itself the text of a message field, so its quotes are
    // escaped again in the request body.
    table.GameExitErrorDetailsAPICall(R"({"uploadPic":")" + picture + "\"}", "", "", "", "", "");
    table.CallSavedCards("r", "SECRET1", "SECRET2", "SECRET3", "SECRETrank", "B", "1", 0, 1, "", "");
    world.settle();

    phone.http.restore();
    phone.http.answer("getbot", R"({"status":"200","data":[{"password":"SECRETbot"}]})");
    // The message quotes the account number that the withdrawal below sends, while no field of
    // this reply holds it. Hiding it takes knowledge of the request as well as the reply.
    phone.http.answer("refund", R"({"status":"201","message":"Pay to SECRETmine?"})");
    // Cut off inside the id, this reply is not valid JSON, so the secret cannot be found by
    // reading the record's fields.
    phone.http.answer("registration", R"({"otp_ref_Id":"SECRETcut)");
    table.CallBotEnter(1, 1, 1, "", "P", {}, "", 1);
    wallet.GameWithdrawDetailsAPICall({.AccountNumber = "SECRETmine"}, {});
    signIn.ZorvikGetUserDetails(me, "SECRETverification", {});
    world.settle();

    EXPECT_FALSE(phone.logged("SECRET")) << phone.logLines.filter("SECRET").join('\n');
    // Proof that replies are logged at all. Without such a line the search for SECRET would also
    // succeed on an empty log.
    EXPECT_TRUE(phone.logged(R"("city":"Pune")"));
    EXPECT_TRUE(phone.logged("File was not in correct format"));
    // A line starts with a time to the millisecond, such as 09:15:02.123, followed by the
    // direction, verb and address. MatchesRegex has to match the whole line, hence the closing
    // wildcard.
    EXPECT_THAT(phone.logLines.first().toStdString(),
                testing::MatchesRegex("[0-9:]{8}\\.[0-9]{3} => PUT http.*/api/registration .*"));
}

} // namespace
} // namespace zorvik::test
