#pragma once

#include <QChar>
#include <QString>

#include <optional>

// Numbers as the salon types and prints them: Brazilian separators (decimal
// comma, thousands dot) whatever the machine's locale.

// Reads a number typed in Brazilian form: optional blanks around it, an optional
// sign, digits, and an optional decimal comma with decimals ("12,5", ",5", "-3").
// Thousands dots are accepted only where they group the integer digits by three
// ("1.234,56", "12.345"), as in the values the program itself shows. A lone point
// is not read as a decimal point: "1.500" would be ambiguous, and the number edits
// turn a typed "." into "," as it is typed. No exponents, no currency symbols.
// The reader is platform/system's NumberFormat::parse, which the data layer uses
// too.
std::optional<double> leNumero(const QString& texto);

// As leNumero, but a text that is not a number raises ErroConversao.
double converteNumero(const QString& texto);

// Formats a value by a picture mask ("#,##0.00", "0000000", "R$0.00"), Brazilian
// separators unless others are given: the program's one mask formatter,
// NumberFormat::format of platform/system, which describes the notation and the
// rounding (half away from zero, so 2,675 gives 2,68 with "0.00").
QString formataMascara(const QString& mascara, double valor, QChar separadorDecimal = u',',
                       QChar separadorMilhar = u'.');

// Rounds half away from zero to the given number of decimals, on the decimal
// digits of the value (1,005 becomes 1,01), as formatting by "0.00" and reading
// back would (NumberFormat::roundHalfAway).
double arredondaCasas(double valor, int casas);

// Money is stored and compared in cents.
inline double arredondaCentavos(double valor) {
    return arredondaCasas(valor, 2);
}
