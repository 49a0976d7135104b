#include "core/Numeros.h"

#include "core/ErroConversao.h"
#include "platform/system/NumberFormat.h"

#include <QList>

#include <cmath>

namespace {

bool soDigitos(QStringView texto) {
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// "1234", "1.234", "12.345.678" (groups of three after each dot); empty is allowed.
std::optional<QString> digitosDaParteInteira(QStringView texto) {
    if (!texto.contains(u'.'))
        return soDigitos(texto) ? std::optional<QString>(texto.toString()) : std::nullopt;
    const auto grupos = texto.split(u'.');
    if (grupos.first().isEmpty() || grupos.first().size() > 3 || !soDigitos(grupos.first()))
        return std::nullopt;
    QString digitos = grupos.first().toString();
    for (qsizetype i = 1; i < grupos.size(); ++i) {
        if (grupos[i].size() != 3 || !soDigitos(grupos[i]))
            return std::nullopt;
        digitos += grupos[i];
    }
    return digitos;
}

} // namespace

std::optional<double> leNumero(const QString& texto) {
    QStringView resto = QStringView(texto).trimmed();
    bool negativo = false;
    if (!resto.isEmpty() && (resto.front() == u'-' || resto.front() == u'+')) {
        negativo = resto.front() == u'-';
        resto = resto.mid(1);
    }
    const qsizetype virgula = resto.indexOf(u',');
    const QStringView parteInteira = virgula < 0 ? resto : resto.left(virgula);
    const QStringView parteDecimal = virgula < 0 ? QStringView() : resto.mid(virgula + 1);
    const auto inteiros = digitosDaParteInteira(parteInteira);
    if (!inteiros || !soDigitos(parteDecimal) || (inteiros->isEmpty() && parteDecimal.isEmpty()))
        return std::nullopt;

    bool ok = false;
    const double valor =
        (*inteiros + u'.' + parteDecimal.toString() + u'0').toDouble(&ok); // C format
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return negativo ? -valor : valor;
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
