// The payable titles register: finding, registering, settling, reversing and
// deleting titles, each unit of work in one transaction, and its keys.

#include "support/BancoComModulos.h"
#include "support/EscritaPresa.h"
#include "support/EstacoesNoServidor.h"
#include "support/Mensagens.h"
#include "support/RespondeSupervisor.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "data/UnitTabela.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitAcessos.h"
#include "dialogs/UnitBuscaFor.h"
#include "payables/UnitBusDupX.h"
#include "payables/UnitCadDupX.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Drives the payable titles register TFormCadDupX and its search TFormBusDupX against PAGARQ,
// which holds one row per title, and PAGFIC, which holds a "D" row at registration and a "C" row
// at settlement. The fixture seeds two suppliers and three titles, one of them settled. Rows are
// read back as pipe-joined text and compared with kTitulosIniciais and kRazaoInicial. Tests press
// keys (F6 settle, F7 confirm, F9 search, F3 calendar) with modal answers queued beforehand, then
// check the rows and that every queued answer was consumed. The two-workstation tests race a
// second connection through EstacoesNoServidor. kNomeLongo is stored cut to 30 characters:
// "DISTRIBUIDORA DE COSMETICOS BE".
const QString kNomeLongo = QStringLiteral("DISTRIBUIDORA DE COSMETICOS BELEZA LTDA"); // 39

// Builds on BancoComModulos; SetUp adds this register's suppliers and titles to the main database.
class CadDupXTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        // Supplier 10 carries the 39-character name and supplier 20 is ENERGIA; both IDs come from
        // the FORNECEDOR generator.
        for (const auto& [codigo, nome] :
             {std::pair{10, kNomeLongo}, {20, QStringLiteral("ENERGIA")}})
            sql(QStringLiteral("INSERT INTO FORNECEDOR (ID, CODIGO, NOME) VALUES "
                               "(GEN_ID(FORNECEDOR, 1), ?, ?)"),
                {codigo, nome});
        // NF100-A and NF100-B are open titles of supplier 10. ENER022024 of supplier 20 was
        // settled on its due date, 10/02/24.
        titulo(QStringLiteral("NF100-A"), 10, QDate(2024, 3, 1), QDate(2024, 3, 31), {}, 100);
        titulo(QStringLiteral("NF100-B"), 10, QDate(2024, 3, 1), QDate(2024, 4, 30), {}, 100);
        titulo(QStringLiteral("ENER022024"), 20, QDate(2024, 2, 1), QDate(2024, 2, 10),
               QDate(2024, 2, 10), 80);
    }

    void sql(const QString& texto, const QVariantList& valores = {}) {
        executaSql(bancoPrincipal(), texto, valores);
    }

    // A title with its "D" row, and its "C" row when settled.
    void titulo(const QString& numero, int codigo, const QDate& emissao, const QDate& vencimento,
                const QDate& baixa, double valor) {
        // An unsettled title binds BAIXA as a typed null date and TIPO as a typed null int; a
        // settled one gets TIPO 1. NOME is always the literal 'FORNECEDOR', so seeded rows never
        // show the supplier's name.
        const QVariant semData = QVariant(QMetaType(QMetaType::QDate));
        sql(QStringLiteral("INSERT INTO PAGARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, VENCIMENTO, "
                           "BAIXA, VALOR, JUROS, TIPO, BANCO) VALUES (GEN_ID(PAGARQ, 1), ?, ?, "
                           "'FORNECEDOR', ?, ?, ?, ?, 0, ?, 'ITAU')"),
            {numero, codigo, emissao, vencimento, baixa.isValid() ? QVariant(baixa) : semData,
             valor, baixa.isValid() ? QVariant(1) : QVariant(QMetaType(QMetaType::Int))});
        // The "D" row is dated at emission. The "C" row is dated at settlement and repeats the due
        // date and amount.
        lancamento(numero, codigo, emissao, vencimento, valor, QStringLiteral("D"));
        if (baixa.isValid())
            lancamento(numero, codigo, baixa, vencimento, valor, QStringLiteral("C"));
    }

    void lancamento(const QString& numero, int codigo, const QDate& data, const QDate& vencimento,
                    double valor, const QString& dc) {
        sql(QStringLiteral("INSERT INTO PAGFIC (ID, DUPLICATA, CODIGO, DATA, VENCIMENTO, VALOR, "
                           "JUROS, DC) VALUES (GEN_ID(PAGFIC, 1), ?, ?, ?, ?, ?, 0, ?)"),
            {numero, codigo, data, vencimento, valor, dc});
    }

    // Renders one value for comparison: null gives "-", a date gives dd/MM/yy, and a double gives
    // two decimals. For example, 50.5 gives "50.50" and QDate(2024, 3, 1) gives "01/03/24".
    // Anything else uses toString, so an empty BANCO gives "" and shows as "||".
    static QString texto(const QVariant& v) {
        if (v.isNull())
            return QStringLiteral("-");
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("dd/MM/yy"));
        if (v.typeId() == QMetaType::Double)
            return QString::number(v.toDouble(), 'f', 2);
        return v.toString();
    }

    // QVariantMap iterates in key order, so the values of each row are joined by column name,
    // whatever order the SELECT lists them in.
    QStringList linhas(const QString& consulta) const {
        QStringList resultado;
        for (const QVariantMap& linha : linhasSql(bancoPrincipal(), consulta)) {
            QStringList valores;
            for (auto it = linha.cbegin(); it != linha.cend(); ++it)
                valores << texto(it.value());
            resultado << valores.join(u'|');
        }
        return resultado;
    }
    // Columns in alphabetical order (the rows come back keyed by name).
    QStringList titulos() const {
        // Ordered by DUPLICATA, ENER022024 sorts before NF100-A and NF100-B, which is why it comes
        // first in every expected list.
        return linhas(
            QStringLiteral("SELECT BAIXA, BANCO, CODIGO, DUPLICATA, EMISSAO, JUROS, NOME, "
                           "TIPO, VALOR, VENCIMENTO FROM PAGARQ ORDER BY DUPLICATA"));
    }
    QStringList razao() const {
        // IDs come from the PAGFIC generator, so ordering by ID gives the order in which the rows
        // were inserted.
        return linhas(QStringLiteral("SELECT CODIGO, DATA, DC, DUPLICATA, JUROS, VALOR, VENCIMENTO "
                                     "FROM PAGFIC ORDER BY ID"));
    }

    // The supervisor prompt passed by the installed first user, a master.
    static void passaNoPrompt() {
        respondeSupervisor(QStringLiteral("DUROMEK"), QStringLiteral("7086"));
    }

    // The title box typed and left with Enter.
    static void procura(TFormCadDupX& janela, const QString& numero) {
        // Selecting all first makes the typed number replace the one shown. Enter leaving the box
        // is what starts the lookup.
        janela.EditDuplicata->setFocus();
        janela.EditDuplicata->selectAll();
        digita(janela.EditDuplicata, numero);
        pressionaEnter(janela.EditDuplicata);
    }
    // A number not stored, registered ("S" to the question), and its
    // supplier code typed and left.
    static void novoTitulo(TFormCadDupX& janela, const QString& numero, const QString& codigo) {
        // The question is queued before the number is typed, because Enter leaving the box raises
        // it at once.
        esperaMensagem(QStringLiteral("Dupolicata nao Localizada, Cadastra?"));
        procura(janela, numero);
        digita(janela.EditCodigo, codigo);
        pressionaEnter(janela.EditCodigo);
    }
    // Focus and select-all make the typed text replace the box's content instead of being added to
    // it.
    static void preenche(QLineEdit* caixa, const QString& texto) {
        caixa->setFocus();
        caixa->selectAll();
        digita(caixa, texto);
    }
};

// Columns are BAIXA|BANCO|CODIGO|DUPLICATA|EMISSAO|JUROS|NOME|TIPO|VALOR|VENCIMENTO, with the rows
// in DUPLICATA order.
const QStringList kTitulosIniciais = {
    "10/02/24|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24",
    "-|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|100.00|31/03/24",
    "-|ITAU|10|NF100-B|01/03/24|0.00|FORNECEDOR|-|100.00|30/04/24"};
// Columns are CODIGO|DATA|DC|DUPLICATA|JUROS|VALOR|VENCIMENTO, with the rows in insertion order:
// the two NF100 "D" rows, then ENER022024's "D" and "C".
const QStringList kRazaoInicial = {
    "10|01/03/24|D|NF100-A|0.00|100.00|31/03/24", "10|01/03/24|D|NF100-B|0.00|100.00|30/04/24",
    "20|01/02/24|D|ENER022024|0.00|80.00|10/02/24", "20|10/02/24|C|ENER022024|0.00|80.00|10/02/24"};

TEST_F(CadDupXTest, CadaOperacaoGravaSoOQueDeve) {
    const struct {
        const char* caso;
        std::function<void(TFormCadDupX&)> passos;
        QStringList titulos; // empty: as at first
        QStringList razao;   // empty: as at first
    } casos[] = {
        {"titulo novo so com numero, fornecedor e valor",
         [](TFormCadDupX& j) {
             // "nf200" is stored as "NF200". With only code and value typed, EMISSAO, VENCIMENTO,
             // JUROS and TIPO stay null, BANCO is empty and NOME is the long name cut to 30
             // characters. The "D" row has the same nulls.
             esperaMensagem(QStringLiteral("Dupolicata nao Localizada, Cadastra?"));
             procura(j, QStringLiteral("nf200"));
             // After the "S" answer to the question the window is in new-title mode.
             EXPECT_EQ(j.NovoTitulo, QStringLiteral("S"));
             digita(j.EditCodigo, QStringLiteral("10"));
             pressionaEnter(j.EditCodigo);
             preenche(j.EditValor, QStringLiteral("50.5"));
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {"10/02/24|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24",
          "-|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|100.00|31/03/24",
          "-|ITAU|10|NF100-B|01/03/24|0.00|FORNECEDOR|-|100.00|30/04/24",
          "-||10|NF200|-|-|DISTRIBUIDORA DE COSMETICOS BE|-|50.50|-"},
         kRazaoInicial + QStringList{"10|-|D|NF200|-|50.50|-"}},
        {"baixa",
         [](TFormCadDupX& j) {
             // F6 opens the settlement, and the digits "150324" become 15/03/24. F7 then writes
             // BAIXA and appends a "C" row for the full 100.00.
             procura(j, QStringLiteral("NF100-A"));
             pressionaNaJanela(j, Qt::Key_F6);
             digita(j.MaskBaixa, QStringLiteral("150324"));
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {"10/02/24|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24",
          "15/03/24|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|100.00|31/03/24",
          "-|ITAU|10|NF100-B|01/03/24|0.00|FORNECEDOR|-|100.00|30/04/24"},
         kRazaoInicial + QStringList{"10|15/03/24|C|NF100-A|0.00|100.00|31/03/24"}},
        {"extorno da baixa",
         [](TFormCadDupX& j) {
             // BotaoLimparBaixa opens the reversal box showing the stored date. A space clears it
             // and Enter confirms. BAIXA turns null while TIPO stays 1 and the ledger keeps both
             // rows.
             procura(j, QStringLiteral("ENER022024"));
             pressionaEnter(j.BotaoLimparBaixa);
             EXPECT_EQ(j.EditEstorno->maskedText(), QStringLiteral("10/02/24"));
             pressiona(j.EditEstorno, Qt::Key_Space, QStringLiteral(" "));
             pressionaEnter(j.EditEstorno);
             EXPECT_TRUE(j.MaskBaixa->isBlank());
         },
         {"-|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24",
          "-|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|100.00|31/03/24",
          "-|ITAU|10|NF100-B|01/03/24|0.00|FORNECEDOR|-|100.00|30/04/24"},
         {}},
        {"F7 com outro numero digitado mostra esse titulo e nao grava",
         [](TFormCadDupX& j) {
             // The value 999 typed for NF100-A is dropped. F7 with a different number loads
             // NF100-B, shown with a decimal comma, and writes nothing.
             procura(j, QStringLiteral("NF100-A"));
             preenche(j.EditValor, QStringLiteral("999"));
             j.EditDuplicata->setFocus();
             j.EditDuplicata->selectAll();
             digita(j.EditDuplicata, QStringLiteral("NF100-B"));
             pressionaNaJanela(j, Qt::Key_F7);
             EXPECT_EQ(j.MaskVencimento->maskedText(), QStringLiteral("30/04/24"));
             EXPECT_EQ(j.EditValor->text(), QStringLiteral("100,00"));
         },
         {},
         {}},
        {"Excluir logo ao abrir", [](TFormCadDupX& j) { pressionaEnter(j.BotaoExcluir); }, {}, {}},
        {"F9 no modo de titulo novo",
         [](TFormCadDupX& j) {
             // NF300 is never created. Picking NF100-B with F9 leaves new-title mode ("N"), so F7
             // updates NF100-B's JUROS to 2.00.
             esperaMensagem(QStringLiteral("Dupolicata nao Localizada, Cadastra?"));
             procura(j, QStringLiteral("NF300"));
             respostas().responde<TFormBusDupX>([](TFormBusDupX& busca) {
                 busca.EditBusca->setText(QStringLiteral("NF100-B"));
                 busca.LocalizaClick();
                 busca.accept();
             });
             pressionaNaJanela(j, Qt::Key_F9);
             EXPECT_EQ(j.NovoTitulo, QStringLiteral("N"));
             EXPECT_EQ(j.EditDuplicata->text(), QStringLiteral("NF100-B"));
             preenche(j.EditJuros, QStringLiteral("2"));
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {"10/02/24|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24",
          "-|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|100.00|31/03/24",
          "-|ITAU|10|NF100-B|01/03/24|2.00|FORNECEDOR|-|100.00|30/04/24"},
         {}},
        {"baixa sem data avisa e nao grava",
         [](TFormCadDupX& j) {
             // F6 without a date warns on F7 and writes nothing.
             procura(j, QStringLiteral("NF100-A"));
             pressionaNaJanela(j, Qt::Key_F6);
             esperaMensagem(QStringLiteral("|     Informe a data da baixa     |"));
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {},
         {}},
        {"confirmar com a baixa vazia mantem a gravada",
         [](TFormCadDupX& j) {
             // An emptied settlement box on F7 does not reverse; the stored date stays, so only
             // the reversal box can clear it.
             procura(j, QStringLiteral("ENER022024"));
             j.MaskBaixa->clear();
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {},
         {}},
        {"titulo novo sem valor recusado, caixas mantidas",
         [](TFormCadDupX& j) {
             // The refusal keeps the number, the code and new-title mode, and puts the focus on
             // the empty value box.
             esperaMensagem(QStringLiteral("Dupolicata nao Localizada, Cadastra?"));
             procura(j, QStringLiteral("NF201"));
             digita(j.EditCodigo, QStringLiteral("10"));
             pressionaEnter(j.EditCodigo);
             esperaMensagem(QStringLiteral("O campo \"Valor\" precisa de um valor"));
             pressionaNaJanela(j, Qt::Key_F7);
             EXPECT_EQ(j.EditDuplicata->text(), QStringLiteral("NF201"));
             EXPECT_EQ(j.EditCodigo->text(), QStringLiteral("10"));
             EXPECT_EQ(j.NovoTitulo, QStringLiteral("S"));
             EXPECT_EQ(QApplication::focusWidget(), j.EditValor);
         },
         {},
         {}},
        {"F6 num titulo ja baixado, respondido Nao",
         [](TFormCadDupX& j) {
             // Answering "N" to settling again leaves BaixaPendente "N", so the following F7
             // writes nothing.
             procura(j, QStringLiteral("ENER022024"));
             esperaMensagem(QStringLiteral("A duplicata ENER022024 já foi baixada em 10/02/24. "
                                           "Baixar novamente?"),
                            QStringLiteral("N"));
             pressionaNaJanela(j, Qt::Key_F6);
             EXPECT_EQ(j.BaixaPendente, QStringLiteral("N"));
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {},
         {}},
        {"F6 num titulo ja baixado, respondido Sim, baixa de novo",
         [](TFormCadDupX& j) {
             // Answering "S" moves the focus to the settlement box. The new date 20/02/24 replaces
             // BAIXA, and a second "C" row of 80.00 is added.
             procura(j, QStringLiteral("ENER022024"));
             esperaMensagem(QStringLiteral("A duplicata ENER022024 já foi baixada em 10/02/24. "
                                           "Baixar novamente?"));
             pressionaNaJanela(j, Qt::Key_F6);
             EXPECT_EQ(j.BaixaPendente, QStringLiteral("S"));
             ASSERT_EQ(QApplication::focusWidget(), j.MaskBaixa);
             digita(j.MaskBaixa, QStringLiteral("200224"));
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {"20/02/24|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24",
          "-|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|100.00|31/03/24",
          "-|ITAU|10|NF100-B|01/03/24|0.00|FORNECEDOR|-|100.00|30/04/24"},
         kRazaoInicial + QStringList{"20|20/02/24|C|ENER022024|0.00|80.00|10/02/24"}},
        {"valor que nao e numero",
         [](TFormCadDupX& j) {
             // The refusal quotes the text in capitals, "12,3A", and nothing is written.
             procura(j, QStringLiteral("NF100-A"));
             preenche(j.EditValor, QStringLiteral("12,3a"));
             esperaMensagem(QStringLiteral("O campo \"Valor\" não tem um valor válido: 12,3A"),
                            QStringLiteral("S"), QStringLiteral("ATENÇÃO"));
             pressionaNaJanela(j, Qt::Key_F7);
         },
         {},
         {}},
    };
    // Every case starts from the seeded rows. The window lives in its own block, so it is gone
    // before the rows are read, and its pending answers are checked and cleared there.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sql(QStringLiteral("DELETE FROM PAGARQ"));
        sql(QStringLiteral("DELETE FROM PAGFIC"));
        titulo(QStringLiteral("NF100-A"), 10, QDate(2024, 3, 1), QDate(2024, 3, 31), {}, 100);
        titulo(QStringLiteral("NF100-B"), 10, QDate(2024, 3, 1), QDate(2024, 4, 30), {}, 100);
        titulo(QStringLiteral("ENER022024"), 20, QDate(2024, 2, 1), QDate(2024, 2, 10),
               QDate(2024, 2, 10), 80);
        {
            TFormCadDupX janela;
            mostra(janela);
            c.passos(janela);
            EXPECT_EQ(respostas().pendentes(), 0);
            respostas().limpa();
        }
        // An empty expected list in a case means the table must be unchanged.
        EXPECT_EQ(titulos(), c.titulos.isEmpty() ? kTitulosIniciais : c.titulos);
        EXPECT_EQ(razao(), c.razao.isEmpty() ? kRazaoInicial : c.razao);
    }
}

} // namespace

namespace {

// Hostile text in every number and date box of a title, confirmed with F7: a
// value its PAGARQ column cannot hold (INTEGER for "Codigo" and "Tipo",
// NUMERIC(15,2) for the amounts), a value below zero, text or a date that is
// no date is refused naming the box, and nothing is written; a code or an
// interest below zero is stored as typed, and an empty box leaves its column
// as it was.
TEST_F(CadDupXTest, CaixasHostisRecusadasAntesDeGravar) {
    // Inteiro covers the code and type boxes, which hold INTEGER columns. Valor and Juros both
    // hold amounts but differ on "-5". Data covers the date boxes.
    enum Tipo { Inteiro, Valor, Juros, Data };
    const struct {
        QLineEdit* (*caixa)(TFormCadDupX&);
        const char* nome;
        const char* coluna;
        Tipo tipo;
    } caixas[] = {
        {[](TFormCadDupX& j) { return j.EditCodigo; }, "Codigo", "CODIGO", Inteiro},
        {[](TFormCadDupX& j) { return j.EditTipo; }, "Tipo", "TIPO", Inteiro},
        {[](TFormCadDupX& j) { return j.EditValor; }, "Valor", "VALOR", Valor},
        {[](TFormCadDupX& j) { return j.EditJuros; }, "Juros", "JUROS", Juros},
        {[](TFormCadDupX& j) -> QLineEdit* { return j.MaskEmissao; }, "Emissao", "EMISSAO", Data},
        {[](TFormCadDupX& j) -> QLineEdit* { return j.MaskVencimento; }, "Vencimento", "VENCIMENTO",
         Data},
    };
    for (const auto& caixa : caixas) {
        for (const char* entrada : kEntradasHostis) {
            const QString texto = QString::fromLatin1(entrada);
            SCOPED_TRACE(std::string(caixa.nome) + " " + entrada);
            // "abc" in a date box is expected to act like an empty box, leaving its column as it
            // was.
            const bool vazia = texto.isEmpty() || (caixa.tipo == Data && texto == "abc");
            // "-5" is accepted in the code, type and interest boxes, but refused in the value box
            // and not counted as accepted in the date boxes.
            const bool negativoAceito =
                texto == QLatin1String("-5") && (caixa.tipo == Inteiro || caixa.tipo == Juros);
            const bool recusada = !vazia && !negativoAceito;
            TFormCadDupX janela;
            mostra(janela);
            procura(janela, QStringLiteral("NF100-A"));
            QLineEdit* edit = caixa.caixa(janela);
            const QStringList titulosAntes = titulos();
            const QStringList razaoAntes = razao();
            // Clearing and placing the cursor at 0 make the box hold exactly the entry, with
            // nothing left over from the loaded title.
            edit->setFocus();
            edit->clear();
            edit->setCursorPosition(0);
            digita(edit, texto);
            QString mensagem;
            // The refusal text is captured rather than matched, because it depends on both the box
            // name and the entry.
            if (recusada)
                guardaMensagem(mensagem);
            pressionaNaJanela(janela, Qt::Key_F7);
            EXPECT_EQ(respostas().pendentes(), 0);
            respostas().limpa();
            if (recusada) {
                // The refusal must name the box and quote the entry, and the focus goes back to
                // that box.
                esperaRecusaDoCampo(mensagem, QString::fromLatin1(caixa.nome), texto);
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_EQ(titulos(), titulosAntes) << "nada gravado";
                EXPECT_EQ(razao(), razaoAntes);
            } else {
                const QVariant gravado = valorSql(
                    bancoPrincipal(), QStringLiteral("SELECT %1 FROM PAGARQ WHERE DUPLICATA = "
                                                     "'NF100-A'")
                                          .arg(QLatin1String(caixa.coluna)));
                if (negativoAceito) {
                    EXPECT_DOUBLE_EQ(gravado.toDouble(), -5);
                } else if (caixa.tipo == Inteiro) {
                    // An empty code box keeps CODIGO at 10. TIPO of NF100-A is null, so it reads
                    // back as 0.
                    EXPECT_EQ(gravado.toInt(), caixa.coluna == QByteArray("CODIGO") ? 10 : 0);
                }
                // Restores NF100-A to its seeded values, so the next entry starts from the same
                // row.
                sql(QStringLiteral("UPDATE PAGARQ SET CODIGO = 10, TIPO = NULL, JUROS = 0 WHERE "
                                   "DUPLICATA = 'NF100-A'"));
            }
        }
    }
}

// The "D" row refused by the database: the new title is not kept either.
TEST_F(CadDupXTest, LancamentoRecusadoNaoDeixaOTitulo) {
    // The trigger raises the exception on every PAGFIC insert. The new title's "D" row fails, and
    // the PAGARQ row written in the same transaction is rolled back with it.
    sql(QStringLiteral("CREATE EXCEPTION PAGFIC_PRESO 'razao preso'"));
    sql(QStringLiteral("CREATE TRIGGER PAGFIC_NAO_GRAVA FOR PAGFIC BEFORE INSERT AS "
                       "BEGIN EXCEPTION PAGFIC_PRESO; END"));
    TFormCadDupX janela;
    mostra(janela);
    novoTitulo(janela, QStringLiteral("NF500"), QStringLiteral("20"));
    preenche(janela.EditValor, QStringLiteral("10"));
    QString erro;
    guardaErro(erro);
    pressionaNaJanela(janela, Qt::Key_F7);
    EXPECT_EQ(respostas().pendentes(), 0);
    // The database error reaches the error box with the exception's text "razao preso".
    EXPECT_TRUE(erro.contains(QStringLiteral("razao preso"))) << erro.toStdString();
    EXPECT_EQ(titulos(), kTitulosIniciais);
    EXPECT_EQ(janela.EditDuplicata->text(), QStringLiteral("NF500")) << "nada se perde";
}

// Deleting any ledger row fails. The title's delete in the same transaction is undone, and both
// tables stay as seeded.
TEST_F(CadDupXTest, ExclusaoRecusadaNoRazaoMantemOTitulo) {
    sql(QStringLiteral("CREATE EXCEPTION PAGFIC_PRESO 'razao preso'"));
    sql(QStringLiteral("CREATE TRIGGER PAGFIC_NAO_APAGA FOR PAGFIC BEFORE DELETE AS "
                       "BEGIN EXCEPTION PAGFIC_PRESO; END"));
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF100-A"));
    passaNoPrompt();
    esperaMensagem(QStringLiteral("Deseja Excluir Este Titulo ?"));
    // The database error opens an ErrorBox, which is answered here so the modal does not block.
    respostas().responde<ErrorBox>([](ErrorBox& caixa) { caixa.accept(); });
    pressionaEnter(janela.BotaoExcluir);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(titulos(), kTitulosIniciais);
    EXPECT_EQ(razao(), kRazaoInicial);
}

// The settlement date changed at another workstation while the reversal box
// showed the old one: the reversal writes nothing and shows the date stored.
TEST_F(CadDupXTest, EstornoDeBaixaMudadaEmOutraEstacaoNaoGrava) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("ENER022024"));
    pressionaEnter(janela.BotaoLimparBaixa);
    ASSERT_EQ(janela.EditEstorno->maskedText(), QStringLiteral("10/02/24"));
    // Another connection changes BAIXA to 12/02/24 while the reversal box still shows 10/02/24.
    sql(QStringLiteral("UPDATE PAGARQ SET BAIXA = '2024-02-12' WHERE DUPLICATA = 'ENER022024'"));
    pressiona(janela.EditEstorno, Qt::Key_Space, QStringLiteral(" "));
    esperaMensagem(QStringLiteral("A duplicata ENER022024 foi baixada em outra estação em "
                                  "12/02/24: nada foi gravado."));
    pressionaEnter(janela.EditEstorno);
    EXPECT_EQ(respostas().pendentes(), 0);
    // After the refusal the box shows the stored date 12/02/24, and BAIXA keeps it.
    EXPECT_EQ(janela.EditEstorno->maskedText(), QStringLiteral("12/02/24"));
    EXPECT_EQ(
        titulos().first(),
        QStringLiteral("12/02/24|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24"));
}

// A title deleted at another workstation and registered again there: the
// delete of the title shown touches nothing of the new one.
TEST_F(CadDupXTest, TituloJaExcluidoEmOutraEstacaoNaoApagaONovo) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF100-A"));
    // NF100-A is deleted and registered again behind the window's back. The new row has a new ID,
    // which the delete of the shown title does not match.
    sql(QStringLiteral("DELETE FROM PAGARQ WHERE DUPLICATA = 'NF100-A'"));
    sql(QStringLiteral("DELETE FROM PAGFIC WHERE DUPLICATA = 'NF100-A'"));
    titulo(QStringLiteral("NF100-A"), 10, QDate(2024, 3, 1), QDate(2024, 3, 31), {}, 100);
    passaNoPrompt();
    esperaMensagem(QStringLiteral("Deseja Excluir Este Titulo ?"));
    QString erro;
    guardaErro(erro);
    pressionaEnter(janela.BotaoExcluir);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_TRUE(erro.contains(QStringLiteral("foi excluída em outra estação")))
        << erro.toStdString();
    EXPECT_EQ(titulos(), kTitulosIniciais);
    // The ledger keeps four rows: the recreated title's new "D" row takes the place of the deleted
    // one.
    EXPECT_EQ(razao().size(), kRazaoInicial.size());
}

// A settled title goes with its "D" and "C" rows, which stand side by side.
TEST_F(CadDupXTest, ExcluiTituloBaixadoComAsDuasLinhasDoRazao) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("ENER022024"));
    passaNoPrompt();
    esperaMensagem(QStringLiteral("Deseja Excluir Este Titulo ?"));
    pressionaEnter(janela.BotaoExcluir);
    EXPECT_EQ(respostas().pendentes(), 0);
    // ENER022024 sorts first, so mid(1) is the two NF100 titles. mid(0, 2) keeps their "D" rows
    // and drops both ENER022024 rows.
    EXPECT_EQ(titulos(), kTitulosIniciais.mid(1));
    EXPECT_EQ(razao(), kRazaoInicial.mid(0, 2));
    EXPECT_TRUE(janela.EditDuplicata->text().isEmpty());
}

// The settlement date emptied in the reversal box and confirmed with F7 at
// once (the box never left) is reversed, not dropped without a word.
TEST_F(CadDupXTest, EstornoConfirmadoComF7SemSairDaCaixa) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("ENER022024"));
    pressionaEnter(janela.BotaoLimparBaixa);
    ASSERT_EQ(QApplication::focusWidget(), janela.EditEstorno);
    pressiona(janela.EditEstorno, Qt::Key_Space, QStringLiteral(" "));
    // F7 arrives while the cleared reversal box still has the focus. The reversal is still
    // written: BAIXA null, ledger untouched.
    pressionaNaJanela(janela, Qt::Key_F7);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(titulos().first(),
              QStringLiteral("-|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24"));
    EXPECT_EQ(razao(), kRazaoInicial);
}

// Another title chosen with F9 while the reversal box is open: the reversal
// goes to the title it was typed for, never to the one chosen.
TEST_F(CadDupXTest, EstornoNaoPassaParaOTituloDaBusca) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("ENER022024"));
    pressionaEnter(janela.BotaoLimparBaixa);
    pressiona(janela.EditEstorno, Qt::Key_Space, QStringLiteral(" "));
    // After the space clears the box, "150224" is typed as a new settlement date for ENER022024.
    digita(janela.EditEstorno, QStringLiteral("150224"));
    respostas().responde<TFormBusDupX>([](TFormBusDupX& busca) {
        busca.EditBusca->setText(QStringLiteral("NF100-A"));
        busca.LocalizaClick();
        busca.accept();
    });
    pressionaNaJanela(janela, Qt::Key_F9);
    EXPECT_EQ(janela.EditDuplicata->text(), QStringLiteral("NF100-A"));
    // Moving the focus out of the register's boxes after the search gives any pending edit its
    // chance to apply. The rows then prove the date went to ENER022024 and NF100-A stayed open.
    janela.EditJuros->setFocus();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(titulos(),
              (QStringList{"15/02/24|ITAU|20|ENER022024|01/02/24|0.00|FORNECEDOR|1|80.00|10/02/24",
                           kTitulosIniciais[1], kTitulosIniciais[2]}));
}

TEST_F(CadDupXTest, PromptRecusadoNaoExclui) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF100-B"));
    // The supervisor prompt is rejected, so the register shows kUsuarioNaoAutorizado, deletes
    // nothing and clears the boxes.
    respostas().responde<TFormAcessos>([](TFormAcessos& prompt) { prompt.reject(); });
    esperaMensagem(kUsuarioNaoAutorizado);
    pressionaEnter(janela.BotaoExcluir);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(titulos(), kTitulosIniciais);
    EXPECT_TRUE(janela.EditDuplicata->text().isEmpty());
}

// A number already stored is not registered a second time.
TEST_F(CadDupXTest, NumeroJaCadastradoRecusado) {
    TFormCadDupX janela;
    mostra(janela);
    esperaMensagem(QStringLiteral("Dupolicata nao Localizada, Cadastra?"));
    procura(janela, QStringLiteral("NF600"));
    digita(janela.EditCodigo, QStringLiteral("20"));
    preenche(janela.EditValor, QStringLiteral("10"));
    // After filling, the number is switched to a stored one without leaving the box, so the
    // duplicate is caught only on F7.
    janela.EditDuplicata->setText(QStringLiteral("NF100-A"));
    esperaMensagem(QStringLiteral("|     Duplicata já cadastrada: NF100-A     |"));
    pressionaNaJanela(janela, Qt::Key_F7);
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(titulos(), kTitulosIniciais);
}

// A new title typed and filled in is written by F7, also after F6 (then
// settled at once); the question asked again about the same number keeps what
// was typed.
TEST_F(CadDupXTest, TituloNovoPreenchidoGravaComF7) {
    // In every case NF700 is written with EMISSAO 01/03/24, VENCIMENTO 31/03/24 and 45.00. JUROS
    // and TIPO stay null and BANCO stays empty.
    const struct {
        const char* caso;
        std::function<void(TFormCadDupX&)> antesDoF7;
        QStringList titulo;
        QStringList razao;
    } casos[] = {
        {"F7",
         [](TFormCadDupX&) {},
         {"-||10|NF700|01/03/24|-|DISTRIBUIDORA DE COSMETICOS BE|-|45.00|31/03/24"},
         {"10|01/03/24|D|NF700|-|45.00|31/03/24"}},
        {"F6 e F7",
         [](TFormCadDupX& j) {
             // F6 on a new title settles it in the same F7: the "D" row comes first, then a "C"
             // row dated 05/03/24.
             pressionaNaJanela(j, Qt::Key_F6);
             digita(j.MaskBaixa, QStringLiteral("050324"));
         },
         {"05/03/24||10|NF700|01/03/24|-|DISTRIBUIDORA DE COSMETICOS BE|-|45.00|31/03/24"},
         {"10|01/03/24|D|NF700|-|45.00|31/03/24", "10|05/03/24|C|NF700|-|45.00|31/03/24"}},
        {"a pergunta de novo",
         [](TFormCadDupX& j) {
             // Asking about the same number again keeps the value "45" and the due date already
             // typed.
             esperaMensagem(QStringLiteral("Dupolicata nao Localizada, Cadastra?"));
             procura(j, QStringLiteral("NF700"));
             EXPECT_EQ(j.EditValor->text(), QStringLiteral("45"));
             EXPECT_EQ(j.MaskVencimento->maskedText(), QStringLiteral("31/03/24"));
         },
         {"-||10|NF700|01/03/24|-|DISTRIBUIDORA DE COSMETICOS BE|-|45.00|31/03/24"},
         {"10|01/03/24|D|NF700|-|45.00|31/03/24"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Removes the previous case's NF700 so every case registers it anew.
        sql(QStringLiteral("DELETE FROM PAGARQ WHERE DUPLICATA = 'NF700'"));
        sql(QStringLiteral("DELETE FROM PAGFIC WHERE DUPLICATA = 'NF700'"));
        {
            TFormCadDupX janela;
            mostra(janela);
            novoTitulo(janela, QStringLiteral("NF700"), QStringLiteral("10"));
            // Enter in the supplier name box moves on to the emission date.
            pressionaEnter(janela.EditFornecedor);
            digita(janela.MaskEmissao, QStringLiteral("010324"));
            pressionaEnter(janela.MaskEmissao);
            digita(janela.MaskVencimento, QStringLiteral("310324"));
            preenche(janela.EditValor, QStringLiteral("45"));
            c.antesDoF7(janela);
            pressionaNaJanela(janela, Qt::Key_F7);
            EXPECT_EQ(respostas().pendentes(), 0);
            respostas().limpa();
        }
        EXPECT_EQ(linhas(QStringLiteral("SELECT BAIXA, BANCO, CODIGO, DUPLICATA, EMISSAO, JUROS, "
                                        "NOME, TIPO, VALOR, VENCIMENTO FROM PAGARQ "
                                        "WHERE DUPLICATA = 'NF700'")),
                  c.titulo);
        EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGO, DATA, DC, DUPLICATA, JUROS, VALOR, "
                                        "VENCIMENTO FROM PAGFIC WHERE DUPLICATA = 'NF700' "
                                        "ORDER BY ID")),
                  c.razao);
    }
}

// A number stored with blanks around it is the same title: found, not
// registered again.
TEST_F(CadDupXTest, NumeroGravadoComBrancosEOMesmoTitulo) {
    // The stored number has two leading blanks. Typing "NF800" finds it: the value shows as
    // "70,00", the mode stays "N", and no question is asked.
    titulo(QStringLiteral("  NF800"), 20, QDate(2024, 3, 1), QDate(2024, 3, 31), {}, 70);
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF800"));
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("70,00"));
    EXPECT_EQ(janela.NovoTitulo, QStringLiteral("N"));
}

// Two workstations racing on one title through the server.
using CadDupXEmDuasEstacoes = CadDupXTest;

TEST_F(CadDupXEmDuasEstacoes, MesmoTituloNovoGravadoUmaVez) {
    // problema() is empty only when the server-side setup worked; its text is shown otherwise.
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    TFormCadDupX janela;
    mostra(janela);
    esperaMensagem(QStringLiteral("Dupolicata nao Localizada, Cadastra?"));
    procura(janela, QStringLiteral("NF900"));
    digita(janela.EditCodigo, QStringLiteral("20"));
    preenche(janela.EditValor, QStringLiteral("30"));

    // The other workstation registers NF900 as this register does: the lock,
    // the check, the title and its "D" row.
    const auto outra = escritaPresaAteAEspera(servidor, [](Connection& c) {
        // The other connection takes the same lock this register takes before its check, so the
        // two inserts cannot interleave.
        TTabela::travaGeraId(c);
        Query::run(c, QStringLiteral("INSERT INTO PAGARQ (ID, DUPLICATA, CODIGO, NOME, VALOR) "
                                     "VALUES (GEN_ID(PAGARQ, 1), 'NF900', 20, 'ENERGIA', 30)"));
        Query::run(c, QStringLiteral("INSERT INTO PAGFIC (ID, DUPLICATA, CODIGO, VALOR, DC) "
                                     "VALUES (GEN_ID(PAGFIC, 1), 'NF900', 20, 30, 'D')"));
    });
    esperaMensagem(QStringLiteral("|     Duplicata já cadastrada: NF900     |"));
    // F7 here runs while the other insert is held. It must end in the duplicate message rather
    // than a second insert.
    pressionaNaJanela(janela, Qt::Key_F7);
    outra->termina();
    EXPECT_EQ(outra->erro(), QString());
    EXPECT_EQ(respostas().pendentes(), 0);
    const auto conta = [&](const char* sql) {
        return valorSql(servidor.banco(), QString::fromLatin1(sql)).toInt();
    };
    // One title and one "D" row mean only the other workstation's write went through.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PAGARQ WHERE DUPLICATA = 'NF900'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PAGFIC WHERE DUPLICATA = 'NF900'"), 1);
}

// The same title settled at two workstations. In the losing order (the title
// shown open here, settled and committed there, then F6 and F7 here) F6 asks
// before settling again; settled there between F6 and F7, the confirmation
// finds it under its lock and writes nothing. Either way one "C" row.
TEST_F(CadDupXEmDuasEstacoes, MesmoTituloBaixadoUmaVez) {
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    // The other workstation settles NF100-A on 14/03/24.
    const auto baixaLa = [](Connection& c) {
        // The other side's settlement: BAIXA 14/03/24 plus one "C" row of 100.
        Query::run(c, QStringLiteral("UPDATE PAGARQ SET BAIXA = '2024-03-14' "
                                     "WHERE DUPLICATA = 'NF100-A'"));
        Query::run(c, QStringLiteral("INSERT INTO PAGFIC (ID, DUPLICATA, CODIGO, DATA, VALOR, DC) "
                                     "VALUES (GEN_ID(PAGFIC, 1), 'NF100-A', 10, '2024-03-14', "
                                     "100, 'C')"));
    };
    // Both orders must end with exactly one "C" row and the other workstation's date.
    const auto confere = [&] {
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(valorSql(servidor.banco(),
                           QStringLiteral("SELECT COUNT(*) FROM PAGFIC WHERE DUPLICATA = "
                                          "'NF100-A' AND DC = 'C'"))
                      .toInt(),
                  1);
        EXPECT_EQ(valorSql(servidor.banco(),
                           QStringLiteral("SELECT BAIXA FROM PAGARQ WHERE DUPLICATA = 'NF100-A'"))
                      .toDate(),
                  QDate(2024, 3, 14));
    };
    {
        SCOPED_TRACE("baixada la antes do F6");
        TFormCadDupX janela;
        mostra(janela);
        procura(janela, QStringLiteral("NF100-A"));
        ASSERT_TRUE(janela.MaskBaixa->isBlank());
        // The settlement is committed before F6, so F6 sees it and asks. The "N" answer keeps the
        // date typed afterwards from being written.
        Estacao(servidor.banco(), [&](Connection& c) {
            Transaction transacao(c);
            baixaLa(c);
            transacao.commit();
        }).termina();
        esperaMensagem(QStringLiteral("A duplicata NF100-A já foi baixada em 14/03/24. "
                                      "Baixar novamente?"),
                       QStringLiteral("N"));
        pressionaNaJanela(janela, Qt::Key_F6);
        digita(janela.MaskBaixa, QStringLiteral("150324"));
        pressionaNaJanela(janela, Qt::Key_F7);
        confere();
    }
    respostas().limpa();
    // Reopens NF100-A before the second order.
    sql(QStringLiteral("UPDATE PAGARQ SET BAIXA = NULL WHERE DUPLICATA = 'NF100-A'"));
    sql(QStringLiteral("DELETE FROM PAGFIC WHERE DUPLICATA = 'NF100-A' AND DC = 'C'"));
    {
        SCOPED_TRACE("baixada la entre o F6 e o F7");
        TFormCadDupX janela;
        mostra(janela);
        procura(janela, QStringLiteral("NF100-A"));
        pressionaNaJanela(janela, Qt::Key_F6);
        digita(janela.MaskBaixa, QStringLiteral("150324"));
        // This time the other workstation's settlement is still held when F7 comes. F7 finds it
        // under its lock, writes nothing, shows 14/03/24 and resets BaixaPendente to "N".
        const auto outra = escritaPresaAteAEspera(servidor, baixaLa);
        esperaMensagem(QStringLiteral("A duplicata NF100-A foi baixada em outra estação em "
                                      "14/03/24: nada foi gravado."));
        pressionaNaJanela(janela, Qt::Key_F7);
        outra->termina();
        EXPECT_EQ(outra->erro(), QString());
        EXPECT_EQ(janela.MaskBaixa->maskedText(), QStringLiteral("14/03/24"));
        EXPECT_EQ(janela.BaixaPendente, QStringLiteral("N"));
        confere();
    }
}

// An edit of a title another workstation changed since it was shown here:
// only the columns changed here are written, so the other's change of the
// others survives; one changed at both is not written over (a message, the
// boxes show the title as stored); a settlement's "C" row carries the stored
// value. The other change is committed before F7, or still held by the other
// workstation when F7 comes (the edit waits, then runs again; no error box).
TEST_F(CadDupXEmDuasEstacoes, EdicaoNaoGravaPorCimaDaOutraEstacao) {
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    // The other workstation's change of VALOR from 100 to 150.
    const QString valorLa = QStringLiteral("UPDATE PAGARQ SET VALOR = 150 WHERE DUPLICATA = "
                                           "'NF100-A'");
    const struct {
        const char* caso;
        std::function<void(TFormCadDupX&)> aqui; // typed here before the other's change
        bool presaDuranteOF7;
        const char* mensagem; // nullptr: none
        const char* titulo;
        // Juros here with value there keeps both, 2.00 and 150.00. Value here and there refuses
        // and reloads. A settlement here writes a "C" row carrying the stored 150.00.
        const char* razaoC; // the "C" row written, or nullptr
    } casos[] = {
        {"juros aqui, valor la",
         [](TFormCadDupX& j) { preenche(j.EditJuros, QStringLiteral("2")); }, false, nullptr,
         "-|ITAU|10|NF100-A|01/03/24|2.00|FORNECEDOR|-|150.00|31/03/24", nullptr},
        {"nada mudado aqui", [](TFormCadDupX&) {}, false, nullptr,
         "-|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|150.00|31/03/24", nullptr},
        {"valor aqui e la",
         [](TFormCadDupX& j) {
             preenche(j.EditValor, QStringLiteral("120"));
             preenche(j.EditJuros, QStringLiteral("2"));
         },
         false,
         "A duplicata NF100-A foi alterada em outra estação: nada foi gravado. A tela mostra "
         "agora a duplicata como está gravada.",
         "-|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|150.00|31/03/24", nullptr},
        {"baixa aqui, valor la",
         [](TFormCadDupX& j) {
             pressionaNaJanela(j, Qt::Key_F6);
             digita(j.MaskBaixa, QStringLiteral("150324"));
         },
         false, nullptr, "15/03/24|ITAU|10|NF100-A|01/03/24|0.00|FORNECEDOR|-|150.00|31/03/24",
         "10|15/03/24|C|NF100-A|0.00|150.00|31/03/24"},
        {"juros aqui, valor la com a linha presa durante o F7",
         [](TFormCadDupX& j) { preenche(j.EditJuros, QStringLiteral("2")); }, true, nullptr,
         "-|ITAU|10|NF100-A|01/03/24|2.00|FORNECEDOR|-|150.00|31/03/24", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Returns NF100-A to value 100, interest 0 and open, and removes its "C" row.
        sql(QStringLiteral("UPDATE PAGARQ SET VALOR = 100, JUROS = 0, BAIXA = NULL WHERE "
                           "DUPLICATA = 'NF100-A'"));
        sql(QStringLiteral("DELETE FROM PAGFIC WHERE DC = 'C' AND DUPLICATA = 'NF100-A'"));
        {
            TFormCadDupX janela;
            mostra(janela);
            procura(janela, QStringLiteral("NF100-A"));
            c.aqui(janela);
            std::unique_ptr<Estacao> outra;
            // A held change keeps its lock while F7 runs; otherwise the change is committed and
            // finished before F7.
            if (c.presaDuranteOF7)
                outra = escritaPresaAteAEspera(servidor,
                                               [&](Connection& con) { Query::run(con, valorLa); });
            else
                Estacao(servidor.banco(), [&](Connection& con) {
                    Query::run(con, valorLa);
                }).termina();
            if (c.mensagem)
                esperaMensagem(QString::fromUtf8(c.mensagem));
            pressionaNaJanela(janela, Qt::Key_F7);
            if (outra) {
                outra->termina();
                EXPECT_EQ(outra->erro(), QString());
            }
            EXPECT_EQ(respostas().pendentes(), 0);
            respostas().limpa();
            // On a refusal the boxes show the stored value 150,00. A write that goes through
            // clears the boxes.
            if (c.mensagem)
                EXPECT_EQ(janela.EditValor->text(), QStringLiteral("150,00"));
            else
                EXPECT_TRUE(janela.EditDuplicata->text().isEmpty());
        }
        // Index 1 is NF100-A, since ENER022024 sorts first.
        EXPECT_EQ(titulos().value(1), QString::fromUtf8(c.titulo));
        EXPECT_EQ(razao(), c.razaoC ? kRazaoInicial + QStringList{QString::fromUtf8(c.razaoC)}
                                    : kRazaoInicial);
    }
}

// "&Excluir" while another workstation writes the same title: the deletion
// waits for it, then runs again from the start; no error box, and the title
// goes with its ledger rows.
TEST_F(CadDupXEmDuasEstacoes, ExclusaoEsperaAOutraEstacao) {
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF100-A"));
    passaNoPrompt();
    esperaMensagem(QStringLiteral("Deseja Excluir Este Titulo ?"));
    // The other connection keeps a held update on NF100-A while Excluir runs, so the delete must
    // wait, then run again.
    const auto outra = escritaPresaAteAEspera(servidor, [](Connection& c) {
        Query::run(c, QStringLiteral("UPDATE PAGARQ SET JUROS = 3 WHERE DUPLICATA = 'NF100-A'"));
    });
    pressionaEnter(janela.BotaoExcluir);
    outra->termina();
    EXPECT_EQ(outra->erro(), QString());
    EXPECT_EQ(respostas().pendentes(), 0);
    // NF100-A and its "D" row (kRazaoInicial[0]) are gone, even though the other workstation had
    // just changed its interest.
    EXPECT_EQ(titulos(), (QStringList{kTitulosIniciais[0], kTitulosIniciais[2]}));
    EXPECT_EQ(razao(), (QStringList{kRazaoInicial[1], kRazaoInicial[2], kRazaoInicial[3]}));
}

// Enter in a box moves on and never presses a button: none is drawn as the
// default one while the focus is in the boxes.
TEST_F(CadDupXTest, NenhumBotaoPadraoNasCaixas) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF100-A"));
    for (QWidget* caixa : std::initializer_list<QWidget*>{
             janela.EditCodigo, janela.EditFornecedor, janela.MaskEmissao, janela.MaskBaixa,
             janela.EditTipo, janela.EditValor, janela.EditJuros}) {
        caixa->setFocus();
        // Every button of the window is checked for each box that takes the focus.
        for (QPushButton* botao : janela.findChildren<QPushButton*>())
            EXPECT_FALSE(botao->isDefault()) << botao->text().toStdString();
    }
    // Enter in the value box only moves to the interest box; it starts no settlement and opens
    // nothing.
    pressionaEnter(janela.EditValor);
    EXPECT_EQ(QApplication::focusWidget(), janela.EditJuros);
    EXPECT_EQ(janela.BaixaPendente, QStringLiteral("N"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// F7 in a window opened from the register writes nothing; F3 opens one
// calendar however often it is pressed.
TEST_F(CadDupXTest, TeclasDoCadastroSoComEleNaFrente) {
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF100-A"));
    preenche(janela.EditValor, QStringLiteral("1"));
    respostas().responde<TFormBuscaFor>([](TFormBuscaFor& busca) {
        mostra(busca);
        // F7 sent to the supplier search in front must not reach the register, so the value 1
        // typed for NF100-A is never written.
        pressionaNaJanela(busca, Qt::Key_F7);
        busca.reject();
    });
    janela.FornecedorClick();
    EXPECT_EQ(titulos(), kTitulosIniciais);

    int calendarios = 0;
    // Pressing F3 again while the calendar is open must not open a second calendar, so the count
    // stays 1.
    respostas().responde([&](QDialog& calendario) {
        ++calendarios;
        pressionaNaJanela(janela, Qt::Key_F3);
        calendario.accept();
    });
    mostra(janela);
    pressionaNaJanela(janela, Qt::Key_F3);
    EXPECT_EQ(calendarios, 1);
    EXPECT_EQ(respostas().pendentes(), 0);
}

} // namespace

// The title search from the keyboard: Enter in the search box goes to
// "&Localiza" without searching yet, Enter there finds the title and goes to
// the grid, and Enter in the grid hands the title to the register.
TEST_F(CadDupXTest, PesquisaDeTitulosPeloTeclado) {
    TFormBusDupX busca;
    mostra(busca);
    ASSERT_EQ(QApplication::focusWidget(), busca.EditBusca);
    digita(busca.EditBusca, QStringLiteral("NF100-B"));
    pressionaEnter(busca.EditBusca);
    ASSERT_EQ(QApplication::focusWidget(), busca.BotaoLocaliza);
    // Enter in the search box only moves to the button, so the current PAGARQ record must not be
    // NF100-B yet.
    EXPECT_NE(Tabela->TabPagArq.fieldByName(QStringLiteral("DUPLICATA")).asString(),
              QStringLiteral("NF100-B"))
        << "Enter na busca só vai ao botão";
    pressionaEnter(busca.BotaoLocaliza);
    ASSERT_EQ(QApplication::focusWidget(), busca.Grade);
    EXPECT_EQ(Tabela->TabPagArq.fieldByName(QStringLiteral("DUPLICATA")).asString(),
              QStringLiteral("NF100-B"));
    // Enter on the found row accepts the search and records the chosen title's ID.
    pressionaEnter(busca.Grade);
    EXPECT_EQ(busca.result(), QDialog::Accepted);
    EXPECT_TRUE(busca.IdEscolhido.isValid());
}

// Enter in the settlement-type list moves on to "Tipo" with the type chosen,
// as leaving the list does; it does not press "F6/&Baixar".
TEST_F(CadDupXTest, EnterNaListaDeTiposVaiAoTipoSemBaixar) {
    // A settlement type with code 7 shows in the list as "007 BOLETO", and choosing it puts "007"
    // in the type box.
    sql(QStringLiteral("INSERT INTO TIPBAIXA (ID, CODIGO, NOME) VALUES (1, 7, 'BOLETO')"));
    TFormCadDupX janela;
    mostra(janela);
    procura(janela, QStringLiteral("NF100-A"));
    janela.ComboTipos->setFocus(Qt::TabFocusReason);
    pressiona(janela.ComboTipos, Qt::Key_Down);
    ASSERT_EQ(janela.ComboTipos->currentText(), QStringLiteral("007 BOLETO"));
    pressionaEnter(janela.ComboTipos);
    EXPECT_EQ(QApplication::focusWidget(), janela.EditTipo);
    EXPECT_EQ(janela.EditTipo->text(), QStringLiteral("007"));
    // BaixaPendente staying "N" shows Enter did not press F6/&Baixar.
    EXPECT_EQ(janela.BaixaPendente, QStringLiteral("N"));
}
