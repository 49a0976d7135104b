#include "core/Datas.h"

#include "core/ErroConversao.h"

#include <QStringList>

namespace {

std::optional<int> parte(const QString& texto, int minDigitos, int maxDigitos) {
    const QString t = texto.trimmed();
    if (t.size() < minDigitos || t.size() > maxDigitos)
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return t.toInt();
}

int anoDaJanela(int doisDigitos, int anoAtual) {
    const int inicio = anoAtual - 50;
    int ano = inicio - inicio % 100 + doisDigitos;
    if (ano < inicio)
        ano += 100;
    return ano;
}

} // namespace

std::optional<QDate> leData(const QString& texto, const QDate& hoje) {
    const QStringList partes = texto.split(u'/');
    if (partes.size() != 3)
        return std::nullopt;
    const auto dia = parte(partes[0], 1, 2);
    const auto mes = parte(partes[1], 1, 2);
    const QString textoAno = partes[2].trimmed();
    const auto ano = parte(textoAno, 2, 4);
    if (!dia || !mes || !ano || textoAno.size() == 3)
        return std::nullopt;
    const int anoCompleto = textoAno.size() == 2 ? anoDaJanela(*ano, hoje.year()) : *ano;
    const QDate data(anoCompleto, *mes, *dia);
    if (!data.isValid() || anoCompleto < 1)
        return std::nullopt;
    return data;
}

QDate converteData(const QString& texto, const QDate& hoje) {
    if (const auto data = leData(texto, hoje))
        return *data;
    throw ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

QString formataData(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yy")) : QString();
}
