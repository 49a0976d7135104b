// The counter window driven as the operator drives it: its fields, its lists,
// its ribbon and the windows it opens, answered through the modal responder.

#include "BancoBalcao.h"

#include "cash/UnitAbrFec.h"
#include "core/Globais.h"
#include "core/uMensagem.h"
#include "counter/GravaVenda.h"
#include "counter/PlanoVenda.h"
#include "counter/UnitBalcao.h"
#include "counter/UnitExcCom.h"
#include "counter/UnitFecCom.h"
#include "counter/UnitRecDin.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitAcessos.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitBuscaVerd.h"
#include "dialogs/UnitInsHistor.h"
#include "dialogs/UnitLcProd.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/Ribbon.h"
#include "support/EstacoesNoServidor.h"
#include "support/Mensagens.h"
#include "support/RespondeSupervisor.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QToolButton>

#include <atomic>
#include <memory>

namespace {

// Question shown when a ticket number that is not open is typed. Tests pass these texts to
// esperaMensagem, which compares them exactly, blanks included.
const QString kAbrir = QStringLiteral("Serviço  não foi aberta, dejesa abrir?");
// Shown for a code that names no product or composition.
const QString kNaoLocalizado = QStringLiteral("Produto não Localizado ");
// Confirmation asked before deleting an item or a whole ticket.
const QString kExcluir = QStringLiteral("Deseja Excluir Este Registro ?");

// Ticket 5 (one SHAMPOO HIDRATANTE, 35,50) being closed at another
// workstation: its header claimed, the closing waits for the product, which a
// third workstation holds until the closing and one more statement (this
// workstation's) wait for a row.
class FechamentoEmCurso {
public:
    // The order is what makes the lock chain. The stock station locks product 12 and raises
    // m_presa. Only after that does the sale station start, so its write to that product must
    // wait. The constructor returns once the server reports that statement waiting.
    explicit FechamentoEmCurso(const EstacoesNoServidor& servidor) {
        m_estoque = std::make_unique<Estacao>(servidor.banco(), [this, &servidor](Connection& c) {
            Transaction transacao(c);
            // An update that changes nothing, run only to hold the row's lock inside the
            // transaction.
            Query::run(c, QStringLiteral("UPDATE PRODUTOS SET ESTGERAL = ESTGERAL "
                                         "WHERE CODIGO = '12'"));
            m_presa = true;
            // Keeps the lock until two statements wait: the closing and the one the test then runs
            // from this workstation.
            servidor.esperaEmEspera(2);
            // Rolled back, so the product row is left as it was.
            transacao.rollback();
        });
        // Polls every 5 ms until the other thread holds the lock; m_presa is atomic because that
        // thread writes it.
        while (!m_presa)
            QThread::msleep(5);
        m_venda = std::make_unique<Estacao>(servidor.banco(), [](Connection& c) {
            DadosVenda dados;
            dados.comanda = leComanda(c, 5);
            dados.cliente = 12;
            dados.nomeCliente = QStringLiteral("MARIA SOUZA");
            dados.data = dados.hoje = QDate(2026, 3, 14);
            EntradaVenda entrada;
            entrada.formas = {{1, QStringLiteral("DINHEIRO"), QStringLiteral("S")}};
            entrada.itens = dados.comanda.itens;
            // One payment of 35.5 in form 1, the price of ticket 5's single item.
            entrada.pagamentos = {{1, 35.5}};
            gravaVenda(c, dados, planejaVenda(entrada));
        });
        // Whether one statement, the closing, now waits on the server; esperando() reports it.
        m_esperando = servidor.esperaEmEspera(1);
    }
    // Whether the closing reached the product and waits there.
    bool esperando() const { return m_esperando; }
    // Waits for the closing to end; what it threw, empty when it was written.
    QString termina() {
        // The sale is awaited first. It finishes only after the stock station rolls back, which in
        // turn waits for the test's own statement to queue.
        m_venda->termina();
        m_estoque->termina();
        return m_venda->erro();
    }

private:
    std::atomic<bool> m_presa = false;
    bool m_esperando = false;
    std::unique_ptr<Estacao> m_estoque;
    std::unique_ptr<Estacao> m_venda;
};

// Seeds the clients, two professionals, product 12 at 35.5 and composition 7 at 80 into
// BancoBalcao's database before each test.
class BalcaoTest : public BancoBalcao {
protected:
    void SetUp() override {
        BancoBalcao::SetUp();
        cliente(1, QStringLiteral("CONSUMIDOR"));
        cliente(12, QStringLiteral("MARIA SOUZA"), QStringLiteral("Prefere água com gás"));
        cliente(20, QStringLiteral("JULIA LIMA"), QStringLiteral("Alérgica a amônia"));
        vendedor(4, QStringLiteral("ANA"));
        vendedor(9, QStringLiteral("CARLA"));
        produto(QStringLiteral("12"), QStringLiteral("SHAMPOO HIDRATANTE"), 35.5);
        composicao(QStringLiteral("7"), QStringLiteral("CORTE E ESCOVA FEMININA LONGA"), 80);
    }

    // The items of ticket `mesa` in the database, in the order written.
    QList<QVariantMap> itensDa(int mesa) const {
        // The ticket number is bound to the "?" parameter.
        return linhas(QStringLiteral("SELECT * FROM MESA WHERE MESA = ? ORDER BY ID"), {mesa});
    }

    // Types the ticket number and leaves the field, as Enter would.
    static void entraNaComanda(TFormBalcao& janela, const QString& numero) {
        // Calls the enter and exit handlers directly, in the order focus moving in and out would.
        janela.Edit1Enter();
        janela.Edit1->setText(numero);
        janela.Edit1Exit();
    }
    // Types the code and leaves the field.
    static void digitaCodigo(TFormBalcao& janela, const QString& codigo) {
        janela.Edit3Enter();
        janela.Edit3->setText(codigo);
        janela.Edit3Exit();
    }
};

// Reads column c of a grid's model as text, one entry per row.
QStringList coluna(const DbGrid* grade, int c) {
    QStringList valores;
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        valores << grade->model()->index(r, c).data().toString();
    return valores;
}

} // namespace

TEST_F(BalcaoTest, AberturaLeOCaixaApagaSemNumeroECarregaAPrimeiraComanda) {
    // Ticket 0 and its item exist only to show that opening the window deletes both header and
    // items of ticket 0.
    comanda(0, 12, 4);
    item(0, QStringLiteral("12"), QStringLiteral("PERDIDO"), 1, 10, 4);
    comanda(7, 20, 9);
    comanda(3, 12, 4);
    item(3, QStringLiteral("12"), QStringLiteral("SHAMPOO"), 2, 35.5, 4);

    TFormBalcao janela;

    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velune - Controle de Vendas e Serviços"));
    EXPECT_EQ(CaixaAtual, 7);
    EXPECT_EQ(DataCaixa, QStringLiteral("14/03/26"));
    EXPECT_EQ(janela.Label14->text(), QStringLiteral("Caixa N. 0000007  14/03/26"));
    EXPECT_EQ(janela.Label12->text(), QStringLiteral("-- >  Caixa Aberto  <--"));
    EXPECT_EQ(janela.Label3->text(), QStringLiteral("STUDIO BELLA DONNA"));
    EXPECT_EQ(KeyHook::currentName(), QStringLiteral("TFormBalcao"));
    EXPECT_EQ(conta(QStringLiteral("CABMESA WHERE MESA = 0")), 0);
    EXPECT_EQ(conta(QStringLiteral("MESA WHERE MESA = 0")), 0);

    // The list is in ticket order, 3 before 7, though 7 was written first. The first row, ticket
    // 3, is loaded.
    EXPECT_EQ(coluna(janela.DBGrid1, 0), QStringList({QStringLiteral("3"), QStringLiteral("7")}));
    EXPECT_EQ(coluna(janela.DBGrid1, 1),
              QStringList({QStringLiteral("MARIA SOUZA"), QStringLiteral("JULIA LIMA")}));
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(janela.Panel4->text(), QStringLiteral("Serviço..:0003   Atendente: ANA"));
    // Ticket 3's total is 2 × 35,50 = 71,00, right-aligned in 12 characters.
    EXPECT_EQ(janela.Label5->text(), QStringLiteral("       71,00"));
    EXPECT_EQ(coluna(janela.DBGrid2, 0).value(0), QStringLiteral("12             SHAMPOO"));
    EXPECT_EQ(janela.MemoCliente->toPlainText(), QStringLiteral("Prefere água com gás"));
    EXPECT_EQ(janela.Edit4->text(), QStringLiteral("1"));
    EXPECT_EQ(janela.Edit8->text(), QStringLiteral("N")) << "Retornar, já no primeiro item";

    // The ribbon: one tab, three groups; windows of areas not built yet are off.
    ASSERT_EQ(janela.Faixa->tabCount(), 1);
    EXPECT_EQ(janela.Faixa->tabTitle(0), QStringLiteral("Serviços"));
    EXPECT_EQ(
        janela.Faixa->groupTitles(0),
        QStringList({QStringLiteral("Vendas"), QStringLiteral("Caixa"), QStringLiteral("Sair")}));
    // Thirteen buttons in the three groups; four of them have their enabled state checked by
    // caption.
    EXPECT_EQ(janela.Faixa->buttons(0).size(), 13);
    EXPECT_TRUE(janela.botao(QStringLiteral("Abrir / Fechar mov. Caixa"))->isEnabled());
    EXPECT_TRUE(janela.botao(QStringLiteral("Excluir Serviço"))->isEnabled());
    EXPECT_FALSE(janela.botao(QStringLiteral("Imprimir Mov Caixa"))->isEnabled());
    EXPECT_FALSE(janela.botao(QStringLiteral("Reimprimir Cupom"))->isEnabled());

    // Six panels with rounded corners.
    janela.resize(1200, 700);
    // FormResize is called directly so the corner masks are rebuilt at the new size.
    janela.FormResize();
    ASSERT_EQ(janela.paineisArredondados().size(), 6);
    for (QWidget* painel : janela.paineisArredondados()) {
        ASSERT_NE(painel, nullptr);
        const QRegion mascara = painel->mask();
        // The mask leaves out the top-left pixel, which is the rounded corner, but holds the
        // centre and the middle of the second row.
        EXPECT_FALSE(mascara.contains(QPoint(0, 0)));
        EXPECT_TRUE(mascara.contains(painel->rect().center()));
        EXPECT_TRUE(mascara.contains(QPoint(painel->width() / 2, 1)));
    }
}

// "N" proposes the next ticket number: 1 with no tickets, and 8 after tickets 3 and 7. That is one
// above the highest, not the first gap.
TEST_F(BalcaoTest, NDaOProximoNumero) {
    TFormBalcao janela;
    // The number "N" gave, as the question about opening it shows it; "Não"
    // then empties the field.
    QString proposto;
    // The field's text is read while the question is up, which is when it holds the number "N"
    // became.
    const auto respondeNao = [&] {
        respostas().responde<TFormMensagem>([&](TFormMensagem& m) {
            EXPECT_EQ(m.texto(), kAbrir);
            proposto = janela.Edit1->text();
            m.BotaoNaoClick();
        });
    };
    janela.Edit1Enter();
    janela.Edit1->setText(QStringLiteral("N"));
    respondeNao();
    janela.Edit1Exit();
    EXPECT_EQ(proposto, QStringLiteral("1"));
    EXPECT_EQ(janela.Edit1->text(), QString());
    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 0) << "\"Não\" abre nada";

    comanda(3, 12, 4);
    comanda(7, 20, 9);
    // The list is read again so tickets written by others count for the next "N".
    janela.AtualizarClick(); // Alt+A: what other workstations opened
    janela.Edit1->clear();
    // Typed in lower case, the letter reaches the field in capitals.
    digita(janela.Edit1, QStringLiteral("n"));
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("N"));
    respondeNao();
    janela.Edit1Exit();
    EXPECT_EQ(proposto, QStringLiteral("8"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(BalcaoTest, AbreComandaComClienteEAtendenteDosSeletores) {
    // Two earlier services of client 12 with different professionals. Once the ticket opens, Memo4
    // lists them newest first, each with its professional's name.
    servico(12, QDate(2026, 3, 1), 5, 4);
    servico(12, QDate(2026, 3, 8), 6, 9);
    TFormBalcao janela;

    // Opening a new ticket asks the question, then the client and professional pickers, answered
    // here with 12 and 9. The header is written with a null STATUS, and focus moves to the
    // professional field.
    esperaMensagem(kAbrir, QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
    escolheCliente(12);
    escolheAtendente(9);
    entraNaComanda(janela, QStringLiteral("5"));

    const auto cabecalhos = linhas(QStringLiteral("SELECT * FROM CABMESA"));
    ASSERT_EQ(cabecalhos.size(), 1);
    EXPECT_EQ(cabecalhos[0][QStringLiteral("MESA")].toInt(), 5);
    EXPECT_EQ(cabecalhos[0][QStringLiteral("CLIENTE")].toInt(), 12);
    EXPECT_EQ(cabecalhos[0][QStringLiteral("VENDEDOR")].toInt(), 9);
    EXPECT_TRUE(cabecalhos[0][QStringLiteral("STATUS")].isNull());
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("9"));
    EXPECT_EQ(janela.Panel4->text(),
              QStringLiteral("Servico..:0005 / AtendenteCARLA / Cliente:MARIA SOUZA"));
    EXPECT_EQ(janela.Memo4->toPlainText(), QStringLiteral("08/03/26 CARLA\n01/03/26 ANA"));
    EXPECT_EQ(janela.MemoCliente->toPlainText(), QStringLiteral("Prefere água com gás"));
    EXPECT_EQ(janela.focusWidget(), janela.Edit2);
    EXPECT_EQ(coluna(janela.DBGrid1, 0), QStringList(QStringLiteral("5")));

    // Pickers closed on empty lists: client and professional 1.
    esperaMensagem(kAbrir, QStringLiteral("S"));
    // Pickers accepted on a search that lists no one. The client search is applied and the
    // professional one only typed. Either way the ticket opens for client 1.
    respostas().responde<TFormBusca>([](TFormBusca& busca) {
        busca.EditBusca->setText(QStringLiteral("NINGUEM"));
        busca.aplicaBusca();
        busca.accept();
    });
    respostas().responde<TFormBuscaVend>([](TFormBuscaVend& busca) {
        busca.EditBusca->setText(QStringLiteral("NINGUEM"));
        busca.accept();
    });
    entraNaComanda(janela, QStringLiteral("6"));
    const auto seis =
        linhas(QStringLiteral("SELECT CLIENTE, VENDEDOR FROM CABMESA WHERE MESA = 6"));
    ASSERT_EQ(seis.size(), 1);
    EXPECT_EQ(seis[0][QStringLiteral("CLIENTE")].toInt(), 1);
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Another workstation opened 5 after this one read its list: answering "Sim"
// finds that header instead of writing a second one.
TEST_F(BalcaoTest, ComandaAbertaEmOutroTerminalNaoDuplica) {
    // The window is built before the other workstation's header exists, so its list lacks ticket
    // 5. Answering "Sim" finds the header instead of writing a second one, and the panel then
    // shows that header's client and professional, not the ones picked.
    TFormBalcao janela;
    comanda(5, 20, 9);

    esperaMensagem(kAbrir, QStringLiteral("S"));
    escolheCliente(12);
    escolheAtendente(4);
    esperaMensagem(QStringLiteral("|   Serviço 0005 já foi aberto em outro terminal   |"));
    entraNaComanda(janela, QStringLiteral("5"));

    EXPECT_EQ(conta(QStringLiteral("CABMESA WHERE MESA = 5")), 1);
    EXPECT_EQ(janela.Panel4->text(),
              QStringLiteral("Servico..:0005 / AtendenteCARLA / Cliente:JULIA LIMA"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// A client search that lists no one is not taken as "client 1": Enter says
// so and the search is typed again (the search folds no accents: "JOA" is not
// in "JOÃO"). Esc right after the new letters hands back a row of their list.
TEST_F(BalcaoTest, ClienteNaoEncontradoNaoAbreAComandaParaOCliente1) {
    cliente(30, QStringLiteral("JOÃO PEREIRA"));
    TFormBalcao janela;

    esperaMensagem(kAbrir, QStringLiteral("S"));
    respostas().responde<TFormBusca>([](TFormBusca& busca) {
        mostra(busca);
        // Enter with nothing listed keeps the picker open, with focus in the search and the typed
        // "JOA" selected so the next letters replace it.
        digita(busca.EditBusca, QStringLiteral("joa"));
        pressionaEnter(busca.EditBusca);
        EXPECT_TRUE(busca.isVisible());
        EXPECT_TRUE(busca.EditBusca->hasFocus());
        EXPECT_EQ(busca.EditBusca->selectedText(), QStringLiteral("JOA"));
        digita(busca.EditBusca, QStringLiteral("pereira"));
        // Esc right after typing "PEREIRA" returns a row of that list, client 30, and the ticket
        // opens for that client.
        pressionaEsc(busca.EditBusca);
    });
    esperaMensagem(QStringLiteral("|   Nenhum cliente encontrado com \"JOA\" no nome   |"));
    escolheAtendente(9);
    entraNaComanda(janela, QStringLiteral("5"));

    const auto cinco = linhas(QStringLiteral("SELECT CLIENTE FROM CABMESA WHERE MESA = 5"));
    ASSERT_EQ(cinco.size(), 1);
    EXPECT_EQ(cinco[0][QStringLiteral("CLIENTE")].toInt(), 30);
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Long names of the client, the professional and the salon do not widen the
// counter: on a 1366-pixel screen the window keeps its width, "Fechar
// Pagamento" stays inside it, and the caption shows what fits (its text is
// still the whole caption).
TEST_F(BalcaoTest, NomesLongosNaoAlarganOBalcao) {
    cliente(40, QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA FERR"));
    vendedor(30, QStringLiteral("ANA CAROLINA DE SOUZA MENDONCA"));
    comanda(5, 40, 30);
    NomeEmpresa = QStringLiteral("STUDIO DE BELEZA E ESTETICA BELLA DONNA LTDA ME");
    TFormBalcao janela;
    // Normal state so setGeometry really sets the size, which the ASSERT then pins at 1366.
    janela.setWindowState(Qt::WindowNoState);
    janela.setGeometry(0, 0, 1366, 768);
    mostra(janela);
    QApplication::processEvents();
    ASSERT_EQ(janela.width(), 1366);

    entraNaComanda(janela, QStringLiteral("5"));
    QApplication::processEvents();
    EXPECT_TRUE(janela.Panel4->text().contains(QStringLiteral("Cliente:MARIA APARECIDA")));
    // A minimum size hint above 1366 would force the window wider once the long names are shown.
    EXPECT_LE(janela.minimumSizeHint().width(), 1366);
    EXPECT_EQ(janela.width(), 1366);
    // BitBtn1's rectangle in the window's own coordinates, so it can be tested against rect().
    const QRect fechar(janela.BitBtn1->mapTo(&janela, QPoint(0, 0)), janela.BitBtn1->size());
    EXPECT_TRUE(janela.rect().contains(fechar)) << "Fechar Pagamento fora da janela";
}

TEST_F(BalcaoTest, ItensDeProdutoEDeComposicao) {
    comanda(5, 12, 4);
    TFormBalcao janela;

    entraNaComanda(janela, QStringLiteral("5"));
    janela.Edit2->setText(QStringLiteral("4"));
    // The code is trimmed, the price shows with a decimal comma and the name appears beside it.
    digitaCodigo(janela, QStringLiteral(" 12 "));
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("12"));
    EXPECT_EQ(janela.Edit5->text(), QStringLiteral("35,50"));
    EXPECT_EQ(janela.Label9->text(), QStringLiteral("SHAMPOO HIDRATANTE"));
    janela.Edit4->setText(QStringLiteral("2"));
    janela.BitBtn2Click();

    auto gravados = itensDa(5);
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_EQ(gravados[0][QStringLiteral("CODIGO")].toString(), QStringLiteral("12"));
    EXPECT_EQ(gravados[0][QStringLiteral("NOMEP")].toString(),
              QStringLiteral("SHAMPOO HIDRATANTE"));
    EXPECT_DOUBLE_EQ(gravados[0][QStringLiteral("QUANT")].toDouble(), 2);
    EXPECT_DOUBLE_EQ(gravados[0][QStringLiteral("VALOR")].toDouble(), 35.5);
    EXPECT_EQ(gravados[0][QStringLiteral("FUNC")].toInt(), 4);
    // With the return flag at "N", RETORNO stays null.
    EXPECT_TRUE(gravados[0][QStringLiteral("RETORNO")].isNull());
    // 2 × 35,50 = 71,00.
    EXPECT_EQ(janela.Label5->text(), QStringLiteral("       71,00"));

    // Ready for the next item: the ticket number is typed again.
    EXPECT_EQ(janela.Edit1->text(), QString());
    EXPECT_EQ(janela.Edit3->text(), QString());
    EXPECT_EQ(janela.Edit4->text(), QStringLiteral("1"));
    EXPECT_EQ(janela.Edit5->text(), QString());
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("4"));
    EXPECT_EQ(janela.Edit8->text(), QStringLiteral("N"));
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);

    // A composition: "*" and its code; the name is cut to the column.
    entraNaComanda(janela, QStringLiteral("5"));
    // A leading "*" marks a composition code.
    digitaCodigo(janela, QStringLiteral("*7"));
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("*7"));
    EXPECT_EQ(janela.Edit5->text(), QStringLiteral("80,00"));
    EXPECT_EQ(janela.Label9->text(), QStringLiteral("CORTE E ESCOVA FEMININA LONGA"));
    janela.BitBtn2Click();
    gravados = itensDa(5);
    ASSERT_EQ(gravados.size(), 2);
    EXPECT_EQ(gravados[1][QStringLiteral("CODIGO")].toString(), QStringLiteral("*7"));
    // NOMEP keeps 24 characters, so the name is cut after "FEMININA ". The total becomes 71 + 80 =
    // 151.
    EXPECT_EQ(gravados[1][QStringLiteral("NOMEP")].toString(),
              QStringLiteral("CORTE E ESCOVA FEMININA "));
    EXPECT_EQ(janela.Label5->text(), QStringLiteral("      151,00"));
    // The item grid shows the code padded to 15 characters, then the name.
    EXPECT_EQ(coluna(janela.DBGrid2, 0).value(1),
              QStringLiteral("*7             CORTE E ESCOVA FEMININA "));

    // The pickers: "0" in the code field, and the two ribbon buttons.
    entraNaComanda(janela, QStringLiteral("5"));
    // escolheProduto queues the picker's answer; "0" in the code field opens it.
    escolheProduto(QStringLiteral("12"));
    digitaCodigo(janela, QStringLiteral("0"));
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("12"));
    EXPECT_EQ(janela.Edit5->text(), QStringLiteral("35,50"));
    // A composition chosen in the product picker comes back as "0" and its code.
    respostas().responde<TFormLcPro>([](TFormLcPro& busca) {
        busca.OpcaoComposicoes->setChecked(true);
        busca.EditBusca->setText(QStringLiteral("CORTE"));
        EXPECT_TRUE(busca.QProd->locate(QStringLiteral("CODIGO"), QStringLiteral("7")));
        busca.accept();
    });
    digitaCodigo(janela, QStringLiteral("0"));
    // A composition chosen in the product picker arrives as "0" plus its code. The counter writes
    // it as "*7" and fills the composition's price.
    EXPECT_EQ(ProdutoEscolhido, QStringLiteral("07"));
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("*7"));
    EXPECT_EQ(janela.Edit5->text(), QStringLiteral("80,00"));
    escolheComposicao(QStringLiteral("7"));
    janela.Edit3->clear();
    // The ribbon buttons open the composition and product pickers directly. They fill code and
    // name and leave focus in the code field.
    janela.PesquisaComposicaoClick();
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("*7"));
    EXPECT_EQ(janela.Label9->text(), QStringLiteral("CORTE E ESCOVA FEMININA LONGA"));
    escolheProduto(QStringLiteral("12"));
    janela.PesquisaProdutoClick();
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("12"));
    EXPECT_EQ(janela.Label9->text(), QStringLiteral("SHAMPOO HIDRATANTE"));
    EXPECT_EQ(janela.focusWidget(), janela.Edit3);
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(BalcaoTest, CodigoDesconhecidoNaoViraItem) {
    comanda(5, 12, 4);
    TFormBalcao janela;
    entraNaComanda(janela, QStringLiteral("5"));
    janela.Edit2->setText(QStringLiteral("4"));
    // An unknown product, an unknown composition, letters and a bare "*" each show kNaoLocalizado
    // and keep focus in the code field.
    for (const char* codigo : {"99", "*99", "12A", "*"}) {
        esperaMensagem(kNaoLocalizado, QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
        digitaCodigo(janela, QString::fromLatin1(codigo));
        EXPECT_EQ(janela.focusWidget(), janela.Edit3) << codigo;
    }
    // Confirmed straight from the code field: looked up first, nothing written.
    janela.Edit3->setText(QStringLiteral("98"));
    esperaMensagem(kNaoLocalizado);
    // Confirming looks the code up first, so an unknown code is refused without the field being
    // left. The code stays for correction.
    janela.BitBtn2Click();
    EXPECT_EQ(conta(QStringLiteral("MESA")), 0);
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("98"));
    // An empty code goes back to the ticket field; confirming it says so.
    digitaCodigo(janela, QString());
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);
    janela.Edit1->setText(QStringLiteral("5"));
    esperaMensagem(QStringLiteral("|             Serviço não selecionado           |"));
    janela.BitBtn2Click();
    EXPECT_EQ(conta(QStringLiteral("MESA")), 0);
    EXPECT_EQ(respostas().pendentes(), 0);
}

// An item whose quantity, price or professional does not convert is not
// dropped in silence: the operator is told which field, and nothing typed is lost.
TEST_F(BalcaoTest, ItemRecusadoAvisaEGuardaOsCampos) {
    comanda(5, 12, 4);
    TFormBalcao janela;
    const struct {
        const char *quant, *preco, *atendente;
        const char* mensagem;
        // Pointer to the field that must take the focus after its refusal.
        QLineEdit* TFormBalcao::*campo;
    } casos[] = {
        {"2X", "35,50", "4", "Item não gravado: a Quant. \"2X\" não é um número.",
         &TFormBalcao::Edit4},
        {"1", "", "4", "Item não gravado: o Preço \"\" não é um número.", &TFormBalcao::Edit5},
        {"1", "35,50", "X", "Item não gravado: o Atendimento \"X\" não é o código de um atendente.",
         &TFormBalcao::Edit2},
    };
    // Each case breaks one field while the others stay valid. The refusal names the field and
    // quotes the text, nothing is written, every field keeps what was typed, and focus goes to the
    // bad field.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        entraNaComanda(janela, QStringLiteral("5"));
        digitaCodigo(janela, QStringLiteral("12"));
        janela.Edit4->setText(QString::fromUtf8(c.quant));
        janela.Edit5->setText(QString::fromUtf8(c.preco));
        janela.Edit2->setText(QString::fromUtf8(c.atendente));
        janela.Edit8->setText(QStringLiteral("S"));
        esperaMensagem(QString::fromUtf8(c.mensagem), QStringLiteral("S"),
                       QStringLiteral("ATENÇÃO"));
        janela.BitBtn2Click(); // no return booked either: nothing happened

        EXPECT_EQ(conta(QStringLiteral("MESA")), 0);
        EXPECT_EQ(janela.Edit1->text(), QStringLiteral("5"));
        EXPECT_EQ(janela.Edit3->text(), QStringLiteral("12"));
        EXPECT_EQ(janela.Edit4->text(), QString::fromUtf8(c.quant));
        EXPECT_EQ(janela.Edit5->text(), QString::fromUtf8(c.preco));
        EXPECT_EQ(janela.Edit2->text(), QString::fromUtf8(c.atendente));
        EXPECT_EQ(janela.Edit8->text(), QStringLiteral("S"));
        EXPECT_EQ(janela.focusWidget(), janela.*c.campo);
    }

    // A row the database refuses.
    executaSql(bancoPrincipal(), QStringLiteral("CREATE EXCEPTION E_RECUSA 'item recusado'"));
    executaSql(bancoPrincipal(), QStringLiteral("CREATE TRIGGER T_RECUSA FOR MESA BEFORE INSERT AS "
                                                "BEGIN EXCEPTION E_RECUSA; END"));
    entraNaComanda(janela, QStringLiteral("5"));
    digitaCodigo(janela, QStringLiteral("12"));
    janela.Edit2->setText(QStringLiteral("4"));
    janela.Edit4->setText(QStringLiteral("3"));
    QString aviso;
    // guardaMensagem captures whatever text is shown, because the database's own error text
    // follows the fixed first line.
    guardaMensagem(aviso);
    janela.BitBtn2Click();
    EXPECT_TRUE(aviso.startsWith(
        QStringLiteral("Item não gravado: o banco de dados recusou o lançamento.\r\n")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("item recusado"))) << aviso.toStdString();
    EXPECT_EQ(conta(QStringLiteral("MESA")), 0);
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("12"));
    EXPECT_EQ(janela.Edit4->text(), QStringLiteral("3"));
    EXPECT_EQ(janela.Edit5->text(), QStringLiteral("35,50"));
    // The refused row never reaches the item grid.
    EXPECT_EQ(janela.DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Hostile text in the item's number fields: each refused with a message naming
// the field and nothing written, or stored as typed where the counter takes it
// (a quantity below zero takes something back; a professional code is any
// whole number).
TEST_F(BalcaoTest, CamposDoItemHostisRecusadosAntesDeGravar) {
    comanda(5, 12, 4);
    TFormBalcao janela;
    const struct {
        QLineEdit* TFormBalcao::*campo;
        const char* nome;
        const char* coluna;
    } campos[] = {{&TFormBalcao::Edit4, "Quant.", "QUANT"},
                  {&TFormBalcao::Edit5, "Preço", "VALOR"},
                  {&TFormBalcao::Edit2, "Atendimento", "FUNC"}};
    for (const auto& campo : campos) {
        // Every hostile entry is refused for every field, except "-5" in the quantity or
        // professional field. A negative quantity takes an item back and a professional code may
        // be any whole number. The price refuses it.
        for (const char* entrada : kEntradasHostis) {
            const QString nome = QString::fromUtf8(campo.nome);
            const QString texto = QString::fromLatin1(entrada);
            SCOPED_TRACE(nome.toStdString() + " " + entrada);
            const bool aceito = texto == QLatin1String("-5") && nome != QStringLiteral("Preço");
            entraNaComanda(janela, QStringLiteral("5"));
            digitaCodigo(janela, QStringLiteral("12"));
            janela.Edit4->setText(QStringLiteral("1"));
            janela.Edit5->setText(QStringLiteral("35,50"));
            janela.Edit2->setText(QStringLiteral("4"));
            (janela.*campo.campo)->setText(texto);
            const int antes = conta(QStringLiteral("MESA"));
            QString mensagem;
            if (!aceito)
                guardaMensagem(mensagem);
            janela.BitBtn2Click();
            EXPECT_EQ(respostas().pendentes(), 0);
            if (aceito) {
                EXPECT_EQ(conta(QStringLiteral("MESA")), antes + 1);
                // The newest row, by ID, holds -5 in the column of the field under test.
                EXPECT_EQ(valorSql(bancoPrincipal(),
                                   QStringLiteral("SELECT %1 FROM MESA ORDER BY ID DESC ROWS 1")
                                       .arg(QLatin1String(campo.coluna)))
                              .toDouble(),
                          -5);
            } else {
                EXPECT_EQ(conta(QStringLiteral("MESA")), antes) << "nada gravado";
                // Checks that the captured message names the field and quotes the text as typed.
                esperaRecusaDoCampo(mensagem, nome, texto);
                EXPECT_EQ(janela.focusWidget(), janela.*campo.campo);
            }
        }
    }
}

TEST_F(BalcaoTest, RetornoAgendadoAntesDoItem) {
    comanda(5, 12, 4);
    TFormBalcao janela;
    entraNaComanda(janela, QStringLiteral("5"));
    janela.Edit2->setText(QStringLiteral("9"));
    digitaCodigo(janela, QStringLiteral("*7"));
    // With the flag at "S", confirming first opens the return-booking dialog. It shows today's
    // date, the service name, the professional's name and the client's code and name.
    janela.Edit8->setText(QStringLiteral("S"));
    respostas().responde<TFormInsHisto>([](TFormInsHisto& retorno) {
        EXPECT_EQ(retorno.LabelData->text(),
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
        EXPECT_EQ(retorno.LabelServico->text(), QStringLiteral("CORTE E ESCOVA FEMININA LONGA"));
        EXPECT_EQ(retorno.LabelFuncionario->text(), QStringLiteral("CARLA"));
        EXPECT_EQ(retorno.LabelCliente->text(), QStringLiteral("12"));
        EXPECT_EQ(retorno.LabelNomeCliente->text(), QStringLiteral("MARIA SOUZA"));
        retorno.BotaoRetornar->click();
    });
    janela.BitBtn2Click();

    const auto gravados = itensDa(5);
    ASSERT_EQ(gravados.size(), 1);
    // After the booking the item is written with RETORNO "S", and the flag goes back to "N".
    EXPECT_EQ(gravados[0][QStringLiteral("RETORNO")].toString(), QStringLiteral("S"));
    EXPECT_EQ(janela.Edit8->text(), QStringLiteral("N"));

    // Any other text in the flag is "N" once the field is left.
    janela.Edit8->setText(QStringLiteral("X"));
    // Leaving the flag field turns any text but "S" into "N"; leaving the professional field empty
    // puts "1" back.
    janela.Edit8Exit();
    EXPECT_EQ(janela.Edit8->text(), QStringLiteral("N"));
    janela.Edit2->clear();
    janela.Edit2Exit();
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("1"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(BalcaoTest, ComandaFechadaNaoRecebeItens) {
    // The fourth argument writes the ticket as closed.
    comanda(9, 12, 4, 1);
    TFormBalcao janela;
    entraNaComanda(janela, QStringLiteral("9"));
    esperaMensagem(QStringLiteral("|           Serviço Fechado           |\r\n"
                                  "|   Reabrir para novos lançamentos    |"));
    // Entering the code field of a closed ticket shows the message and moves focus to the confirm
    // button.
    janela.Edit3Enter();
    EXPECT_EQ(janela.focusWidget(), janela.BitBtn2);

    janela.Edit2->setText(QStringLiteral("4"));
    janela.Edit3->setText(QStringLiteral("12"));
    // Confirming anyway writes nothing, and the ticket number stays in its field.
    janela.BitBtn2Click();
    EXPECT_EQ(conta(QStringLiteral("MESA")), 0);
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("9"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(BalcaoTest, SemCaixaAbertoOBalcaoSoConsulta) {
    // With the cash closed, CaixaAtual is 0 and the list still loads, so the counter can be
    // consulted.
    fechaCaixa();
    comanda(5, 12, 4);
    TFormBalcao janela;
    EXPECT_EQ(CaixaAtual, 0);
    EXPECT_EQ(janela.Label12->text(), QStringLiteral("-- >  Caixa Fechado  <--"));
    EXPECT_EQ(coluna(janela.DBGrid1, 0), QStringList(QStringLiteral("5")));

    esperaMensagem(
        QStringLiteral("|       Caixa Fechado...  Favor Abrir primeiro o Caixa.       |"));
    // Each attempt to enter the ticket, code or quantity field sends focus back to the ticket
    // field.
    janela.Edit1Enter();
    janela.Edit3Enter();
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);
    janela.Edit4Enter();
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);

    // Letters name no ticket and change nothing else.
    janela.Edit1->setText(QStringLiteral("ABC"));
    janela.Edit1Exit();
    // Letters give "0".
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("0"));

    // Shown, the ticket field takes the focus and says it again.
    esperaMensagem(
        QStringLiteral("|       Caixa Fechado...  Favor Abrir primeiro o Caixa.       |"));
    mostra(janela);
    janela.Edit1->setText(QStringLiteral("5"));
    janela.Edit1Exit();
    // Once shown, a ticket number typed with the cash closed hides the window and closes the
    // ticket-header table.
    EXPECT_FALSE(janela.isVisible()) << "um número no serviço sem caixa fecha o balcão";
    EXPECT_FALSE(Tabela->TabCabMesa.isOpen());
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Opened with the cash closed, the counter says so at once: the window system
// gives the ticket field its first focus, and that counts as entering it.
TEST_F(BalcaoTest, AbertoComCaixaFechadoAvisaLogoENFechaOBalcao) {
    fechaCaixa();
    TFormBalcao janela;
    esperaMensagem(
        QStringLiteral("|       Caixa Fechado...  Favor Abrir primeiro o Caixa.       |"));
    mostra(janela);
    // The message is shown while mostra() runs, because the first focus on the ticket field counts
    // as entering it.
    ASSERT_EQ(respostas().pendentes(), 0) << "o aviso sai quando o balcão abre";
    ASSERT_EQ(QApplication::focusWidget(), janela.Edit1);

    digita(janela.Edit1, QStringLiteral("N"));
    // "N" and Enter close the window without asking to open a ticket or writing a header.
    pressionaEnter(janela.Edit1);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 0);
}

TEST_F(BalcaoTest, ExcluirLancamentoEExcluirServico) {
    comanda(5, 12, 4);
    item(5, QStringLiteral("12"), QStringLiteral("SHAMPOO"), 1, 35.5, 4);
    item(5, QStringLiteral("*7"), QStringLiteral("CORTE"), 1, 80, 9);
    comanda(8, 20, 9);
    item(8, QStringLiteral("12"), QStringLiteral("SHAMPOO"), 1, 35.5, 9);
    TFormBalcao janela;
    ASSERT_EQ(janela.Edit1->text(), QStringLiteral("5"));

    // ExcluirLancamento deletes the item table's current row, so last() chooses the composition
    // item. "Não" keeps both items.
    Tabela->TabMesa.last();
    esperaMensagem(kExcluir, QStringLiteral("N"));
    janela.ExcluirLancamentoClick();
    EXPECT_EQ(itensDa(5).size(), 2);

    Tabela->TabMesa.last();
    esperaMensagem(kExcluir, QStringLiteral("S"));
    janela.Edit2->clear();
    janela.ExcluirLancamentoClick();
    const auto restam = itensDa(5);
    ASSERT_EQ(restam.size(), 1);
    EXPECT_EQ(restam[0][QStringLiteral("CODIGO")].toString(), QStringLiteral("12"));
    // The cleared professional field is refilled with the ticket's professional. The panel and the
    // total (now 35,50) are rebuilt, and focus returns to the ticket field.
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("4"));
    EXPECT_EQ(janela.Panel4->text(), QStringLiteral("Serviço..:0005   Atendente: ANA"));
    EXPECT_EQ(janela.Label5->text(), QStringLiteral("       35,50"));
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);

    // "Não" to the question: the deletion window does not open.
    esperaMensagem(kExcluir, QStringLiteral("N"));
    janela.ExcluirServicoClick();
    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 2);

    esperaMensagem(kExcluir, QStringLiteral("S"));
    // The deletion window shows ticket, professional code, client name and total. Confirming
    // removes ticket 5's header and items only, and the list moves to ticket 8.
    respostas().responde<TFormExcCom>([](TFormExcCom& exclui) {
        EXPECT_EQ(exclui.windowTitle(), QStringLiteral("..::  Excluir Serviço ::.."));
        EXPECT_EQ(exclui.Label5->text(), QStringLiteral("5"));
        EXPECT_EQ(exclui.Label6->text(), QStringLiteral("4"));
        EXPECT_EQ(exclui.Label7->text(), QStringLiteral("MARIA SOUZA"));
        EXPECT_EQ(exclui.Label8->text(), QStringLiteral("       35,50"));
        exclui.BotaoConfirmar->click();
    });
    janela.ExcluirServicoClick();
    EXPECT_EQ(conta(QStringLiteral("CABMESA WHERE MESA = 5")), 0);
    EXPECT_EQ(itensDa(5).size(), 0);
    EXPECT_EQ(itensDa(8).size(), 1) << "os itens de outro serviço ficam";
    EXPECT_EQ(coluna(janela.DBGrid1, 0), QStringList(QStringLiteral("8")));
    EXPECT_EQ(janela.Panel4->text(), QStringLiteral("Serviço..:0008   Atendente: CARLA"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// A ticket deleted at one workstation while another closes it: the deletion
// takes the header first, as the closing does, so one waits for the other
// instead of each holding what the other needs (the closing the header, the
// deletion the items) until the engine gives up. The sale is written and the
// deletion says the ticket is no longer open.
TEST_F(BalcaoTest, ExcluirServicoQueOutraEstacaoFechaNaoTravaAsDuas) {
    comanda(5, 12, 4);
    item(5, QStringLiteral("12"), QStringLiteral("SHAMPOO HIDRATANTE"), 1, 35.5, 4);
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();

    FechamentoEmCurso venda(servidor);
    ASSERT_TRUE(venda.esperando());

    // The counter's tables, as it opens the deletion.
    Tabela->TabMesa.open();
    Table& cab = Tabela->TabCabMesa;
    cab.open();
    ASSERT_TRUE(cab.locate(QStringLiteral("MESA"), 5));
    TFormExcCom exclui;
    mostra(exclui);
    esperaMensagem(QStringLiteral("O serviço 5 não está mais aberto: foi fechado ou excluído em "
                                  "outro terminal."));
    QElapsedTimer relogio;
    relogio.start();
    // Focus is put on the button first so that Enter reaches it as the operator's key would.
    exclui.BotaoConfirmar->setFocus();
    pressionaEnter(exclui.BotaoConfirmar);
    const QString erroDaVenda = venda.termina();
    // A wait near five seconds means the two workstations blocked each other until the engine
    // ended one of them.
    EXPECT_LT(relogio.elapsed(), 5000) << "as duas estações esperaram uma pela outra";
    EXPECT_EQ(erroDaVenda, QString());
    EXPECT_EQ(respostas().pendentes(), 0);
    // One FATURA row: the sale was written. Header and items of ticket 5 are gone, and the
    // deletion reported the ticket as no longer open.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NOTA FROM FATURA")).size(), 1);
    EXPECT_EQ(conta(QStringLiteral("CABMESA WHERE MESA = 5")), 0);
    EXPECT_EQ(itensDa(5).size(), 0);
}

// An item typed into a ticket that another workstation is closing: the item
// waits for the closing, which holds the ticket's header, and then finds the
// ticket gone; it is never written after the closing read the items (sold
// unpaid, or left for the next ticket of that number).
TEST_F(BalcaoTest, ItemNaComandaQueOutraEstacaoFechaNaoEGravado) {
    comanda(5, 12, 4);
    item(5, QStringLiteral("12"), QStringLiteral("SHAMPOO HIDRATANTE"), 1, 35.5, 4);
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    TFormBalcao janela;
    mostra(janela);
    entraNaComanda(janela, QStringLiteral("5"));
    janela.Edit2->setText(QStringLiteral("4"));
    // The item is ready before the closing starts; only its confirmation runs while the closing
    // waits.
    digitaCodigo(janela, QStringLiteral("12"));

    FechamentoEmCurso venda(servidor);
    ASSERT_TRUE(venda.esperando());

    esperaMensagem(QStringLiteral("O serviço 5 não está mais aberto: foi fechado ou excluído em "
                                  "outro terminal."));
    janela.BitBtn2->setFocus();
    pressionaEnter(janela.BitBtn2);
    EXPECT_EQ(venda.termina(), QString());
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(linhas(QStringLiteral("SELECT NOTA FROM FATURA")).size(), 1);
    // No item survives to be picked up by a later ticket 5, and focus goes back to the ticket
    // field.
    EXPECT_EQ(itensDa(5).size(), 0) << "nenhum item fica para o próximo serviço 5";
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);
}

TEST_F(BalcaoTest, SoOTipoGNaoFechaPagamento) {
    const struct {
        const char* tipo;
        bool fecha;
    } casos[] = {{"G", false}, {"C", true}, {"S", true}, {"N", true}};
    for (const auto& c : casos) {
        // The operator type is read when the window is built, so each case builds a new one. Only
        // "G" disables Fechar Pagamento.
        TipoOperador = QString::fromLatin1(c.tipo);
        TFormBalcao janela;
        EXPECT_EQ(janela.BitBtn1->isEnabled(), c.fecha) << c.tipo;
    }
}

TEST_F(BalcaoTest, FecharPagamentoEntregaAComandaAoFechamento) {
    comanda(3, 20, 9);
    comanda(5, 12, 4);
    item(5, QStringLiteral("12"), QStringLiteral("SHAMPOO"), 2, 35.5, 4);
    item(3, QStringLiteral("12"), QStringLiteral("SHAMPOO"), 1, 35.5, 9);
    TFormBalcao janela;
    ASSERT_EQ(janela.Edit1->text(), QStringLiteral("3"));

    // Receipts opens on the current ticket, 3. Typing 5 and leaving pads it to six digits and
    // shows its client. Confirming passes to the closing window, which finds CodigoEscolhido "5"
    // and the header and item tables positioned on ticket 5.
    respostas().responde<TFormRecDin>([](TFormRecDin& recebe) {
        EXPECT_EQ(recebe.windowTitle(), QStringLiteral("Recebimentos"));
        EXPECT_EQ(recebe.Edit7->text(), QStringLiteral("3"));
        EXPECT_EQ(recebe.Label1->text(), QStringLiteral("JULIA LIMA"));
        recebe.Edit7->setText(QStringLiteral("5"));
        recebe.Edit7Exit();
        EXPECT_EQ(recebe.Edit7->text(), QStringLiteral("000005"));
        EXPECT_EQ(recebe.Label1->text(), QStringLiteral("MARIA SOUZA"));
        recebe.BotaoConfirma->click();
    });
    respostas().responde<TFormFecCom>([](TFormFecCom& fecha) {
        EXPECT_EQ(CodigoEscolhido, QStringLiteral("5"));
        EXPECT_EQ(fecha.Edit2->text(), QStringLiteral("12"));
        EXPECT_EQ(fecha.Label24->text(), QStringLiteral("5 - Quant."));
        EXPECT_EQ(Tabela->TabCabMesa.fieldByName(QStringLiteral("MESA")).asInteger(), 5);
        ASSERT_EQ(Tabela->TabMesa.recordCount(), 1);
        EXPECT_EQ(Tabela->TabMesa.fieldByName(QStringLiteral("MESA")).asInteger(), 5);
        // Rejected: the ticket stays open, the ticket field is emptied and takes the focus.
        fecha.reject(); // "Retornar sem fechar Comanda"
    });
    janela.BitBtn1Click();

    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(janela.Edit1->text(), QString());
    EXPECT_EQ(janela.focusWidget(), janela.Edit1);
    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 2) << "o serviço continua aberto";

    // With no ticket at all there is nothing to close.
    executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM CABMESA"));
    janela.AtualizarClick();
    // With no header at all, closing receipts leads to the "não Localizado" message instead of a
    // closing window.
    respostas().responde<TFormRecDin>([](TFormRecDin& recebe) { recebe.close(); });
    esperaMensagem(QStringLiteral("   Serviço não Localizado....    "));
    janela.BitBtn1Click();
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(BalcaoTest, RecebimentosConfirmaComEnterEEnter) {
    comanda(3, 20, 9);
    comanda(5, 12, 4);
    item(5, QStringLiteral("12"), QStringLiteral("SHAMPOO"), 2, 35.5, 4);
    TFormBalcao balcao;
    TFormRecDin recebe;
    mostra(recebe);
    recebe.Edit7->setFocus();
    // Typing over the proposed number replaces it.
    digita(recebe.Edit7, QStringLiteral("5")); // over the proposed ticket
    pressionaEnter(recebe.Edit7);
    EXPECT_EQ(recebe.Edit7->text(), QStringLiteral("000005"));
    ASSERT_EQ(QApplication::focusWidget(), recebe.BotaoConfirma);
    // Enter in the ticket field moves to Confirma; Enter there accepts, and the item table holds
    // ticket 5's one item.
    pressionaEnter(recebe.BotaoConfirma);
    EXPECT_EQ(recebe.result(), QDialog::Accepted);
    EXPECT_EQ(Tabela->TabMesa.recordCount(), 1);
    recebe.hide();
}

TEST_F(BalcaoTest, QuantidadeDigitadaPorCimaDepoisDoSeletorDeProdutos) {
    comanda(5, 12, 4);
    TFormBalcao janela;
    mostra(janela);
    janela.Edit1->setFocus();
    digita(janela.Edit1, QStringLiteral("5"));
    pressionaEnter(janela.Edit1);
    // The window is made active so that QApplication::focusWidget reports the focus inside it.
    QApplication::setActiveWindow(&janela);
    ASSERT_EQ(QApplication::focusWidget(), janela.Edit2);
    digita(janela.Edit2, QStringLiteral("4"));
    pressionaEnter(janela.Edit2);
    ASSERT_EQ(QApplication::focusWidget(), janela.Edit3);

    // "0" opens the picker, which takes the focus while it is open.
    respostas().responde<TFormLcPro>([&janela](TFormLcPro& busca) {
        mostra(busca);
        EXPECT_TRUE(busca.QProd->locate(QStringLiteral("CODIGO"), QStringLiteral("12")));
        busca.accept();
        busca.hide();
        // The picker hands activation back to the counter, so the focus check after it sees the
        // counter's field.
        QApplication::setActiveWindow(&janela);
    });
    digita(janela.Edit3, QStringLiteral("0"));
    pressionaEnter(janela.Edit3);
    EXPECT_EQ(respostas().pendentes(), 0);
    ASSERT_EQ(QApplication::focusWidget(), janela.Edit4);
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("12"));
    // The picker leaves the proposed quantity "1" selected in the quantity field, so the typed "2"
    // replaces it instead of making "12".
    EXPECT_EQ(janela.Edit4->text(), QStringLiteral("1"));
    digita(janela.Edit4, QStringLiteral("2"));
    EXPECT_EQ(janela.Edit4->text(), QStringLiteral("2"));
    pressionaEnter(janela.Edit4);
    // Enter on price and on the return flag walks on and confirms; one item is written with
    // quantity 2.
    pressionaEnter(janela.Edit5);
    pressionaEnter(janela.Edit8);

    const auto gravados = itensDa(5);
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_DOUBLE_EQ(gravados[0][QStringLiteral("QUANT")].toDouble(), 2);
    janela.hide();
}

TEST_F(BalcaoTest, ListaDeServicosTrocaClienteEAtendente) {
    servico(20, QDate(2026, 3, 2), 6, 9);
    comanda(3, 12, 4);
    comanda(7, 20, 9);
    TFormBalcao janela;
    EXPECT_EQ(janela.MemoCliente->toPlainText(), QStringLiteral("Prefere água com gás"));

    janela.DBGrid1->selectRow(1);
    // Clicking row 1 loads ticket 7. Its panel, client note and service history replace those of
    // ticket 3.
    janela.DBGrid1Click();
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("7"));
    EXPECT_EQ(janela.Panel4->text(), QStringLiteral("| Serviço..:0007   Atendente: CARLA |"));
    EXPECT_EQ(janela.MemoCliente->toPlainText(), QStringLiteral("Alérgica a amônia"));
    EXPECT_EQ(janela.Memo4->toPlainText(), QStringLiteral("02/03/26 CARLA"));

    escolheCliente(12);
    // Changing the client writes it to ticket 7's header, and the list and the client note follow.
    janela.TrocarClienteClick();
    EXPECT_EQ(linhas(QStringLiteral("SELECT CLIENTE FROM CABMESA WHERE MESA = 7"))
                  .value(0)
                  .value(QStringLiteral("CLIENTE"))
                  .toInt(),
              12);
    EXPECT_EQ(coluna(janela.DBGrid1, 1).value(1), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(janela.MemoCliente->toPlainText(), QStringLiteral("Prefere água com gás"));

    escolheAtendente(9);
    // Changing the professional fills the professional field and leaves focus there.
    janela.TrocarAtendenteClick();
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("9"));
    EXPECT_EQ(janela.focusWidget(), janela.Edit2);
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(BalcaoTest, CaixaAbertoDepoisDaJanelaDoCaixa) {
    fechaCaixa();
    TFormBalcao janela;
    ASSERT_EQ(CaixaAtual, 0);
    comanda(0, 12, 4);

    // Answers the supervisor prompt that guards the cash window.
    respondeSupervisor(QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    // The handler opens cash 6 in the database itself before the window returns. The counter then
    // reads the cash again and, as at opening, deletes ticket 0.
    respostas().responde<TFormAbrFec>([this](TFormAbrFec& caixa) {
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 6"));
        caixa.BotaoRetornar->click();
    });
    janela.AbrirFecharCaixaClick();

    EXPECT_EQ(CaixaAtual, 6);
    EXPECT_EQ(DataCaixa, QStringLiteral("13/03/26"));
    EXPECT_EQ(janela.Label14->text(), QStringLiteral("Caixa N. 0000006  13/03/26"));
    EXPECT_EQ(janela.Label12->text(), QStringLiteral("-- >  Caixa Aberto  <--"));
    EXPECT_EQ(conta(QStringLiteral("CABMESA")), 0);

    // Refused at the prompt: the cash is read again all the same.
    executaSql(bancoPrincipal(), QStringLiteral("UPDATE CONTCAIXA SET CAIXA = 0"));
    // The prompt refused: access is denied, yet the cash is read again and shows closed.
    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) { prompt.reject(); });
    esperaMensagem(QStringLiteral("     Usuario não autorizado      "));
    janela.AbrirFecharCaixaClick();
    EXPECT_EQ(CaixaAtual, 0);
    EXPECT_EQ(janela.Label12->text(), QStringLiteral("-- >  Caixa Fechado  <--"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// The whole item at the keyboard: Enter walks the fields and confirms.
TEST_F(BalcaoTest, UmItemSoComOTeclado) {
    comanda(3, 20, 9);
    TFormBalcao janela;
    mostra(janela);
    janela.Edit1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), janela.Edit1);
    ASSERT_EQ(janela.Edit1->text(), QStringLiteral("3")); // the first ticket of the list

    // The typed "n" replaces the proposed "3". After the question and the two pickers the field
    // holds 4, one above ticket 3.
    digita(janela.Edit1, QStringLiteral("n")); // over the proposed ticket
    esperaMensagem(kAbrir, QStringLiteral("S"));
    escolheCliente(12);
    escolheAtendente(4);
    pressionaEnter(janela.Edit1);
    ASSERT_EQ(janela.Edit1->text(), QStringLiteral("4"));
    QApplication::setActiveWindow(&janela);
    EXPECT_EQ(QApplication::focusWidget(), janela.Edit2);

    digita(janela.Edit2, QStringLiteral("4"));
    pressionaEnter(janela.Edit2);
    EXPECT_EQ(QApplication::focusWidget(), janela.Edit3);
    EXPECT_EQ(janela.Panel4->text(), QStringLiteral("Serviço..:0004   Atendente: ANA"));
    digita(janela.Edit3, QStringLiteral("12"));
    pressionaEnter(janela.Edit3);
    EXPECT_EQ(QApplication::focusWidget(), janela.Edit4);
    EXPECT_EQ(janela.Edit5->text(), QStringLiteral("35,50"));
    // The dot typed in the quantity shows as a comma, and the item is written with quantity 1.5.
    digita(janela.Edit4, QStringLiteral("1.5")); // over the proposed "1"
    EXPECT_EQ(janela.Edit4->text(), QStringLiteral("1,5"));
    pressionaEnter(janela.Edit4);
    pressionaEnter(janela.Edit5);
    EXPECT_EQ(QApplication::focusWidget(), janela.Edit8);
    // Enter on the return flag confirms the item, empties the ticket field and sends focus back to
    // it.
    pressionaEnter(janela.Edit8);

    const auto gravados = itensDa(4);
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_DOUBLE_EQ(gravados[0][QStringLiteral("QUANT")].toDouble(), 1.5);
    EXPECT_EQ(QApplication::focusWidget(), janela.Edit1);
    EXPECT_EQ(janela.Edit1->text(), QString());
    EXPECT_EQ(respostas().pendentes(), 0);
    janela.hide();
}

// "Não" to opening ticket 99 while the list stands on ticket 3: the number is
// gone and the focus stays for another one; walking on by keys writes no item
// on ticket 3 (nor anywhere) until an open ticket is typed.
TEST_F(BalcaoTest, NaoParaAbrirNaoLancaNaComandaDaLista) {
    comanda(3, 20, 9);
    TFormBalcao janela;
    mostra(janela);
    janela.Edit1->setFocus();

    // "Não" to opening 99 empties the field and keeps focus there for another number.
    digita(janela.Edit1, QStringLiteral("99"));
    esperaMensagem(kAbrir, QStringLiteral("N"));
    pressionaEnter(janela.Edit1);
    QApplication::setActiveWindow(&janela);
    EXPECT_EQ(QApplication::focusWidget(), janela.Edit1);
    EXPECT_EQ(janela.Edit1->text(), QString());

    // Enter on the empty ticket field still walks the fields. Even with the list on ticket 3, the
    // code and the Enters that follow write nothing.
    pressionaEnter(janela.Edit1);
    digita(janela.Edit2, QStringLiteral("4"));
    pressionaEnter(janela.Edit2);
    digita(janela.Edit3, QStringLiteral("12"));
    for (QLineEdit* campo : {janela.Edit3, janela.Edit4, janela.Edit5, janela.Edit8})
        pressionaEnter(campo);
    EXPECT_EQ(conta(QStringLiteral("MESA")), 0);
    EXPECT_EQ(QApplication::focusWidget(), janela.Edit1);

    // With the ticket typed, the same item goes on ticket 3.
    digita(janela.Edit1, QStringLiteral("3"));
    pressionaEnter(janela.Edit1);
    pressionaEnter(janela.Edit2);
    digita(janela.Edit3, QStringLiteral("12"));
    for (QLineEdit* campo : {janela.Edit3, janela.Edit4, janela.Edit5, janela.Edit8})
        pressionaEnter(campo);
    EXPECT_EQ(itensDa(3).size(), 1);
    EXPECT_EQ(respostas().pendentes(), 0);
    janela.hide();
}
