#pragma once

#include <QString>

#include <stdexcept>

// A typed text that does not convert to a date or a number. Callers that test
// first (ValidaData, ValidaNumero) never see it; the others either catch it and
// show their own message or let it reach the application's error box, which
// shows texto().
class ErroConversao : public std::runtime_error {
public:
    explicit ErroConversao(const QString& texto)
        : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};
