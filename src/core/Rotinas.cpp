/*
 * Stateless text helpers: fixed-width padding, numbers and dates for SQL text, S/N answers for
 * typed input, month names and date parts, a rights-bit test, numbers and amounts in Portuguese
 * words, and grid column fitting. The words come from extenso. It splits the text into a centavos
 * group and groups of three integer digits, turns each group into words with ExtensoCentena, adds
 * the scale word from an Escalas table, and joins the groups from the highest down.
 */
#include "core/Rotinas.h"

#include "core/Datas.h"
#include "core/Numeros.h"
#include "platform/ui/DbGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>

#include <algorithm>

namespace {

// Words for 1 to 19, indexed by the value minus one. They serve the last two digits up to 19, and
// the unit after a ten.
const QStringList kUnidades = {
    QStringLiteral("um"),        QStringLiteral("dois"),      QStringLiteral("três"),
    QStringLiteral("quatro"),    QStringLiteral("cinco"),     QStringLiteral("seis"),
    QStringLiteral("sete"),      QStringLiteral("oito"),      QStringLiteral("nove"),
    QStringLiteral("dez"),       QStringLiteral("onze"),      QStringLiteral("doze"),
    QStringLiteral("treze"),     QStringLiteral("quatorze"),  QStringLiteral("quinze"),
    QStringLiteral("dezesseis"), QStringLiteral("dezessete"), QStringLiteral("dezoito"),
    QStringLiteral("dezenove")};

const QStringList kDezenas = {QStringLiteral("vinte"),    QStringLiteral("trinta"),
                              QStringLiteral("quarenta"), QStringLiteral("cinquenta"),
                              QStringLiteral("sessenta"), QStringLiteral("setenta"),
                              QStringLiteral("oitenta"),  QStringLiteral("noventa")};

// Indexed by the hundreds digit minus one; "cento" covers 101 to 199, while exactly 100 is written
// "Cem".
const QStringList kCentenas = {
    QStringLiteral("cento"),        QStringLiteral("duzentos"),   QStringLiteral("trezentos"),
    QStringLiteral("quatrocentos"), QStringLiteral("quinhentos"), QStringLiteral("seiscentos"),
    QStringLiteral("setecentos"),   QStringLiteral("oitocentos"), QStringLiteral("novecentos")};

const QStringList kMeses = {
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Marco"),
    QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
    QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// Scale words per group: cents, units, thousands, millions, billions, trillions.
struct Escalas {
    // Indexed by group position: 0 is centavos, 1 units, then one entry per power of a thousand.
    // Six entries allow five integer groups, that is fifteen digits.
    QStringList singular;
    QStringList plural;
    // Set only for amounts; it turns on the "reais" and "de reais" endings.
    bool reais;
};

const Escalas kEscalasReais = {
    {QStringLiteral("centavo"), QStringLiteral("real"), QStringLiteral("mil"),
     QStringLiteral("milhão"), QStringLiteral("bilhão"), QStringLiteral("trilhão")},
    {QStringLiteral("centavos"), QStringLiteral("reais"), QStringLiteral("mil"),
     QStringLiteral("milhões"), QStringLiteral("bilhões"), QStringLiteral("trilhões")},
    true};

// With no word for units or centavos, a group there is followed by a lone blank.
const Escalas kEscalasNumero = {
    {QString(), QString(), QStringLiteral("mil"), QStringLiteral("milhão"),
     QStringLiteral("bilhão"), QStringLiteral("trilhão")},
    {QString(), QString(), QStringLiteral("mil"), QStringLiteral("milhões"),
     QStringLiteral("bilhões"), QStringLiteral("trilhões")},
    false};

// An empty text passes, so ",50" has an empty integer part and only its centavos group.
bool soDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString extenso(const QString& texto, const Escalas& escalas) {
    const QString t = texto.trimmed();
    const qsizetype virgula = t.indexOf(u',');
    QString inteiro = t;
    QString centavos = QStringLiteral("000");
    if (virgula >= 0) {
        // One decimal digit counts as tens of centavos: "150,5" is 150,50.
        centavos = (u'0' + t.mid(virgula + 1, 2) + QStringLiteral("00")).left(3);
        // Digits after the second decimal are dropped: "1,999" reads as 99 centavos.
        inteiro = t.left(virgula);
    }
    const int maxGrupos = static_cast<int>(escalas.singular.size());
    // More than fifteen integer digits, a second comma or any other character gives an empty
    // result. So does zero, whose groups are all "000".
    if (!soDigitos(inteiro) || !soDigitos(centavos) || inteiro.size() > 3 * (maxGrupos - 1))
        return QString();

    // Groups run from the lowest: "1234,56" gives "056", "234" and "001", the top group padded
    // with zeros on the left.
    QStringList grupos{centavos};
    for (qsizetype fim = inteiro.size(); fim > 0; fim -= 3)
        grupos.append(inteiro.mid(std::max<qsizetype>(0, fim - 3), std::min<qsizetype>(3, fim))
                          .rightJustified(3, u'0'));

    const QString nada = QStringLiteral("000");
    QString resultado;
    int comPalavras = 0;
    for (int i = 0; i < grupos.size(); ++i) {
        const QString& grupo = grupos[i];
        if (grupo == nada)
            continue;
        // "um reais" in "um mil e um reais" is how the notes have always read.
        const bool singular = grupo == QStringLiteral("001") && !(i == 1 && grupos.size() > 2);
        QString palavras =
            ExtensoCentena(grupo) + u' ' + (singular ? escalas.singular[i] : escalas.plural[i]);
        // A thousands group above empty units carries the currency itself: 1000 gives "um mil
        // reais".
        if (escalas.reais && i == 2 && grupos[1] == nada)
            palavras += QStringLiteral(" reais");
        // "de reais" once, after the lowest group that has words: "dois bilhões
        // e um milhão de reais".
        if (escalas.reais && i > 2 &&
            std::all_of(grupos.begin() + 1, grupos.begin() + i,
                        [&](const QString& abaixo) { return abaixo == nada; }))
            palavras += QStringLiteral(" de reais");

        // The lowest group with words stands alone, the next is joined by " e " and any higher one
        // by a comma. 1001005 reads "um milhão, um mil e cinco reais".
        if (comPalavras == 0)
            resultado = palavras;
        else if (comPalavras == 1)
            resultado = palavras + QStringLiteral(" e ") + resultado;
        else
            resultado = palavras + QStringLiteral(", ") + resultado;
        ++comPalavras;
    }
    return resultado;
}

} // namespace

QString FormataDireita(const QString& mascara, int largura, double valor) {
    const QString formatado = formataMascara(mascara, valor);
    // The count of blanks is held between 0 and 19: a formatted text of 8 characters in width 10
    // gets two blanks.
    const auto brancos = std::clamp<qsizetype>(largura - formatado.size(), 0, 19);
    return QString(brancos, u' ') + formatado;
}

QString AlinhaEsquerda(const QString& texto, int largura) {
    // Tested first because QString::left with a negative count returns the whole text.
    if (largura <= 0)
        return QString();
    return (texto + QString(150, u' ')).left(largura);
}

QString Replica(const QString& texto, int vezes) {
    return vezes > 0 ? texto.repeated(vezes) : QString();
}

QString FloatSQL(double valor) {
    return formataMascara(QStringLiteral("0.000"), valor, u'.', u',');
}

QString DataSQL(const QString& data) {
    // The month comes first in the SQL text. converteData raises ErroConversao for a text that is
    // not a date, so nothing gets quoted.
    return u'\'' + converteData(data).toString(QStringLiteral("MM/dd/yyyy")) + u'\'';
}

QString DataSQLCurta(const QString& data) {
    return u'\'' + converteData(data).toString(QStringLiteral("MM/dd/yy")) + u'\'';
}

QString ValidaData(const QString& texto) {
    return leData(texto) ? QStringLiteral("S") : QStringLiteral("N");
}

QString ValidaNumero(const QString& texto) {
    return leNumero(texto) ? QStringLiteral("S") : QStringLiteral("N");
}

QString NomeMes(const QDate& data) {
    return data.isValid() ? kMeses[data.month() - 1] : QString();
}

int ParteData(int parte, const QDate& data) {
    switch (parte) {
    case 1:
        return data.day();
    case 2:
        return data.month();
    case 3:
        return data.year();
    default:
        return -1;
    }
}

QString ExtensoCentena(const QString& grupo) {
    if (grupo.size() != 3 || !soDigitos(grupo))
        return QString();
    // "015" gives h 0, t 1 and u 5; n is then 15, which picks "quinze" directly.
    const int h = grupo[0].digitValue();
    const int t = grupo[1].digitValue();
    const int u = grupo[2].digitValue();
    QString palavras;
    if (h != 0)
        palavras = (h == 1 && t == 0 && u == 0) ? QStringLiteral("Cem") : kCentenas[h - 1];
    const int n = t * 10 + u;
    if (n > 0) {
        if (!palavras.isEmpty())
            palavras += QStringLiteral(" e ");
        if (n <= 19) {
            palavras += kUnidades[n - 1];
        } else {
            // From 20 up comes the tens word, then " e " and the unit unless it is zero: "045"
            // gives "quarenta e cinco".
            palavras += kDezenas[t - 2];
            if (u != 0)
                palavras += QStringLiteral(" e ") + kUnidades[u - 1];
        }
    }
    return palavras;
}

QString ExtensoNumero(const QString& numero) {
    return extenso(numero, kEscalasNumero);
}

QString ExtensoReais(const QString& valor) {
    return extenso(valor, kEscalasReais);
}

QString TemBit(int mascara, int bit) {
    // Taken apart from the top bit down, so a mask out of range (negative, say)
    // grants nothing rather than whatever its two's complement happens to hold.
    int resto = mascara;
    bool ligado = false;
    // Powers from 128 down to 2 are taken off the mask while they fit, and bit 1 is whatever is
    // left. With mask 5 and bit 4, 4 comes off and leaves 1, so bit 4 is set.
    for (int p = 128; p >= 2; p /= 2) {
        if (resto >= p) {
            resto -= p;
            if (bit == p)
                ligado = true;
        }
    }
    if (resto == 1 && bit == 1)
        ligado = true;
    return ligado ? QStringLiteral("S") : QStringLiteral("N");
}

void AjustaColunas(QTableView* grade) {
    if (!grade || !grade->model())
        return;
    // The widths set here stay: the grid no longer fits its columns itself.
    if (auto* dbGrid = qobject_cast<DbGrid*>(grade))
        dbGrid->setFitColumns(false);
    const QAbstractItemModel* modelo = grade->model();
    const QFontMetrics metricas = grade->fontMetrics();

    QList<int> colunas;
    QList<int> pesos;
    int total = 0;
    int totalPesos = 0;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        if (grade->isColumnHidden(c))
            continue;
        const QString titulo = modelo->headerData(c, Qt::Horizontal).toString();
        // The caption's width plus one letter is set at once. The loop sums these widths and the
        // weights taken from PapelTamanhoCampo, each weight held at zero or above.
        const int largura = metricas.horizontalAdvance(titulo + u'A');
        grade->setColumnWidth(c, largura);
        total += largura;
        const QVariant tamanho = modelo->headerData(c, Qt::Horizontal, PapelTamanhoCampo);
        const int peso = tamanho.isValid() ? std::max(0, tamanho.toInt()) : 1;
        colunas.append(c);
        pesos.append(peso);
        totalPesos += peso;
    }
    if (colunas.isEmpty())
        return;

    // Qt draws the grid lines inside each section and keeps the row header out of
    // the viewport, so the viewport's width is all there is to share.
    const int larguraVisivel = grade->viewport()->width();
    // Negative when the captions alone overflow, so the columns then shrink by their weights,
    // never below zero.
    const int sobra = larguraVisivel - total;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const int c = colunas[i];
        // With a viewport of 500, captions of 60 and 40, and weights 30 and 0, sobra is 400 and
        // all of it goes to the first column: 460 and 40. Integer division can leave a few pixels
        // unshared. When every weight is zero, each column instead gets an equal share of the
        // width less six letters, and its caption width is discarded.
        if (totalPesos != 0)
            grade->setColumnWidth(
                c, std::max(0, grade->columnWidth(c) + sobra * pesos[i] / totalPesos));
        else
            grade->setColumnWidth(c, std::max(0, (larguraVisivel - metricas.horizontalAdvance(
                                                                       QStringLiteral("AAAAAA"))) /
                                                     static_cast<int>(colunas.size())));
    }
}
