#pragma once

#include <QChar>
#include <QString>

// Numbers written by a display mask, the notation every report, receipt and
// grid of the program uses. One implementation: the report layer, the data
// layer's display formats and the text routines all call it.
namespace NumberFormat {

// Formats a number by a display mask: "0" a digit always shown, "#" a digit
// shown when significant, "," anywhere in the integer part asks for thousands
// grouping, the first "." marks the decimal places; text in quotes and any other
// character before or after the digits is kept as it stands ("R$0.00", "0.00 kg");
// up to three sections "positive;negative;zero" (a negative section prints
// without the minus sign, as "(0.00)" wants). The separators are the caller's:
// Brazilian by default ("#,##0.00" gives "1.234,56"), a point and a comma for
// SQL text.
//
// The value is rounded half away from zero at the mask's last place after being
// taken to 15 significant digits, the precision a double holds, so 2,675 prints
// as 2,68 although the double closest to it lies just below. A negative value
// that rounds to zero prints without a sign.
//
// An empty mask, or one without digit places, gives the number's plain text: up
// to 15 significant digits, the decimal separator and no grouping ("19,99",
// "20"). Infinity and NaN give an empty text.
QString format(double value, const QString& mask, QChar decimalSeparator = u',',
               QChar groupSeparator = u'.');

// The value rounded half away from zero to `decimals` places on its decimal
// digits (1,005 gives 1,01), as formatting by "0.00" and reading back would.
double roundHalfAway(double value, int decimals);

} // namespace NumberFormat
