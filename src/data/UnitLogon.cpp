#include "data/UnitLogon.h"

#include "platform/system/AddressLibrary.h"
#include "platform/system/DataFolder.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/ErrorBox.h"

#include <QFileInfo>

#include <initializer_list>

QString EnderecoServidor;
TLOGON* LOGON = nullptr;

namespace {

// Connects in the given order and stops at the first failure, which it returns
// (nullptr when every one connected).
Connection* conecta(std::initializer_list<Connection*> ordem) {
    for (Connection* conexao : ordem) {
        if (!conexao->connect())
            return conexao;
    }
    return nullptr;
}

} // namespace

QString propostaDeEndereco() {
    const QString proposta = qvx(6);
    if (proposta.trimmed() == QStringLiteral("nil") || proposta.trimmed().size() < 6)
        return {};
    return proposta;
}

bool enderecoUtilizavel(const QString& endereco) {
    const QString texto = endereco.trimmed();
    return texto.size() >= 8 && texto.at(0) >= QLatin1Char('0') && texto.at(0) <= QLatin1Char('9');
}

std::optional<QString> enderecoLido(QString* erro) {
    QString endereco = propostaDeEndereco();
    const QString arquivoRede = DataFolder::inSalao(QStringLiteral("SetupRede.Ini"));
    // Without a proposal the network file is not even read.
    if (endereco.isEmpty() || !QFileInfo::exists(arquivoRede))
        return endereco;
    SettingsFile rede(arquivoRede);
    if (!rede.read()) {
        if (erro)
            *erro = rede.errorString();
        return std::nullopt;
    }
    const QString primeira = rede.lineOr(0, QString());
    if (!primeira.trimmed().isEmpty())
        endereco = primeira;
    return endereco;
}

QString enderecoDoProximoInicio() {
    const QString endereco = enderecoLido().value_or(QString());
    return enderecoUtilizavel(endereco) ? endereco.trimmed() : QString();
}

TLOGON::TLOGON(QObject* parent) : QObject(parent) {
    QGeraId.setObjectName(QStringLiteral("QGeraId"));
    QGeraId2.setObjectName(QStringLiteral("QGeraId2"));
    Atualiza.setObjectName(QStringLiteral("Atualiza"));
    Pesquisa.setObjectName(QStringLiteral("Pesquisa"));
    Vendedor.setObjectName(QStringLiteral("Vendedor"));
    Vendedor.setSql(QStringLiteral("select * from vendedor"));
}

TLOGON::~TLOGON() = default;

QString TLOGON::arquivoLocal(const QString& nomeArquivo) {
    return DataFolder::inSalao(nomeArquivo);
}

void TLOGON::defineCaminhos(const QString& endereco) {
    const auto caminho = [&endereco](const char* arquivo) {
        const QString local = arquivoLocal(QString::fromLatin1(arquivo));
        return endereco.isEmpty() ? local : endereco + QLatin1Char(':') + local;
    };
    Logon.setDatabase(caminho("DUROSALAO22.FDB"));
    Histor.setDatabase(caminho("DUROHISTOR22.FDB"));
    LogAgenda.setDatabase(caminho("Agenda22.FDB"));
    LogCheque.setDatabase(caminho("DUROCHEQUES22.FDB"));
    Fotos.setDatabase(caminho("DUROFOTOS22.FDB"));
}

void TLOGON::DataModuleCreate() {
    QString erro;
    const std::optional<QString> lido = enderecoLido(&erro);
    if (!lido) {
        showErrorBox(erro);
        return;
    }
    EnderecoServidor = *lido;

    // A usable address is an IP address or a host name beginning with a digit.
    if (!enderecoUtilizavel(EnderecoServidor))
        EnderecoServidor.clear();

    // The address goes into the paths without the blanks a hand-edited network
    // file may carry around it; the dialog still shows it as it was written.
    const QString endereco = EnderecoServidor.trimmed();
    defineCaminhos(endereco);

    if (!conecta({&Logon, &LogCheque, &LogAgenda, &Fotos, &Histor}))
        return;
    if (endereco.isEmpty())
        return;

    if (avisaFalhaNoServidor)
        avisaFalhaNoServidor(EnderecoServidor);
    if (programaEncerrado())
        return;

    // "Conectar": this workstation may be the server itself, so its own files.
    defineCaminhos(QString());
    if (Connection* falhou = conecta({&Logon, &LogCheque, &LogAgenda, &Histor, &Fotos}))
        showErrorBox(falhou->lastError());
}
