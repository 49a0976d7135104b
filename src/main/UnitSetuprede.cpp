/*
 * Edits the database server's address, kept as the single line of SetupRede.Ini in the Salao data
 * folder. The constructor shows the address the start-up would read now: the file's line when
 * there is one, otherwise the installation's proposal. Confirming writes whatever was typed, even
 * an empty or unusable address, then tells the operator what the next start will use and ends the
 * program. A failed write is reported, and the dialog stays open with nothing changed.
 */
#include "main/UnitSetuprede.h"

#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "main/FaixaDeTitulo.h"
#include "platform/system/DataFolder.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString arquivoDaRede() {
    // This is the same file name and folder that confirming writes, so the shown address and the
    // saved one come from one file.
    return DataFolder::inSalao(QStringLiteral("SetupRede.Ini"));
}

// What the start-up reads as the address: the installation's proposal,
// replaced by the file's first line when the file has one.
QString enderecoAtual() {
    // value_or takes its argument already evaluated, so propostaDeEndereco runs even when the file
    // has a line.
    return enderecoLido().value_or(propostaDeEndereco());
}

// The line of the message that says where the next start will find the databases.
QString proximoInicio(const QString& digitado) {
    // The server is read back from what the start-up will see after the file was just written, not
    // from the typed text. A non-empty result means the typed address was accepted.
    const QString servidor = enderecoDoProximoInicio();
    if (!servidor.isEmpty())
        return QStringLiteral("** O próximo início usará o servidor ") + servidor;
    // Blanks alone count as no address, so a box holding only spaces gets the "no address"
    // wording.
    if (digitado.trimmed().isEmpty())
        return QStringLiteral("** Sem endereço: o próximo início usará os bancos de dados locais "
                              "deste computador");
    // Any other rejected entry gets this message, which names the start-up's rules.
    return QStringLiteral("** Endereço com menos de 8 caracteres ou que não começa por um número: "
                          "o próximo início usará os bancos de dados locais deste computador");
}

} // namespace

TFormSetupRede::TFormSetupRede(QWidget* parent) : QDialog(parent) {
    montaTela();
    // The box starts with the address in effect, so confirming unchanged rewrites the same line.
    EditEndereco->setText(enderecoAtual());
    EditEndereco->setFocus();
}

void TFormSetupRede::montaTela() {
    setWindowTitle(QStringLiteral("..::  Setup da Rede::.."));
    setObjectName(QStringLiteral("FormSetupRede"));
    // This dialog sets its own stylesheet instead of the shared configuration style used by the
    // other setup dialogs.
    setStyleSheet(QStringLiteral("#FormSetupRede { background: #f6f4f7; }"
                                 "QLineEdit { padding: 4px 6px; font-size: 14px; }"
                                 "QPushButton { min-height: 28px; padding: 0 14px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(10);

    auto* faixa = faixaDeTitulo(QStringLiteral("Configura Rede"), this);
    coluna->addWidget(faixa);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(20, 0, 20, 0);
    corpo->setSpacing(6);
    coluna->addLayout(corpo);

    auto* instrucao = new QLabel(QStringLiteral("Informe o Endereco IP do Servidor"), this);
    instrucao->setStyleSheet(QStringLiteral("font-weight: bold;"));
    corpo->addWidget(instrucao);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Endereco IP"), this);
    EditEndereco = new QLineEdit(this);
    EditEndereco->setMinimumWidth(240);
    // The buddy lets the label's mnemonic, if it is given one, move the focus to the address box.
    rotulo->setBuddy(EditEndereco);
    linha->addWidget(rotulo);
    linha->addWidget(EditEndereco, 1);
    corpo->addLayout(linha);

    auto* notas = new QPlainTextEdit(this);
    notas->setReadOnly(true);
    notas->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The notes are read-only and take no focus, so Tab and Enter go only between the address box
    // and the buttons.
    notas->setFocusPolicy(Qt::NoFocus);
    notas->setPlainText(QStringList{
        QStringLiteral("=======   SOMENTE NO SERVIDOR  ======="),
        QStringLiteral("Se esse computador for o SERVIDOR"),
        QStringLiteral("- Não esquecer de instalar o Firebird"),
        QStringLiteral("- Abrir a porte no FIREWALL do windows 3050"),
        QStringLiteral("- Excluir os arquivos na pasta"),
        QStringLiteral("  C:\\duromek\\salao"),
        QStringLiteral("     - aliases.conf,  firebird.conf ,  gds32.dll"),
        QString(),
        QStringLiteral(" "),
    }
                            .join(QLatin1Char('\n')));
    notas->setStyleSheet(QStringLiteral("background: #fffbe6; color: #5a4a00;"));
    notas->setFixedHeight(170);
    notas->setMinimumWidth(400);
    corpo->addSpacing(6);
    corpo->addWidget(notas);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(20, 4, 20, 0);
    BotaoConfirmar = new QPushButton(QStringLiteral("&C-Confirmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("&R-Retornar"), this);
    botoes->addWidget(BotaoConfirmar);
    botoes->addStretch();
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    auto* enter = new EnterChain(this);
    // Enter in the address box presses "&C-Confirmar", so typing an address and pressing Enter
    // saves it and ends the program.
    enter->link(EditEndereco, BotaoConfirmar);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormSetupRede::BotaoConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormSetupRede::BotaoRetornarClick);
}

void TFormSetupRede::BotaoConfirmarClick() {
    // An empty or short address is saved too: it is the way back to the local
    // files (the message says what the next start will use).
    const QString endereco = EditEndereco->text();
    SettingsFile rede(arquivoDaRede());
    // The file is rewritten as just the typed line, with no trimming, so surrounding blanks are
    // saved as typed.
    rede.setLines({endereco});
    // On a failed write the error is shown and nothing follows: no message, no program end, and
    // the dialog stays open.
    if (!rede.write()) {
        showErrorBox(rede.errorString());
        return;
    }
    // The success text is followed by the line from proximoInicio, so the operator learns, before
    // the program ends, whether the next start will use the server or the local files.
    Mensagem(kAtencao,
             QStringLiteral("** IP do Servidor Gravado com sucesso...\r\n"
                            "** O sistema precisa ser reiniciado para reconhecer o novo IP\r\n") +
                 proximoInicio(endereco),
             QStringLiteral("1"));
    // The program end is requested only after the message was shown; the dialog is then accepted
    // so its caller can return.
    encerraPrograma();
    accept();
}

void TFormSetupRede::BotaoRetornarClick() {
    reject();
}
