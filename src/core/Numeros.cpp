#include "core/Numeros.h"

#include "core/ErroConversao.h"
#include "platform/system/NumberFormat.h"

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
