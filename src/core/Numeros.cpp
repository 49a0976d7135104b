#include "core/Numeros.h"

#include "core/ErroConversao.h"
#include "platform/system/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

ColunaNumerica ColunaNumerica::numeric(int precisao, int casas) {
    ColunaNumerica c;
    c.casas = casas;
    // 10^(p-s) less one unit of the last place: NUMERIC(15,2) holds 9999999999999,99.
    c.maximo = std::pow(10.0, precisao - casas) - std::pow(10.0, -casas);
    c.minimo = -c.maximo;
    return c;
}

ColunaNumerica ColunaNumerica::integer() {
    ColunaNumerica c;
    c.inteiro = true;
    c.minimo = double(std::numeric_limits<qint32>::min());
    c.maximo = double(std::numeric_limits<qint32>::max());
    return c;
}

qint64 NumeroDigitado::unidades(const ColunaNumerica& coluna) const {
    return aceito() ? std::llround(valor * std::pow(10.0, coluna.casas)) : 0;
}

namespace {

NumeroDigitado recusado(SituacaoNumero situacao, QString recusa) {
    NumeroDigitado n;
    n.situacao = situacao;
    n.recusa = std::move(recusa);
    return n;
}

QString limiteEmTexto(const ColunaNumerica& coluna) {
    QString mascara = QStringLiteral("#,##0");
    if (coluna.casas > 0)
        mascara += u'.' + QString(coluna.casas, u'0');
    return NumberFormat::format(coluna.maximo, mascara);
}

} // namespace

NumeroDigitado confereValor(const QString& campo, double valor, const ColunaNumerica& coluna) {
    const auto grandeDemais = [&] {
        return recusado(SituacaoNumero::GrandeDemais,
                        QStringLiteral("O valor de \"%1\" é grande demais: o campo aceita até %2.")
                            .arg(campo, limiteEmTexto(coluna)));
    };
    // Every test runs on the double, before any conversion to an integer type.
    if (!std::isfinite(valor) || valor > coluna.maximo + 1 || valor < coluna.minimo - 1)
        return grandeDemais();
    if (valor < 0 && !coluna.negativo)
        return recusado(SituacaoNumero::Negativo,
                        QStringLiteral("O valor de \"%1\" não pode ser negativo.").arg(campo));
    if (coluna.inteiro && valor != std::floor(valor))
        return recusado(SituacaoNumero::NaoInteiro,
                        QStringLiteral("O valor de \"%1\" deve ser um número inteiro.").arg(campo));
    const double arredondado = NumberFormat::roundHalfAway(valor, coluna.casas);
    if (arredondado > coluna.maximo || arredondado < coluna.minimo)
        return grandeDemais();
    NumeroDigitado n;
    n.situacao = SituacaoNumero::Aceito;
    n.valor = arredondado == 0 ? 0 : arredondado; // no "-0"
    return n;
}

NumeroDigitado leCampoNumerico(const QString& campo, const QString& texto,
                               const ColunaNumerica& coluna) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return recusado(SituacaoNumero::Vazio,
                        QStringLiteral("Informe o valor de \"%1\".").arg(campo));
    const std::optional<double> lido = leNumero(t);
    if (!lido) {
        // Digits alone that the reader gave up on are a number no double holds.
        const QStringView digitos = QStringView(t).mid(t.front() == u'-' || t.front() == u'+');
        if (!digitos.isEmpty() && std::all_of(digitos.begin(), digitos.end(),
                                              [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return confereValor(campo, std::numeric_limits<double>::infinity(), coluna);
        const QString mostrado = t.size() > 30 ? t.left(30) + QStringLiteral("…") : t;
        return recusado(
            SituacaoNumero::NaoNumero,
            QStringLiteral("O valor de \"%1\" não é um número: %2").arg(campo, mostrado));
    }
    return confereValor(campo, *lido, coluna);
}

std::optional<qint64> leInteiro(const QString& texto) {
    const NumeroDigitado n = leCampoNumerico(QString(), texto, kColunaInteira);
    if (!n.aceito())
        return std::nullopt;
    return qint64(n.valor);
}
