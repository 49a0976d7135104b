// The registers and grid windows on empty tables, as a new installation opens
// them: keys typed into their data-aware fields before any row exists write no
// row the window did not ask for, and after the window's own "Novo" every key
// typed lands in the new row.

#include "cash/UnitContChe.h"
#include "expenses/UnitDesp.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbMemo.h"
#include "receivables/UnitTipBaixa.h"
#include "registers/UnitCliente.h"
#include "registers/UnitFPaga.h"
#include "registers/UnitKit.h"
#include "registers/UnitProd.h"
#include "registers/UnitTipos.h"
#include "registers/UnitVendedor.h"
#include "registers/Unitforne.h"
#include "staff/UnitCouver.h"
#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A window of the table: how it is made, the button that confirms what was
// typed, and, where it has one, its "Novo" followed by typing into the new
// row, which answers the SQL that reads back what was typed and the value
// expected there.
struct JanelaVazia {
    const char* nome;
    std::function<std::unique_ptr<QDialog>()> cria;
    std::function<QAbstractButton*(QDialog&)> confirma;
    std::function<std::pair<QString, QString>(QDialog&)> novoEDigita;
    // The confirm refuses with a message of its own (no code typed).
    bool recusaSemCodigo = false;
};

template <class T> std::function<std::unique_ptr<QDialog>()> cria() {
    return [] { return std::make_unique<T>(); };
}

template <class T, class B> std::function<QAbstractButton*(QDialog&)> botao(B* T::*membro) {
    return [membro](QDialog& d) -> QAbstractButton* { return static_cast<T&>(d).*membro; };
}

// A register of the shared shape: "Novo" proposes the next code, Enter in the
// code runs its search, "Sim" creates it, and the name is typed.
template <class T>
std::pair<QString, QString> novoDoCadastro(QDialog& d, const QString& pergunta,
                                           const QString& tabela) {
    auto& janela = static_cast<T&>(d);
    pressionaEnter(janela.BotaoNovo);
    esperaMensagem(pergunta, QStringLiteral("S"));
    pressionaEnter(janela.EditCodigo);
    QWidget* nome = QApplication::focusWidget();
    digita(nome, QStringLiteral("maria"));
    pressionaEnter(janela.BotaoConfirma);
    return {QStringLiteral("SELECT NOME FROM %1").arg(tabela), QStringLiteral("MARIA")};
}

const JanelaVazia kJanelas[] = {
    {"TFormCliente", cria<TFormCliente>(), botao(&TFormCliente::BotaoConfirma),
     [](QDialog& d) {
         return novoDoCadastro<TFormCliente>(d, QStringLiteral("Cliente Nao Cadastrado"),
                                             QStringLiteral("CLIENTES"));
     }},
    {"TFormVendedor", cria<TFormVendedor>(), botao(&TFormVendedor::BotaoConfirma), {}},
    {"TFormForne", cria<TFormForne>(), botao(&TFormForne::BotaoConfirma), {}},
    {"TFormTipos", cria<TFormTipos>(), botao(&TFormTipos::BotaoConfirma), {}},
    {"TFormFPaga", cria<TFormFPaga>(), botao(&TFormFPaga::BotaoConfirma), {}, true},
    {"TFormProd", cria<TFormProd>(), botao(&TFormProd::BotaoConfirma),
     [](QDialog& d) -> std::pair<QString, QString> {
         auto& janela = static_cast<TFormProd&>(d);
         pressionaEnter(janela.BotaoNovo);
         EXPECT_EQ(QApplication::focusWidget(), janela.EditCodigo);
         pressionaEnter(janela.EditCodigo);
         pressionaEnter(QApplication::focusWidget()); // the group box
         EXPECT_EQ(QApplication::focusWidget(), janela.EditNome);
         digita(janela.EditNome, QStringLiteral("shampoo"));
         pressionaEnter(janela.BotaoConfirma);
         return {QStringLiteral("SELECT NOME FROM PRODUTOS WHERE ID IS NOT NULL"),
                 QStringLiteral("SHAMPOO")};
     }},
    {"TFormKit", cria<TFormKit>(), botao(&TFormKit::BotaoConfirmaKit),
     [](QDialog& d) -> std::pair<QString, QString> {
         auto& janela = static_cast<TFormKit&>(d);
         pressionaEnter(janela.BotaoNovoKit);
         digita(janela.EditNovoCodigo, QStringLiteral("massagem"));
         pressionaEnter(janela.EditNovoCodigo);
         EXPECT_EQ(QApplication::focusWidget(), janela.EditNome);
         digita(janela.EditNome, QStringLiteral("massagem"));
         pressionaEnter(janela.BotaoConfirmaKit);
         return {QStringLiteral("SELECT CODIGO || ' ' || NOME FROM KITMASTER"),
                 QStringLiteral("MASSAGEM MASSAGEM")};
     }},
    {"TFormDesp", cria<TFormDesp>(), botao(&TFormDesp::BotaoConfirme), {}},
    {"TFormCouver", cria<TFormCouver>(), botao(&TFormCouver::BotaoConfirmar), {}},
    {"TFormTipBaixa", cria<TFormTipBaixa>(), botao(&TFormTipBaixa::BotaoConfirmar), {}},
    {"TFormContChe", cria<TFormContChe>(), botao(&TFormContChe::BotaoConfirmar), {}},
};

class TabelasVaziasTest : public BancoComModulos,
                          public ::testing::WithParamInterface<JanelaVazia> {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        // A fresh installation's one payment method goes too: every register
        // starts empty.
        executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM FORMAPAGA"));
        // An open cash, which the expenses need.
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 4"));
    }

    // The rows of every table of the five databases, "TABLE n" where n > 0.
    QStringList linhasPorTabela() const {
        QStringList contagem;
        for (const QString& banco : arquivosDosBancos()) {
            const auto tabelas =
                linhasSql(arquivo(banco), QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS T FROM "
                                                         "RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                                         "AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
            for (const QVariantMap& t : tabelas) {
                const QString nome = t.value(QStringLiteral("T")).toString();
                const int n =
                    valorSql(arquivo(banco), QStringLiteral("SELECT COUNT(*) FROM %1").arg(nome))
                        .toInt();
                if (n > 0)
                    contagem << QStringLiteral("%1 %2").arg(nome).arg(n);
            }
        }
        return contagem;
    }
};

} // namespace

TEST_P(TabelasVaziasTest, DigitarSemLinhaNaoGravaNadaENovoRecebeCadaTecla) {
    const JanelaVazia& caso = GetParam();
    const QStringList antes = linhasPorTabela();
    {
        std::unique_ptr<QDialog> janela = caso.cria();
        mostra(*janela);

        // Every data-aware field and grid, typed into where it stands,
        // without leaving the control the window gave the focus to.
        for (auto* g : janela->findChildren<DbGrid*>())
            if (g->isVisibleTo(janela.get()))
                digita(g, QStringLiteral("12"));
        for (auto* e : janela->findChildren<DbEdit*>()) {
            if (!e->isVisibleTo(janela.get()) || e->link().hasRow())
                continue;
            digita(e, QStringLiteral("12"));
            // A masked edit (a date) shows its separators when empty.
            QString digitado = e->text();
            if (!e->inputMask().isEmpty())
                digitado.remove(u'/');
            EXPECT_EQ(digitado.trimmed(), QString()) << e->objectName().toStdString();
        }
        for (auto* m : janela->findChildren<DbMemo*>()) {
            if (!m->isVisibleTo(janela.get()) || m->link().hasRow())
                continue;
            digita(m, QStringLiteral("12"));
            EXPECT_EQ(m->toPlainText(), QString());
        }
        for (auto* data : janela->findChildren<DateEdit*>()) {
            if (!data->isVisibleTo(janela.get()) || !data->link().dataset() ||
                data->link().hasRow())
                continue;
            digita(data, QStringLiteral("010224"));
            EXPECT_TRUE(data->isBlank());
        }
        for (auto* caixa : janela->findChildren<DbCheckBox*>()) {
            if (!caixa->isVisibleTo(janela.get()) || caixa->link().hasRow())
                continue;
            pressiona(caixa, Qt::Key_Space, QStringLiteral(" "));
        }
        if (caso.recusaSemCodigo)
            respostas().fecha(QDialog::Rejected);
        pressionaEnter(caso.confirma(*janela));
        EXPECT_EQ(linhasPorTabela(), antes) << "linha gravada sem ter sido pedida";

        if (caso.novoEDigita) {
            const auto [sql, esperado] = caso.novoEDigita(*janela);
            EXPECT_EQ(valorSql(bancoPrincipal(), sql).toString(), esperado);
        }
        janela->hide();
    }
    EXPECT_EQ(respostas().pendentes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Janelas, TabelasVaziasTest, ::testing::ValuesIn(kJanelas),
                         [](const ::testing::TestParamInfo<JanelaVazia>& info) {
                             return std::string(info.param.nome);
                         });
