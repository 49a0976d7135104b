#pragma once

#include <QDate>
#include <QString>
#include <Qt>

class QTableView;

// The small routines every area uses to build fixed-width text lines, to put
// dates and numbers into SQL text, to test typed input, to write numbers and
// amounts in words, to test a rights bit and to fit grid columns. They keep no
// state. Numbers and dates follow Brazilian conventions whatever the machine's
// locale (see Numeros.h and Datas.h).

// The value formatted by the mask ("#,##0.00", "0000000", ...) and padded on the
// left with blanks up to the width, with at most 19 blanks. A formatted value
// longer than the width comes back whole: a column may overflow, a digit is never lost.
QString FormataDireita(const QString& mascara, int largura, double valor);

// The text padded on the right with blanks and cut to the width.
QString AlinhaEsquerda(const QString& texto, int largura);

// The text repeated `vezes` times; empty for 0 or less.
QString Replica(const QString& texto, int vezes);

// The value with three decimals and a point ("12.500", "-3.000"), for SQL text.
QString FloatSQL(double valor);

// A typed "dd/mm/yy" date as 'mm/dd/yyyy' and as 'mm/dd/yy', quotes included, for
// SQL text and filters. A text that is not a date raises ErroConversao.
QString DataSQL(const QString& data);
QString DataSQLCurta(const QString& data);

// "S" when the text is a date (dd/mm/yy) or a number (decimal comma), else "N".
QString ValidaData(const QString& texto);
QString ValidaNumero(const QString& texto);

// The month's name ("Janeiro" ... "Dezembro"; "Marco" without the cedilla, as it
// has always been printed); empty for an invalid date.
QString NomeMes(const QDate& data);

// 1 the day, 2 the month, 3 the year of the date; -1 for any other part.
int ParteData(int parte, const QDate& data);

// Numbers and amounts in Portuguese words, as promissory notes write them.
// ExtensoNumero takes a whole number as digits ("2024" -> "dois mil e vinte e
// quatro "); ExtensoReais an amount with a decimal comma ("150,5" -> "cento e
// cinquenta reais e cinquenta centavos"). Both take at most fifteen integer
// digits; any other text gives an empty result.
QString ExtensoNumero(const QString& numero);
QString ExtensoReais(const QString& valor);
// The words of one group of three digits ("015" -> "quinze", "100" -> "Cem").
QString ExtensoCentena(const QString& grupo);

// "S" when `bit` (1, 2, 4, ..., 128) is set in the rights mask, else "N".
QString TemBit(int mascara, int bit);

// Fits the columns of a grid to its visible width: each column gets the width of
// its caption plus one letter, and the space left over (or missing) is shared out
// by the size of each column's field. A data grid keeps these widths from then on
// instead of fitting its columns to their content. A grid model gives a column's field size as
// its horizontal header data under PapelTamanhoCampo (characters of a text field,
// 0 for numbers and dates); a column whose model says nothing has weight 1.
inline constexpr int PapelTamanhoCampo = Qt::UserRole + 100;
void AjustaColunas(QTableView* grade);
