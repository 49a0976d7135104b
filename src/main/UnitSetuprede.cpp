#include "main/UnitSetuprede.h"

#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "main/FaixaDeTitulo.h"
#include "platform/system/DataFolder.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString arquivoDaRede() {
    return DataFolder::inSalao(QStringLiteral("SetupRede.Ini"));
}

// What the start-up would use as the address: the installation's proposal,
// replaced by the file's first line when the file has one. Without a proposal
// the file is not read, as at start-up.
QString enderecoAtual() {
    QString endereco = propostaDeEndereco();
    if (endereco.isEmpty() || !QFileInfo::exists(arquivoDaRede()))
        return endereco;
    SettingsFile rede(arquivoDaRede());
    if (rede.read()) {
        const QString primeira = rede.lineOr(0, QString());
        if (!primeira.trimmed().isEmpty())
            endereco = primeira;
    }
    return endereco;
}

} // namespace

TFormSetupRede::TFormSetupRede(QWidget* parent) : QDialog(parent) {
    montaTela();
    EditEndereco->setText(enderecoAtual());
    EditEndereco->setFocus();
}

void TFormSetupRede::montaTela() {
    setWindowTitle(QStringLiteral("..::  Setup da Rede::.."));
    setObjectName(QStringLiteral("FormSetupRede"));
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
    rotulo->setBuddy(EditEndereco);
    linha->addWidget(rotulo);
    linha->addWidget(EditEndereco, 1);
    corpo->addLayout(linha);

    auto* notas = new QPlainTextEdit(this);
    notas->setReadOnly(true);
    notas->setLineWrapMode(QPlainTextEdit::NoWrap);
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
    enter->link(EditEndereco, BotaoConfirmar);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormSetupRede::BotaoConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormSetupRede::BotaoRetornarClick);
}

void TFormSetupRede::BotaoConfirmarClick() {
    const QString endereco = EditEndereco->text();
    // Saving an address the start-up drops would end the program for nothing:
    // the next start would quietly open the local files instead.
    if (!enderecoUtilizavel(endereco)) {
        Mensagem(kAtencao,
                 QStringLiteral("** Endereço IP do Servidor inválido: nada foi gravado\r\n"
                                "** Informe ao menos 8 caracteres, começando por um número"
                                " (ex.: 192.168.0.10)"),
                 QStringLiteral("1"));
        EditEndereco->setFocus();
        EditEndereco->selectAll();
        return;
    }

    SettingsFile rede(arquivoDaRede());
    rede.setLines({endereco});
    if (!rede.write()) {
        showErrorBox(rede.errorString());
        return;
    }
    Mensagem(kAtencao,
             QStringLiteral("** IP do Servidor Gravado com sucesso...\r\n"
                            "** O sistema precisa ser reiniciado para reconhecer o novo IP"),
             QStringLiteral("1"));
    encerraPrograma();
    accept();
}

void TFormSetupRede::BotaoRetornarClick() {
    reject();
}
