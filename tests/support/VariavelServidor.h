#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Sets $VELUNE_SERVIDOR (what the address library's qvx(6) answers) while it
// lives, or unsets it; the previous value comes back afterwards.
class VariavelServidor {
public:
    explicit VariavelServidor(const std::optional<QString>& valor)
        : m_tinha(qEnvironmentVariableIsSet("VELUNE_SERVIDOR")),
          m_anterior(qgetenv("VELUNE_SERVIDOR")) {
        if (valor)
            qputenv("VELUNE_SERVIDOR", valor->toUtf8());
        else
            qunsetenv("VELUNE_SERVIDOR");
    }
    ~VariavelServidor() {
        if (m_tinha)
            qputenv("VELUNE_SERVIDOR", m_anterior);
        else
            qunsetenv("VELUNE_SERVIDOR");
    }
    VariavelServidor(const VariavelServidor&) = delete;
    VariavelServidor& operator=(const VariavelServidor&) = delete;

private:
    bool m_tinha;
    QByteArray m_anterior;
};
