#pragma once

#include <QLockFile>
#include <QString>

// A Firebird server answering on 127.0.0.1 for the length of a test. `make test`
// starts one before the suite; when none answers (a test run by hand), this
// starts it with scripts/start-server and stops it again with scripts/stop-server.
// Test processes that need the server take turns (a lock file), so one of them
// never stops the server under another.
class ServidorFirebird {
public:
    ServidorFirebird();
    ~ServidorFirebird();
    ServidorFirebird(const ServidorFirebird&) = delete;
    ServidorFirebird& operator=(const ServidorFirebird&) = delete;

    // Empty when the server answers; otherwise why it does not.
    QString problema() const { return m_problema; }

    // The server opens databases as the `firebird` user: the folders down to the
    // test's databases must let it through (temporary folders are private).
    static void abrePastaAoServidor(const QString& pasta);

private:
    QLockFile m_vez;
    bool m_iniciado = false;
    QString m_problema;
};
