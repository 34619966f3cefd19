/*
 * Runs two pickers without a screen: the file list keeps only entries of the wanted types, and the
 * calendar holds its date to the earliest allowed one.
 */
#include "platform/device/desktop/DatePicker.h"
#include "platform/device/desktop/MediaPicker.h"
#include "tests/support/Printers.h"

#include <QTemporaryDir>

namespace zorvik::test {
namespace {

TEST(PickerLimits, TheFileDialogListsOnlyTheWantedTypes) {
    const QTemporaryDir folder;
    for (const char* name : {"a.pdf", "b.png", "c.txt"})
        ASSERT_TRUE(QFile(folder.filePath(name)).open(QFile::WriteOnly));
    MediaPicker picker(folder.path());
    // The wanted types are set before the folder is opened; a.pdf and b.png each match one, c.txt
    // neither.
    picker.pickFile({"image/*", "application/pdf"}, {});
    picker.open(folder.path());

    QStringList listed;
    for (const QVariant& entry : picker.entries())
        listed << entry.toMap()["name"].toString();
    EXPECT_EQ(listed, QStringList({"a.pdf", "b.png"}));
}

TEST(PickerLimits, TheCalendarReachesBackTo1900) {
    DatePicker calendar;
    std::optional<QDate> picked;
    // The starting date lies before the range, so confirming it untouched yields the first day of
    // 1900.
    calendar.pick({1899, 6, 1}, {2020, 1, 1}, [&](std::optional<QDate> date) { picked = date; });
    EXPECT_FALSE(calendar.previousMonth.interactable);
    calendar.confirmDate.click();
    EXPECT_EQ(picked, QDate(1900, 1, 1));
}

} // namespace
} // namespace zorvik::test
