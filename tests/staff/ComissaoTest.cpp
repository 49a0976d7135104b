// The commission report of one professional over a range of cash numbers, the
// editing of its rows and the couvert register.

#include "BancoFuncionarios.h"
#include "support/Mensagens.h"
#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "data/UnitTabela.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"
#include "staff/UnitAltCom.h"
#include "staff/UnitComissao.h"
#include "staff/UnitComissaoQui.h"
#include "staff/UnitCouver.h"

#include "cash/CampoValor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The report's own steps, for a test that renders its window twice.
class ComissaoAberta : public TFormComissao {
public:
    using TFormComissao::criaRelatorio;
    using TFormComissao::selecionaLinhas;
    using TFormComissao::verifica;
};

class ComissaoTest : public BancoFuncionarios {
protected:
    void SetUp() override {
        BancoFuncionarios::SetUp();
        if (HasFatalFailure())
            return;
        // ANA's items in cash 7 and 8: a sale of two products with their own
        // costs, a card item and an item held on the client's account.
        m_shampoo = servico(
            {.valor = 40, .controle = 124, .produto = "101", .nome = "SHAMPOO", .comissao = 10});
        servico({.valor = 20, .controle = 124, .produto = "102", .nome = "ESMALTE"});
        servico({.tipo = 9, .valor = 80, .controle = 125, .cliente = 13, .nome = "CORTE"});
        m_retido = servico(
            {.caixa = 8, .tipo = 7, .valor = 80, .controle = 126, .cliente = 13, .nome = "ESCOVA"});
        // Not hers or not in the range: the sale and discount rows of a closing
        // (professional 0), BIA's item, ANA's item of cash 9.
        servico({.tipo = 2, .funcionario = 0, .valor = 60, .controle = 124});
        servico({.tipo = 6, .funcionario = 0, .valor = 5, .controle = 124});
        servico({.funcionario = 6, .valor = 90, .controle = 127, .nome = "CORTE"});
        servico({.caixa = 9, .valor = 70, .controle = 130, .nome = "CORTE"});
        vale(5, QDate(2025, 3, 1), QStringLiteral("ADIANTAMENTO"), 100, 0);
        vale(5, QDate(2025, 3, 4), QStringLiteral("DEVOLVEU"), 0, 30);
        vale(6, QDate(2025, 3, 1), QStringLiteral("ADIANTAMENTO"), 500, 0);
    }

    static void escolhe(TFormComissao& janela, const QString& caixa1, const QString& caixa2,
                        const QString& atendente, const QString& percentual) {
        janela.EditCaixa1->setText(caixa1);
        janela.EditCaixa2->setText(caixa2);
        janela.ComboAtendente->setEditText(atendente);
        janela.EditPercentual->setText(percentual);
    }

    // A product line of sale 200 in cash 10, on 06/03/25, with its ledger exit
    // as the closing writes them; the SERVICO row's ID.
    qint64 linhaDaVenda200(int funcionario, const char* produto, const char* nome, double unidades,
                           double valor) {
        executa(QStringLiteral("INSERT INTO ESTFIC (ID, CODIGO, DATA, HISTORICO, SAIDA, NFISCAL, "
                               "VALOR, CAIXA, CLIENTE) VALUES (GEN_ID(ESTFIC, 1), ?, ?, "
                               "'Cli: 12   Valor: 1', ?, 200, ?, 10, 12)"),
                {QString::fromLatin1(produto), QDate(2025, 3, 6), unidades, valor / unidades});
        return servico({.caixa = 10,
                        .funcionario = funcionario,
                        .valor = valor,
                        .controle = 200,
                        .produto = QString::fromLatin1(produto),
                        .nome = QString::fromLatin1(nome),
                        .data = QDate(2025, 3, 6)});
    }

    int tipoNoBanco(qint64 id) {
        return valor(QStringLiteral("SELECT TIPO FROM SERVICO WHERE ID = ?"), {id}).toInt();
    }

    qint64 m_shampoo = 0;
    qint64 m_retido = 0;
    PreviaEmLinhas m_previa;
    const QStringList& m_linhas = m_previa.linhas();
};

TEST_F(ComissaoTest, RelatorioDaAtendenteComCustosAluguelESaldo) {
    TFormComissao janela;
    ASSERT_EQ(janela.ComboAtendente->count(), 2);
    EXPECT_EQ(janela.ComboAtendente->itemText(0), QStringLiteral("00005 ANA"));
    EXPECT_EQ(janela.ComboAtendente->currentText(), QStringLiteral("00005 ANA"));
    EXPECT_EQ(janela.EditDesconto->text(), QStringLiteral("3,5"));
    escolhe(janela, QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("00005 ANA"),
            QStringLiteral("10"));

    m_previa.responde();
    janela.imprime();
    ASSERT_EQ(respostas().pendentes(), 0);
    const int inicio = int(m_linhas.indexOf(
        QStringLiteral("DATA Nota O.Serv CLIENTE/SERVIÇO VALOR PRODUTO TIPO/PAG VLR LIQ COM% "
                       "COMISSÃO")));
    ASSERT_GE(inicio, 0) << m_linhas.join(u'\n').toStdString();
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Caixa do periodo de:7 a 8")));
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("ATENDENTE 00005 ANA Desc p/cartão 3,5")));
    // The company's state stands beside its city, without a caption.
    const QStringList cidade = m_linhas.filter(QStringLiteral("CAMPINAS"));
    ASSERT_EQ(cidade.size(), 1) << m_linhas.join(u'\n').toStdString();
    EXPECT_TRUE(cidade.first().contains(QStringLiteral("CAMPINAS SP")))
        << cidade.first().toStdString();
    EXPECT_EQ(m_linhas.mid(inicio + 1),
              (QStringList{
                  // Each product with its own cost.
                  QStringLiteral("05/03/25 124 0012 MARIA DA SILVA/SHAMPOO 40,00 5,00 Din/Ch/Out "
                                 "35,00 10 3,50"),
                  QStringLiteral("05/03/25 124 0012 MARIA DA SILVA/ESMALTE 20,00 2,50 Din/Ch/Out "
                                 "17,50 10 1,75"),
                  QStringLiteral("05/03/25 125 0012 JOANA PRADO/CORTE 80,00 0,00 Cart Deb/Cre "
                                 "77,20 10 7,72"),
                  QStringLiteral("05/03/25 126 0012 JOANA PRADO/ESCOVA 80,00 0,00 Pend C/C 77,20 "
                                 "10 0,00"),
                  QStringLiteral("Total 220,00 206,90 12,97"),
                  QStringLiteral("Taxas de Aluguel Material/espaço 150,00"),
                  QStringLiteral("Débitos do Funcionário"),
                  QStringLiteral("00005 ANA 70,00"),
              }));
    // The window stays for the next professional.
    EXPECT_TRUE(janela.BotaoImprimir->isEnabled());

    // Only the card items, then only those paid at once or held.
    janela.ComboTiposPagamento->setCurrentIndex(1);
    m_previa.responde();
    janela.imprime();
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Total 80,00 77,20 7,72")))
        << m_linhas.join(u'\n').toStdString();
    janela.ComboTiposPagamento->setCurrentIndex(2);
    m_previa.responde();
    janela.imprime();
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Total 140,00 129,70 5,25")))
        << m_linhas.join(u'\n').toStdString();

    janela.BotaoRetornar->click();
    for (Table* t : {&Tabela->TabServico, &Tabela->TabVales, &Tabela->TabVendedor}) {
        EXPECT_FALSE(t->isOpen()) << t->objectName().toStdString();
        EXPECT_FALSE(t->isFiltered()) << t->objectName().toStdString();
    }
}

// A product line costs its product's cost times the units the sale took out of
// stock, read from the sale's own ledger exits in the order the closing wrote
// them: sale 200 sold SHAMPOO (5,00) twice, 2 and 0,5 units, and 3 ESMALTE
// (2,50); BIA sold one more SHAMPOO in the same sale.
TEST_F(ComissaoTest, CustoDaLinhaPelasUnidadesDaSaida) {
    const auto linha = [this](int funcionario, const char* produto, const char* nome,
                              double unidades, double valor) {
        linhaDaVenda200(funcionario, produto, nome, unidades, valor);
    };
    linha(5, "101", "SHAMPOO", 2, 40);
    linha(5, "102", "ESMALTE", 3, 30);
    linha(6, "101", "SHAMPOO", 4, 60);
    linha(5, "101", "SHAMPOO", 0.5, 12);
    // A code registered twice names its first client and costs its first product.
    executa(QStringLiteral("INSERT INTO CLIENTES (ID, CODIGO, NOME) VALUES (GEN_ID(CLIENTES, 1), "
                           "12, 'OUTRA MARIA')"));
    executa(QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, CUSTO) VALUES "
                           "(GEN_ID(PRODUTOS, 1), '101', 'OUTRO SHAMPOO', 1)"));
    // A line whose exit is no longer in the ledger counts one unit.
    servico({.caixa = 10,
             .valor = 9,
             .controle = 201,
             .produto = "102",
             .nome = "ESMALTE",
             .data = QDate(2025, 3, 6)});

    TFormComissao janela;
    escolhe(janela, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("00005 ANA"),
            QStringLiteral("10"));
    m_previa.responde();
    janela.imprime();
    const int inicio = int(m_linhas.indexOf(
        QStringLiteral("DATA Nota O.Serv CLIENTE/SERVIÇO VALOR PRODUTO TIPO/PAG VLR LIQ COM% "
                       "COMISSÃO")));
    ASSERT_GE(inicio, 0) << m_linhas.join(u'\n').toStdString();
    // cost = units x cost; net = value - cost; commission = 10 % of the net.
    //   2 x 5,00 = 10,00   40,00 - 10,00 = 30,00   3,00
    //   3 x 2,50 =  7,50   30,00 -  7,50 = 22,50   2,25
    // 0,5 x 5,00 =  2,50   12,00 -  2,50 =  9,50   0,95
    //   1 x 2,50 =  2,50    9,00 -  2,50 =  6,50   0,65
    EXPECT_EQ(m_linhas.mid(inicio + 1, 5),
              (QStringList{
                  QStringLiteral("06/03/25 200 0012 MARIA DA SILVA/SHAMPOO 40,00 10,00 Din/Ch/Out "
                                 "30,00 10 3,00"),
                  QStringLiteral("06/03/25 200 0012 MARIA DA SILVA/ESMALTE 30,00 7,50 Din/Ch/Out "
                                 "22,50 10 2,25"),
                  QStringLiteral("06/03/25 200 0012 MARIA DA SILVA/SHAMPOO 12,00 2,50 Din/Ch/Out "
                                 "9,50 10 0,95"),
                  QStringLiteral("06/03/25 201 0012 MARIA DA SILVA/ESMALTE 9,00 2,50 Din/Ch/Out "
                                 "6,50 10 0,65"),
                  QStringLiteral("Total 91,00 68,50 6,85"),
              }));
}

// A line deleted from a sale, or an exit deleted from the ledger, leaves the
// other lines of that product in the sale the units of their own exits: ANA's
// SHAMPOO line of 2 units deleted, BIA's line of 4 still costs 4 x 5,00; the
// exit of ANA's 2 ESMALTE deleted, her line of 3 still costs 3 x 2,50.
TEST_F(ComissaoTest, LinhaOuSaidaExcluidaNaoTrocaAsUnidadesDasOutras) {
    const qint64 excluida = linhaDaVenda200(5, "101", "SHAMPOO", 2, 40);
    linhaDaVenda200(6, "101", "SHAMPOO", 4, 60);
    linhaDaVenda200(5, "102", "ESMALTE", 2, 40);
    linhaDaVenda200(5, "102", "ESMALTE", 3, 45);
    executa(QStringLiteral("DELETE FROM SERVICO WHERE ID = ?"), {excluida});
    executa(QStringLiteral("DELETE FROM ESTFIC WHERE CODIGO = '102' AND SAIDA = 2"));

    const struct {
        const char* atendente;
        QString linha;
    } casos[] = {
        {"00006 BIA", QStringLiteral("06/03/25 200 0012 MARIA DA SILVA/SHAMPOO 60,00 20,00 "
                                     "Din/Ch/Out 40,00 10 4,00")},
        {"00005 ANA", QStringLiteral("06/03/25 200 0012 MARIA DA SILVA/ESMALTE 45,00 7,50 "
                                     "Din/Ch/Out 37,50 10 3,75")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.atendente);
        TFormComissao janela;
        escolhe(janela, QStringLiteral("10"), QStringLiteral("10"),
                QString::fromLatin1(caso.atendente), QStringLiteral("10"));
        m_previa.responde();
        janela.imprime();
        EXPECT_TRUE(m_linhas.contains(caso.linha)) << m_linhas.join(u'\n').toStdString();
    }
}

TEST_F(ComissaoTest, AtendenteDesconhecidaNaoHerdaOAluguelDeOutra) {
    TFormComissao janela;
    // ANA, the row the professionals stand on, has a rent of 150,00.
    escolhe(janela, QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("00099 NINGUEM"),
            QStringLiteral("10"));
    m_previa.responde();
    janela.imprime();
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Total 0,00 0,00 0,00")))
        << m_linhas.join(u'\n').toStdString();
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("Taxas de Aluguel Material/espaço 0,00")));
    EXPECT_TRUE(m_linhas.contains(QStringLiteral("00099 NINGUEM 0,00")));

    // A professional text that is no code stops the run with its reason.
    janela.ComboAtendente->setEditText(QStringLiteral("ANA"));
    QString erro;
    guardaErro(erro);
    janela.imprime();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(erro.contains(QStringLiteral("ANA"))) << erro.toStdString();
    EXPECT_TRUE(janela.BotaoImprimir->isEnabled());
}

TEST_F(ComissaoTest, PercentualDoCadastroEDuasRenderizacoesIguais) {
    ComissaoAberta janela;
    escolhe(janela, QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("00005 ANA"),
            QStringLiteral("50"));
    janela.ComboTipoComissao->setCurrentIndex(1);
    EXPECT_FALSE(janela.EditPercentual->isEnabled());
    janela.verifica();
    const auto relatorio = janela.criaRelatorio(janela.selecionaLinhas());
    const QString primeira = relatorio->QuickRep1.render().text();
    // SHAMPOO has 10 % on its row, ESMALTE none: only 3,50 is due.
    EXPECT_TRUE(primeira.contains(QStringLiteral("3,50"))) << primeira.toStdString();
    QStringList totais;
    for (const QString& linha : primeira.split(u'\n'))
        if (linha.simplified().startsWith(QStringLiteral("Total")))
            totais << linha.simplified();
    EXPECT_EQ(totais, QStringList{QStringLiteral("Total 140,00 129,70 3,50")});
    EXPECT_EQ(relatorio->QuickRep1.render().text(), primeira);
}

TEST_F(ComissaoTest, TeclasDaSelecao) {
    TFormComissao janela;
    mostra(janela);
    janela.EditCaixa1->setFocus();
    pressionaEnter(janela.EditCaixa1);
    EXPECT_TRUE(janela.EditCaixa2->hasFocus());
    pressionaEnter(janela.EditCaixa2);
    EXPECT_TRUE(janela.ComboAtendente->hasFocus());
    pressionaEnter(janela.ComboAtendente);
    EXPECT_TRUE(janela.ComboTipoComissao->hasFocus());
    pressionaEnter(janela.ComboTipoComissao);
    EXPECT_TRUE(janela.EditPercentual->hasFocus());
    pressionaEnter(janela.EditPercentual);
    EXPECT_TRUE(janela.BotaoImprimir->hasFocus());

    // "1-": no typed percent; Enter goes on to printing.
    janela.ComboTipoComissao->setFocus();
    pressiona(janela.ComboTipoComissao, Qt::Key_Down);
    EXPECT_TRUE(janela.ComboTipoComissao->currentText().startsWith(u'1'));
    EXPECT_FALSE(janela.EditPercentual->isEnabled());
    pressionaEnter(janela.ComboTipoComissao);
    EXPECT_TRUE(janela.BotaoImprimir->hasFocus());

    janela.EditDesconto->setFocus();
    janela.EditDesconto->selectAll();
    digita(janela.EditDesconto, QStringLiteral("2.5"));
    EXPECT_EQ(janela.EditDesconto->text(), QStringLiteral("2,5"));
    pressionaEnter(janela.EditDesconto);
    EXPECT_TRUE(janela.BotaoImprimir->hasFocus());
}

class AltComTest : public ComissaoTest {
protected:
    // Opens the editing window over ANA's rows of cash 7 and 8 and runs `acao` in it.
    void edita(const std::function<void(TFormAltCom&)>& acao) {
        TFormComissao janela;
        escolhe(janela, QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("00005 ANA"),
                QStringLiteral("10"));
        respostas().responde<TFormAltCom>([&](TFormAltCom& altera) {
            acao(altera);
            altera.reject();
        });
        janela.BotaoEditar->click();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_FALSE(Tabela->TabServico.isFiltered());
    }
};

TEST_F(AltComTest, LiberarAlternaEntreRetidoELiberado) {
    edita([this](TFormAltCom& altera) {
        Table& servico = Tabela->TabServico;
        // Only the rows due or held: not the card item.
        EXPECT_EQ(servico.recordCount(), 3);
        ASSERT_TRUE(servico.locate(QStringLiteral("ID"), m_retido));
        EXPECT_EQ(servico.fieldByName(QStringLiteral("LIBERADO")).asString(),
                  QStringLiteral("NAO"));
        altera.BotaoLiberar->click();
        EXPECT_EQ(tipoNoBanco(m_retido), 1);
        EXPECT_EQ(servico.fieldByName(QStringLiteral("LIBERADO")).asString(),
                  QStringLiteral("SIM"));
        altera.BotaoLiberar->click();
        EXPECT_EQ(tipoNoBanco(m_retido), 7);

        // A row due is held again by one press.
        ASSERT_TRUE(servico.locate(QStringLiteral("ID"), m_shampoo));
        altera.BotaoLiberar->click();
        EXPECT_EQ(tipoNoBanco(m_shampoo), 7);
    });
}

TEST_F(AltComTest, LiberarLinhaApagadaPorOutraEstacaoMostraOErro) {
    edita([this](TFormAltCom& altera) {
        Table& servico = Tabela->TabServico;
        ASSERT_TRUE(servico.locate(QStringLiteral("ID"), m_retido));
        executa(QStringLiteral("DELETE FROM SERVICO WHERE ID = ?"), {m_retido});
        bool mostrou = false;
        respostas().responde<ErrorBox>([&mostrou](ErrorBox& caixa) {
            mostrou = true;
            caixa.accept();
        });
        altera.BotaoLiberar->click();
        EXPECT_TRUE(mostrou);
        // The grid shows what is stored: the row is gone, nothing is in edit.
        EXPECT_FALSE(servico.isEditing());
        EXPECT_EQ(servico.recordCount(), 2);
        EXPECT_LT(servico.findRow(QStringLiteral("ID"), m_retido), 0);

        // A value typed into a cell of a row deleted elsewhere: shown, not kept.
        ASSERT_TRUE(servico.locate(QStringLiteral("ID"), m_shampoo));
        executa(QStringLiteral("DELETE FROM SERVICO WHERE ID = ?"), {m_shampoo});
        mostrou = false;
        respostas().responde<ErrorBox>([&mostrou](ErrorBox& caixa) {
            mostrou = true;
            caixa.accept();
        });
        QAbstractItemModel* modelo = altera.Grade->model();
        const QModelIndex celula = modelo->index(servico.currentRow(), 4); // VALOR
        EXPECT_FALSE(modelo->setData(celula, QStringLiteral("55,00")));
        EXPECT_TRUE(mostrou);
        EXPECT_FALSE(servico.isEditing());
    });
}

TEST_F(AltComTest, CtrlDelApagaDepoisDaPergunta) {
    edita([this](TFormAltCom& altera) {
        mostra(altera);
        Table& servico = Tabela->TabServico;
        ASSERT_TRUE(servico.locate(QStringLiteral("ID"), m_shampoo));
        esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("N"));
        pressiona(altera.Grade, Qt::Key_Delete, {}, Qt::ControlModifier);
        EXPECT_EQ(
            valor(QStringLiteral("SELECT COUNT(*) FROM SERVICO WHERE ID = ?"), {m_shampoo}).toInt(),
            1);
        esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"));
        pressiona(altera.Grade, Qt::Key_Delete, {}, Qt::ControlModifier);
        EXPECT_EQ(
            valor(QStringLiteral("SELECT COUNT(*) FROM SERVICO WHERE ID = ?"), {m_shampoo}).toInt(),
            0);
        EXPECT_EQ(servico.recordCount(), 2);
    });
}

class CouverTest : public BancoFuncionarios {};

TEST_F(CouverTest, CadastraPeloTecladoEExclui) {
    TFormCouver janela;
    mostra(janela);
    janela.BotaoCadastrarClick();
    ASSERT_TRUE(janela.EditCodigo->hasFocus());
    digita(janela.EditCodigo, QStringLiteral("3"));
    pressionaEnter(janela.EditCodigo);
    ASSERT_TRUE(janela.EditNome->hasFocus());
    digita(janela.EditNome, QStringLiteral("couvert artistico"));
    pressionaEnter(janela.EditNome);
    ASSERT_TRUE(janela.BotaoConfirmar->hasFocus());
    pressionaEnter(janela.BotaoConfirmar);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM COUVER WHERE CODIGO = 3")).toString(),
              QStringLiteral("COUVERT ARTISTICO"));

    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"));
    janela.BotaoExcluir->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM COUVER")).toInt(), 0);
    janela.BotaoRetornar->click();
    EXPECT_FALSE(Tabela->TabCouver.isOpen());
}

TEST_F(CouverTest, GravacaoRecusadaAparece) {
    executa(QStringLiteral("CREATE EXCEPTION COUVER_RECUSADO 'codigo reservado'"));
    executa(QStringLiteral("CREATE TRIGGER COUVER_RECUSA FOR COUVER BEFORE INSERT AS BEGIN "
                           "IF (NEW.CODIGO = 9) THEN EXCEPTION COUVER_RECUSADO; END"));
    TFormCouver janela;
    mostra(janela);
    janela.BotaoCadastrarClick();
    digita(janela.EditCodigo, QStringLiteral("9"));
    pressionaEnter(janela.EditCodigo);
    digita(janela.EditNome, QStringLiteral("RESERVADO"));
    QString erro;
    guardaErro(erro);
    // "Retornar" stores first: refused, the window stays with what is stored.
    janela.BotaoRetornar->click();
    EXPECT_TRUE(erro.contains(QStringLiteral("codigo reservado"))) << erro.toStdString();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(Tabela->TabCouver.isEditing());
    EXPECT_EQ(Tabela->TabCouver.recordCount(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM COUVER")).toInt(), 0);
}

} // namespace
