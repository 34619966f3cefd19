#include "platform/device/DesktopDevice.h"
#include "standins/backend/SmsInbox.h"
#include "tests/support/Phone.h"
#include "tests/support/Printers.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

namespace zorvik::test {

struct Desktop : testing::Test {
    World world;
    Phone phone{world};
    QTemporaryDir folder;
    DesktopDevice device{world.scheduler, phone.dialer, phone.settings, folder.path()};
};

TEST_F(Desktop, ReceivesOnlyItsOwnSmsAlsoAfterTheLineDropped) {
    QStringList received;
    QObject::connect(&device, &Device::smsReceived, [&](const QString& text) { received << text; });
    device.listenForSms("9876543210");
    world.settle();
    phone.dialer.reachable = false;
    phone.dialer.cut();
    world.settle();
    // Both messages are sent while the line is cut, so the one for this number has to be kept by
    // the inbox and fetched after the reconnection.
    world.backend.inbox().send("9000000002", "for another");
    world.backend.inbox().send("9876543210", "for me");
    world.advance(10);
    EXPECT_FALSE(device.networkReachable());

    phone.dialer.reachable = true;
    ASSERT_TRUE(world.runUntil([&] { return device.notices.notification.active(); }));
    EXPECT_EQ(device.notices.notificationText.text(), "for me");
    world.advance(10);
    // Ten more seconds would reveal a second delivery of the same message, and they also let the
    // notification expire.
    EXPECT_EQ(received, QStringList{"for me"});
    EXPECT_TRUE(device.networkReachable());
    EXPECT_FALSE(device.notices.notification.active);
}

TEST_F(Desktop, OpensOnlyWebAndMailAddresses) {
    QStringList launched;
    device.launcher = [&](const QUrl& url) {
        launched << url.toString();
        return true;
    };
    // The first three are refused and share one toast. The sms address opens the share sheet
    // instead, and its body is percent-decoded before copying: %26 becomes & and %0A a line break.
    for (const char* address :
         {"file:///bin/sh", "/bin/sh", "smb://host/x", "https://ex.in/a", "sms:?body=Hi%20%26%0Abye"})
        device.openAddress(address);
    EXPECT_EQ(launched, QStringList{"https://ex.in/a"});
    EXPECT_EQ(device.notices.toasts().size(), 1) << "the same toast does not pile up";
    device.sheet.copyShared.click();
    EXPECT_EQ(device.clipboardText(), "Hi &\nbye");
    world.advance(4);
    EXPECT_TRUE(device.notices.toasts().isEmpty());
}

TEST_F(Desktop, EveryPickIsAnsweredOnceAndListsOnlyItsKind) {
    for (const char* name : {"b.PNG", "a.mp4", "c.txt"})
        ASSERT_TRUE(QFile(folder.filePath(name)).open(QFile::WriteOnly));
    QStringList answers;
    const auto keep = [&](const QString& path) { answers << path; };
    device.pickMedia(MediaSource::CameraPicture, {}, keep);
    // Starting a second pick while the first is open answers the first with an empty path, which
    // is the "" at the head of `answers`.
    device.pickMedia(MediaSource::GalleryPicture, {}, keep);
    device.media.open(folder.path());
    QStringList listed;
    for (const QVariant& entry : device.media.entries())
        listed << entry.toMap()["name"].toString();
    EXPECT_EQ(listed, (QStringList{"camera", "b.PNG"}));

    // A name that does not exist leaves the dialog open and the pick unanswered. The cancel after
    // the successful choice must not add a third answer.
    device.media.open("missing.png");
    EXPECT_TRUE(device.media.fileDialog.active);
    device.media.open("b.PNG");
    device.media.cancelPick.click();
    world.settle();
    EXPECT_EQ(answers, (QStringList{"", folder.filePath("b.PNG")}));
}

TEST_F(Desktop, WhatTheCameraTookDoesNotOutliveTheRun) {
    device.pickMedia(MediaSource::CameraPicture, {}, [](const QString&) {});
    QFile capture(device.media.capturePath());
    ASSERT_TRUE(capture.open(QFile::WriteOnly));
    device.quit();
    EXPECT_FALSE(capture.exists());
}

TEST_F(Desktop, TheCalendarStopsAtTheLatestDay) {
    std::optional<QDate> picked;
    DatePicker& calendar = device.calendar;
    device.pickDate({2024, 2, 29}, {2025, 3, 10}, [&](std::optional<QDate> date) { picked = date; });
    // 1 February 2024 is a Thursday, so a week that starts on Monday has three blanks before it.
    EXPECT_EQ(calendar.blankDays(), 3);
    // The 29th does not exist in February 2025, so the day drops to 28. Moving on to March would
    // give the 28th, past the limit, so it drops again to the 10th.
    calendar.selectYear(2025);
    EXPECT_EQ(calendar.day(), 28);
    calendar.nextMonth.click();
    EXPECT_FALSE(calendar.nextMonth.interactable);
    calendar.confirmDate.click();
    world.settle();
    EXPECT_EQ(picked, QDate(2025, 3, 10));
}

} // namespace zorvik::test
