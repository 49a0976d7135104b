#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A data folder of its own for one test ($DUROMEK_DIR with an empty salao
// folder), for tests that need settings files and no database.
class PastaDeDados {
public:
    PastaDeDados() : m_anterior(qgetenv("DUROMEK_DIR")) {
        m_tinha = qEnvironmentVariableIsSet("DUROMEK_DIR");
        QDir(m_raiz.path()).mkpath(QStringLiteral("salao"));
        qputenv("DUROMEK_DIR", m_raiz.path().toLocal8Bit());
    }
    ~PastaDeDados() {
        if (m_tinha)
            qputenv("DUROMEK_DIR", m_anterior);
        else
            qunsetenv("DUROMEK_DIR");
    }
    PastaDeDados(const PastaDeDados&) = delete;
    PastaDeDados& operator=(const PastaDeDados&) = delete;

    QString salao(const QString& nome) const {
        return m_raiz.path() + QStringLiteral("/salao/") + nome;
    }

    // Writes a settings file in salao, CRLF as the program writes them.
    void grava(const QString& nome, const QStringList& linhas) const {
        QFile f(salao(nome));
        f.open(QIODevice::WriteOnly);
        for (const QString& l : linhas)
            f.write(l.toUtf8() + "\r\n");
    }

    // The lines of a settings file in salao (CRLF or LF), empty when missing.
    QStringList le(const QString& nome) const {
        QFile f(salao(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas;
    }

private:
    QTemporaryDir m_raiz;
    QByteArray m_anterior;
    bool m_tinha = false;
};
