#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The database server's address worked out at start-up; empty when the databases
// are local files. Written only by TLOGON::DataModuleCreate; read by the
// connection-problem dialog and the network setup.
extern QString EnderecoServidor;

// The address that the installation's address library proposes (qvx index 6),
// or empty when it proposes none: "nil", an empty text or, trimmed, fewer than
// 6 characters. Only with a proposal is SetupRede.Ini consulted at all.
QString propostaDeEndereco();

// The address rule of the start-up: a server address is used only when, trimmed,
// it has at least 8 characters and begins with a digit (an IP address such as
// 10.0.0.12). Any other address counts as none and the databases are local.
bool enderecoUtilizavel(const QString& endereco);

// The address the start-up reads: the proposal, replaced by the first line of
// SetupRede.Ini when there is a proposal and that line is not blank; as found,
// before enderecoUtilizavel. Nothing when the file exists but cannot be read
// (`erro` then says why).
std::optional<QString> enderecoLido(QString* erro = nullptr);

// The address the next start will connect to, as the start-up works it out
// now: empty for the local files (also when the network file cannot be read).
QString enderecoDoProximoInicio();

// The connection module: the five databases of the salon, opened once at
// start-up and kept open until the program ends. Every table and query of the
// program runs on one of these connections.
class TLOGON : public QObject {
    Q_OBJECT
public:
    explicit TLOGON(QObject* parent = nullptr);
    ~TLOGON() override;

    Connection Logon{QStringLiteral("Logon")};         // main database
    Connection Histor{QStringLiteral("Histor")};       // clients' return history
    Connection LogAgenda{QStringLiteral("LogAgenda")}; // appointments
    Connection LogCheque{QStringLiteral("LogCheque")}; // client cheques
    Connection Fotos{QStringLiteral("Fotos")};         // professionals' pictures

    // The module's shared queries, declared after the connections so that they
    // go before the connections when the module is destroyed. QGeraId and
    // QGeraId2 serve the ID draw (GeraNovoID, UnitTabela) on the main and the
    // history database; Vendedor starts as "select * from vendedor".
    Query QGeraId{Logon};
    Query QGeraId2{Histor};
    Query Atualiza{Logon};
    Query Pesquisa{Logon};
    Query Vendedor{Logon};

    // What a failure on the server shows, given the address as it was written:
    // the connection-problem dialog (TFormErro), set by whoever creates the
    // module (the start-up, a test). Its "Abortar" ends the program; any other
    // answer lets the module try the local files. Unset, nothing is shown and
    // the local files are tried.
    std::function<void(const QString& endereco)> avisaFalhaNoServidor;

    // Works out EnderecoServidor, sets the five database paths and connects. A
    // failure on the server runs avisaFalhaNoServidor and then tries the local
    // files once; a failure on the local files without an address goes
    // unannounced: each use of a closed connection tries it again, and reports
    // why while it still fails.
    void DataModuleCreate();

    // The path of a database file of the installation, on this workstation.
    static QString arquivoLocal(const QString& nomeArquivo);

private:
    void defineCaminhos(const QString& endereco);
};

// The module, created first at start-up.
extern TLOGON* LOGON;
