#pragma once

#include <QChar>
#include <QString>

#include <optional>

// Numbers written by a display mask, the notation every report, receipt and
// grid of the program uses, and numbers read back as the salon types them. One
// implementation: the report layer, the data layer and the text routines all
// call it.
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

// The decimal places a mask shows (the "0" and "#" after the point of its first
// section); none for an empty mask or one without digit places, which show the
// number's plain text.
std::optional<int> decimalPlaces(const QString& mask);

// The value rounded half away from zero to `decimals` places on its decimal
// digits (1,005 gives 1,01), as formatting by "0.00" and reading back would.
double roundHalfAway(double value, int decimals);

// Reads a number typed in Brazilian form: optional blanks around it, an optional
// sign, digits, and an optional decimal comma with decimals ("12,5", ",5", "-3").
// Thousands dots are accepted only where they group the integer digits by three
// ("1.234,56", "12.345"), as in the values the program itself shows. A lone point
// is not read as a decimal point: "1.500" would be ambiguous, and the number edits
// turn a typed "." into "," as it is typed. ASCII digits only; no exponents, no
// currency symbols.
std::optional<double> parse(const QString& text);

} // namespace NumberFormat
