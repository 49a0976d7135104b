/*
 * Wraps the platform's number reader, formatter and rounding for Brazilian text, and checks typed
 * or computed values against a numeric column. leCampoNumerico trims and reads the text, then
 * hands the value to confereValor, which tests the sign before the column's range through
 * values::checkNumber. Every refusal is built by recusado, which carries the situation and the
 * message the operator reads.
 */
#include "core/Numeros.h"

#include "core/ErroConversao.h"
#include "platform/system/NumberFormat.h"

#include <cmath>

std::optional<double> leNumero(const QString& texto) {
    return NumberFormat::parse(texto);
}

double converteNumero(const QString& texto) {
    if (const auto valor = leNumero(texto))
        return *valor;
    throw ErroConversao(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
}

QString formataMascara(const QString& mascara, double valor, QChar separadorDecimal,
                       QChar separadorMilhar) {
    return NumberFormat::format(valor, mascara, separadorDecimal, separadorMilhar);
}

double arredondaCasas(double valor, int casas) {
    return NumberFormat::roundHalfAway(valor, casas);
}

qint64 NumeroDigitado::unidades(const ColunaNumerica& coluna) const {
    // Scaled by ten to the power of the column's decimals and rounded to the nearest whole: 12,34
    // in a money column gives 1234. A refused value gives 0.
    return aceito() ? std::llround(valor * std::pow(10.0, coluna.faixa.decimals)) : 0;
}

namespace {

// A refused result keeps valor at 0, so only the situation and the text tell what went wrong.
NumeroDigitado recusado(SituacaoNumero situacao, QString recusa) {
    NumeroDigitado n;
    n.situacao = situacao;
    n.recusa = std::move(recusa);
    return n;
}

} // namespace

NumeroDigitado confereValor(const QString& campo, double valor, const ColunaNumerica& coluna) {
    // A value beyond the column is too large before it is negative.
    if (valor < 0 && !coluna.negativo && valor >= coluna.faixa.minimum - 1)
        return recusado(SituacaoNumero::Negativo,
                        QStringLiteral("O valor de \"%1\" não pode ser negativo.").arg(campo));
    // A value more than one below the column's minimum skips the sign test above and is left to
    // checkNumber to judge.
    const NumberCheck conferido = values::checkNumber(campo, valor, coluna.faixa);
    switch (conferido.result) {
    case NumberCheck::Result::TooLarge:
        return recusado(SituacaoNumero::GrandeDemais, conferido.refusal);
    case NumberCheck::Result::NotWhole:
        return recusado(SituacaoNumero::NaoInteiro, conferido.refusal);
    case NumberCheck::Result::Fits:
        break;
    }
    NumeroDigitado n;
    n.situacao = SituacaoNumero::Aceito;
    n.valor = conferido.value;
    return n;
}

NumeroDigitado leCampoNumerico(const QString& campo, const QString& texto,
                               const ColunaNumerica& coluna) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return recusado(SituacaoNumero::Vazio,
                        QStringLiteral("Informe o valor de \"%1\".").arg(campo));
    const std::optional<double> lido = values::readTypedNumber(t);
    if (!lido)
        return recusado(SituacaoNumero::NaoNumero, values::notANumber(campo, t));
    return confereValor(campo, *lido, coluna);
}

std::optional<qint64> leInteiro(const QString& texto) {
    // No caption is passed because the refusal text is dropped. An accepted INTEGER value is
    // whole, so the conversion to qint64 keeps it exactly.
    const NumeroDigitado n = leCampoNumerico(QString(), texto, kColunaInteira);
    if (!n.aceito())
        return std::nullopt;
    return qint64(n.valor);
}
