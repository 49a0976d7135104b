/*
 * Prompts for a user name and password and checks them against every row of Tabela's TabSenha. A
 * match leaves that row's MASTER in TipoAutorizado and its CHAVE in ChaveAutorizada, and the
 * window closes with accept; Cancela rejects. The users table is opened when the window is built
 * and closed when it is destroyed, if Tabela is set.
 */
#include "dialogs/UnitAcessos.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor kAzul(43, 87, 154);

} // namespace

TFormAcessos::TFormAcessos(QWidget* parent) : JanelaDeAcesso(parent) {
    montaTela();
    try {
        // A failure here is only reported: the window still shows, and BotaoConfirmaClick opens
        // the table itself if it is not open.
        Tabela->TabSenha.open();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

TFormAcessos::~TFormAcessos() {
    if (Tabela)
        Tabela->TabSenha.close();
}

void TFormAcessos::montaTela() {
    Aparencia aparencia;
    aparencia.titulo = QStringLiteral("Controle de Acesso");
    aparencia.corTitulo = kAzul;
    aparencia.instrucao = QStringLiteral("Informe um usúario com permissão para esse procedimento");
    aparencia.botaoEsquerdo = QStringLiteral("Cancela");
    aparencia.botaoDireito = QStringLiteral("&Confirma");
    montaFormulario(aparencia);
    BotaoCancela = botaoEsquerdo();
    BotaoConfirma = botaoDireito();
    connect(BotaoCancela, &QPushButton::clicked, this, &TFormAcessos::BotaoCancelaClick);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormAcessos::BotaoConfirmaClick);
}

void TFormAcessos::BotaoCancelaClick() {
    reject();
}

void TFormAcessos::BotaoConfirmaClick() {
    // Reset first, so a confirm that finds no match leaves "N" here while ChaveAutorizada keeps
    // whatever it held before.
    TipoAutorizado = QStringLiteral("N");
    bool confere = false;
    try {
        auto& usuarios = Tabela->TabSenha;
        if (!usuarios.isOpen())
            usuarios.open();
        // Every row is looked at: when several match, the last one decides.
        for (usuarios.first(); !usuarios.eof(); usuarios.next()) {
            // confereUsuario compares the stored NOME and SENHA with the typed pair; a row it
            // rejects changes nothing.
            if (!confereUsuario(usuarios.fieldByName(QStringLiteral("NOME")).asString(),
                                usuarios.fieldByName(QStringLiteral("SENHA")).asString(),
                                EditUsuario->text(), EditSenha->text()))
                continue;
            confere = true;
            TipoAutorizado = usuarios.fieldByName(QStringLiteral("MASTER")).asString();
            ChaveAutorizada = int(usuarios.fieldByName(QStringLiteral("CHAVE")).asInteger());
        }
    } catch (const DatabaseError& erro) {
        // A read error stops the check without closing the window; TipoAutorizado then holds "N",
        // or what a row read before the error set.
        showErrorBox(erro.text());
        return;
    }
    if (confere) {
        accept();
        return;
    }
    Mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("Usuário ou Senha -> Está Incorreta"),
             QStringLiteral("1"));
    voltaAoUsuario();
}
