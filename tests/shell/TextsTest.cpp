/*
 * Checks the shell's small text functions directly, without a phone or a backend: number prefixes,
 * codes in messages, e-mail addresses, links, times and invitation codes. The tests share no
 * state, and their tables put inputs that nearly match beside those that do.
 */
#include "platform/engine/Random.h"
#include "shell/EmailAddress.h"
#include "shell/Invitations.h"
#include "shell/Utils.h"
#include "shell/scripts/HyperText.h"
#include "shell/scripts/TimeUtils.h"
#include "shell/signin/SignInTexts.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace zorvik::test {

TEST(SignInTexts, ANumberLosesItsPrefix) {
    // The expected results are separate because a typed number and one picked from the phone's
    // hint follow different rules.
    struct Case {
        QString entry, typed, picked;
    };
    const QString number = "9876543210";
    // Rows where the two part: from 91876543210 typing keeps the last ten digits, 1876543210,
    // while picking drops 91 and leaves nine. Typing also strips the zero of 0876543210, which
    // picking keeps. Spaces count as characters, so "98765 43210" has eleven and loses its first.
    for (const auto& [entry, typed, picked] :
         std::initializer_list<Case>{{number, number, number},
                                     {"+919876543210", number, number},
                                     {"0919876543210", number, number},
                                     {"09876543210", number, number},
                                     {"919876543210", number, number},
                                     {"+0919876543210", number, number},
                                     {"98765 43210", "8765 43210", "8765 43210"},
                                     {"91876543210", "1876543210", "876543210"},
                                     {"0876543210", "876543210", "0876543210"},
                                     {"123459876543210", "123459876543210", "123459876543210"}}) {
        EXPECT_EQ(typedNumberWithoutPrefix(entry), typed) << entry.toStdString();
        EXPECT_EQ(pickedNumberWithoutPrefix(entry), picked) << entry.toStdString();
    }
    // Neither nine digits nor twelve blanks make a number, and both give an empty text.
    EXPECT_EQ(pickedNumberWithoutPrefix("987654321"), "");
    EXPECT_EQ(pickedNumberWithoutPrefix(QString(12, ' ')), "");
}

TEST(SignInTexts, TheOtpIsTheFirstSixCharacterWordWithADigit) {
    // "within" has six characters but no digit, so the search goes on to 654321. A full stop stuck
    // to the code makes seven characters and hides it. Letters come back in lower case, and a
    // message naming the sender as "zorvik" is not read at all.
    for (const auto& [sms, otp] : std::initializer_list<std::pair<QString, QString>>{
             {"Zorvik code 123456 .", "123456"},
             {"Zorvik code 123456.", ""},
             {"ZORVIK: within 10 minutes  use 654321 or 111111", "654321"},
             {"Zorvik secret AB12CD", "ab12cd"},
             {"zorvik code 123456", ""},
             {"Your bank's code is 123456", ""}})
        EXPECT_EQ(otpOfSms(sms), otp) << sms.toStdString();
}

TEST(EmailAddress, AcceptsAddressesAndRefusesNearMissesWithoutSearchingForEver) {
    for (const char* valid : {"a@ex.in", "first.last@mail.example.info", "x-1@192.168.0.255", "1.2@ab.co"})
        EXPECT_TRUE(validateEmail(valid)) << valid;
    // A lone digit before the @ is refused although 1.2 passes, and a line break at the end is not
    // overlooked.
    for (const char* invalid :
         {"", "1@ex.in", "a@e.in", "a.@ex.in", "ab@ex.museum", "ab@1.2.3.256", "ab@ex.in\n"})
        EXPECT_FALSE(validateEmail(invalid)) << invalid;
    // Many repeated groups with a wrong last character, and then a very long name, are inputs on
    // which a backtracking pattern can take extremely long or run out of stack.
    EXPECT_FALSE(validateEmail("ab@" + QString("aaaaaa.").repeated(35) + "!"));
    EXPECT_FALSE(validateEmail(QString(5'000'000, 'a') + "@ex.in"));
}

TEST(Links, AreReadAndWrittenEscaped) {
    EXPECT_EQ(
        HyperText::feedbackMail("a@ex.in"),
        "mailto:a@ex.in?subject=Elmbrook%20Feedback%20&body=Please%0D%0Aprovide%20your%20feedback%20here...");
    LinkParameters link;
    // The text must be split at & before it is decoded, or the %26 in the name would cut it in
    // two. The empty part between && is skipped, and a key without a value still counts as
    // present.
    link.SetRequestParameters("?by=Asha+K%26Co&&flag");
    EXPECT_EQ(link.GetValue("by"), "Asha K&Co");
    EXPECT_TRUE(link.HasKey("flag"));
    EXPECT_EQ(Utils::GetFileExtension("a.b/c.tar.gz"), "gz");
    // The dot of a directory is no extension; without one in the last part, the whole name comes
    // back.
    EXPECT_EQ(Utils::GetFileExtension("a.b/name"), "name");
}

TEST(TimeUtils, IgnoresTheTimeZone) {
    // The offset of 19800 seconds is five and a half hours. Real UTC would give 66,600,000, but
    // the clock reading is taken as it stands: one day, 86,400,000.
    EXPECT_EQ(TimeUtils::totalMilliseconds(QDateTime({1970, 1, 2}, {0, 0}, Qt::OffsetFromUTC, 19800)),
              86'400'000);
}

TEST(Links, AnInvitationCodeBeginsWithTheName) {
    SeededRandom random(1);
    EXPECT_TRUE(
        GetNewNameWithNumber(random, "Om prakash").contains(QRegularExpression(R"(^OMPR\d{4}[A-Z]{4}$)")));
    EXPECT_EQ(GetNewNameWithNumber(random, ""), "");
}

} // namespace zorvik::test
