#include "core/Datas.h"

#include "core/ErroConversao.h"
#include "platform/system/DateFormat.h"

// Forwards to DateFormat, which holds the reading rules.
std::optional<QDate> leData(const QString& texto, const QDate& hoje) {
    return DateFormat::parse(texto, hoje);
}

QDate converteData(const QString& texto, const QDate& hoje) {
    if (const auto data = leData(texto, hoje))
        return *data;
    // The rejected text goes into the message, so callers such as executa can show it as is.
    throw ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

QString formataData(const QDate& data) {
    return DateFormat::format(data);
}

QString formataDataOuEmBranco(const QDate& data) {
    // Date-printing code uses this so a missing date prints as the blank mask.
    return data.isValid() ? formataData(data) : kDataEmBranco;
}
