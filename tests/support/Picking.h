#pragma once

#include "support/TestWindow.h"

#include <QDateTime>

/// Each pick taps the named field, makes its choice in the picker by taps alone, and taps OK. What cannot be
/// done is warned of, which fails the test.
namespace testsupport {

void pickDate(TestWindow& window, const QString& field, QDate date);
void pickTime(TestWindow& window, const QString& field, QTime time);
/// Erases what the key pad shows and keys in the number, given as "5.6" or "-3".
void pickNumber(TestWindow& window, const QString& field, const QString& number);
/// Scrolls to the entry of that label where it must.
void pickEntry(TestWindow& window, const QString& field, const QString& label);
/// One of the palette, as 0xRRGGBB.
void pickColor(TestWindow& window, const QString& field, int color);

/// Turns a shown SpinnerList to the row.
void spinTo(TestWindow& window, const QString& spinner, int index);
/// Taps the keys of the open key pad: digits, "." and "-".
void tapKeys(TestWindow& window, const QString& keys);

} // namespace testsupport
