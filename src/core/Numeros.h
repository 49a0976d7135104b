#pragma once

#include "platform/db/Values.h"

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

// The values a numeric column holds (NumberRange of the data layer: NUMERIC(p,s)
// keeps p digits, s of them after the comma; INTEGER whole numbers of 32 bits),
// and whether the field takes a negative value. A typed value is checked
// against its column before anything is written, so that the engine never
// refuses it (in English) nor cuts it into another number.
struct ColunaNumerica {
    NumberRange faixa;
    bool negativo = true; // whether a value below zero makes sense in the field

    static ColunaNumerica numeric(int precisao, int casas) {
        return {NumberRange::numeric(precisao, casas)};
    }
    static ColunaNumerica integer() { return {NumberRange::integer(4)}; }
    // The same column for a field where a negative value makes no sense.
    ColunaNumerica semNegativo() const { return {faixa, false}; }
};

// The columns typed values go to: money NUMERIC(15,2), quantities NUMERIC(15,3),
// codes and numbers INTEGER.
inline const ColunaNumerica kColunaDinheiro = ColunaNumerica::numeric(15, 2);
inline const ColunaNumerica kColunaQuantidade = ColunaNumerica::numeric(15, 3);
inline const ColunaNumerica kColunaInteira = ColunaNumerica::integer();

enum class SituacaoNumero { Aceito, Vazio, NaoNumero, NaoInteiro, Negativo, GrandeDemais };

// A typed value checked against its column.
struct NumeroDigitado {
    SituacaoNumero situacao = SituacaoNumero::Vazio;
    double valor = 0; // accepted: rounded to the column's places
    QString recusa;   // refused: what the operator reads, naming the field
    bool aceito() const { return situacao == SituacaoNumero::Aceito; }
    // Accepted, as a whole number of the column's last place (cents for money):
    // exact, and never beyond what 64 bits hold.
    qint64 unidades(const ColunaNumerica& coluna) const;
};

// Reads the text typed in the field `campo` (its caption, as the operator sees
// it) for the column: the text is read as leNumero reads it, then tested
// against the column's range before it is converted to anything narrower, so
// that any text (fifty digits, "1e308", "12,3,4") gives an answer and never an
// overflow.
NumeroDigitado leCampoNumerico(const QString& campo, const QString& texto,
                               const ColunaNumerica& coluna);

// The same test for a value already read (an amount the program worked out).
NumeroDigitado confereValor(const QString& campo, double valor, const ColunaNumerica& coluna);

// A whole number typed for an INTEGER column, or nullopt for anything else
// (no number, decimals, out of range): for the fields whose own rules say what
// a text that is no number becomes.
std::optional<qint64> leInteiro(const QString& texto);
