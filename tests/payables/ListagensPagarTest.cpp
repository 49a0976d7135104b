// The payable ledger card and the four payable title listings, read back
// through the text of their PDF.

#include "support/BancoComModulos.h"
#include "support/ImprimeRelatorio.h"
#include "support/Mensagens.h"

#include "core/Globais.h"
#include "payables/UnitFicMovX.h"
#include "payables/UnitRelBaixaX.h"
#include "payables/UnitRelEmiX.h"
#include "payables/UnitRelPeriodoX.h"
#include "payables/UnitRelPorCliX.h"
#include "platform/ui/DateEdit.h"
#include "receivables/GrupoRadio.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The column header shared by the issue, settlement and period listings; the expected rows are
// compared from the line after it, so the report heading above it does not enter the comparison.
const QString kColunas =
    QStringLiteral("TITULO CODIGO FORNECEDOR EMISSÃO VENCIMENTO BAIXA VALOR JUROS TIPO");

// Fixture on the seeded database, with two settlement types, one registered supplier (code 10),
// four payable titles and four ledger entries, all in March 2024 so that one typed period covers
// them.
class ListagensPagarTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        NomeEmpresa = QStringLiteral("SALAO DA ANA");
        for (const auto& [codigo, nome] : {std::pair{1, "BOLETO"}, {2, "CHEQUE"}})
            sql(QStringLiteral("INSERT INTO TIPBAIXA (ID, CODIGO, NOME) VALUES "
                               "(GEN_ID(TIPBAIXA, 1), ?, ?)"),
                {codigo, QString::fromLatin1(nome)});
        // Only supplier 10 gets a FORNECEDOR row; code 20 appears on titles and entries without
        // one, which the ledger card test relies on to print no name.
        sql(QStringLiteral("INSERT INTO FORNECEDOR (ID, CODIGO, NOME) VALUES "
                           "(GEN_ID(FORNECEDOR, 1), 10, 'COSMETICOS BELA')"));
        // number, supplier, issue, due, settled, type, value, interest
        titulo("NF100-A", 10, {2024, 3, 1}, {2024, 3, 10}, {2024, 3, 10}, 1, 100, 2);
        // The only title of type 2 (CHEQUE), due and settled on 20/03, so it is the one row the
        // settlement listing by type keeps.
        titulo("NF100-B", 10, {2024, 3, 1}, {2024, 3, 20}, {2024, 3, 20}, 2, 50, 0);
        // Tipo 0 is written as NULL, so this title is settled but has no type and drops out of a
        // listing filtered by type.
        titulo("ENER032024", 20, {2024, 3, 2}, {2024, 3, 20}, {2024, 3, 20}, 0, 80, 0);
        // The default QDate is invalid and is written as a NULL settlement: the one open title,
        // printed with "/ /" in the settlement column; its number has 15 characters.
        titulo("AGUA-032024-XYZ", 20, {2024, 3, 2}, {2024, 3, 25}, {}, 0, 30.5, 0);
        // Debits on issue and one credit when NF100-A is settled; supplier 20's single entry is
        // all its card shows.
        lancamento("NF100-A", 10, {2024, 3, 1}, 100, "D");
        lancamento("NF100-A", 10, {2024, 3, 10}, 100, "C");
        lancamento("NF100-B", 10, {2024, 3, 1}, 50, "D");
        lancamento("ENER032024", 20, {2024, 3, 2}, 80, "D");
    }

    void sql(const QString& texto, const QVariantList& valores = {}) {
        executaSql(bancoPrincipal(), texto, valores);
    }
    // Inserts one PAGARQ row; the name is chosen from the code (10 or anything else), an invalid
    // settlement date becomes a NULL date and tipo 0 becomes a NULL integer.
    void titulo(const char* numero, int codigo, const QDate& emissao, const QDate& vencimento,
                const QDate& baixa, int tipo, double valor, double juros) {
        sql(QStringLiteral("INSERT INTO PAGARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, VENCIMENTO, "
                           "BAIXA, TIPO, VALOR, JUROS) VALUES (GEN_ID(PAGARQ, 1), ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?)"),
            {QString::fromLatin1(numero), codigo,
             codigo == 10 ? QStringLiteral("COSMETICOS BELA") : QStringLiteral("CIA DE ENERGIA"),
             emissao, vencimento,
             baixa.isValid() ? QVariant(baixa) : QVariant(QMetaType(QMetaType::QDate)),
             tipo ? QVariant(tipo) : QVariant(QMetaType(QMetaType::Int)), valor, juros});
    }
    // One PAGFIC ledger line; dc is "D" or "C", which the card splits into the debit and credit
    // columns.
    void lancamento(const char* numero, int codigo, const QDate& data, double valor,
                    const char* dc) {
        sql(QStringLiteral("INSERT INTO PAGFIC (ID, DUPLICATA, CODIGO, DATA, VALOR, DC) VALUES "
                           "(GEN_ID(PAGFIC, 1), ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(numero), codigo, data, valor, QString::fromLatin1(dc)});
    }
    // Types 01/03/24 to 31/03/24 as six digits each into the dd/mm/yy masks; every seeded title
    // and entry falls inside it.
    static void periodo(DateEdit* primeira, DateEdit* ultima) {
        digita(primeira, QStringLiteral("010324"));
        digita(ultima, QStringLiteral("310324"));
    }
};

// Grouped by issue date with day totals: 100 + 50 = 150,00 with 2,00 interest on the 1st, 30,50 +
// 80 = 110,50 on the 2nd, and a grand total of 260,50 and 2,00; within a day the rows are expected
// in title-number order (AGUA before ENER).
TEST_F(ListagensPagarTest, EmitidosUmTotalPorDiaEOGeral) {
    TFormRelEmiX dialogo;
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2);
    const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
    // This listing closes its dialog as accepted after printing, unlike the settlement listing,
    // which stays open.
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(linhas.contains(QStringLiteral("PERIODO 01/03/24 A 31/03/24")));
    EXPECT_EQ(aPartirDe(linhas, kColunas),
              (QStringList{"DATA DA EMISSÃO 01/03/24",
                           "NF100-A 10 COSMETICOS BELA 01/03/24 10/03/24 10/03/24 100,00 2,00 1",
                           "NF100-B 10 COSMETICOS BELA 01/03/24 20/03/24 20/03/24 50,00 0,00 2",
                           "TOTAL DO DIA 150,00 2,00", "DATA DA EMISSÃO 02/03/24",
                           "AGUA-032024-XYZ 20 CIA DE ENERGIA 02/03/24 25/03/24 / / 30,50 0,00",
                           "ENER032024 20 CIA DE ENERGIA 02/03/24 20/03/24 20/03/24 80,00 0,00",
                           "TOTAL DO DIA 110,50 0,00", "TOTAL GERAL 260,50 2,00"}));
}

// A settlement type leaves out the titles of every other type and those
// without one; a second print from the same dialog gives the same report.
TEST_F(ListagensPagarTest, BaixadosDeUmTipoDuasVezesIguais) {
    TFormRelBaixaX dialogo;
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2);
    EXPECT_EQ(dialogo.ComboTipos->itemText(0), QStringLiteral("000 Todos"));
    EXPECT_EQ(dialogo.ComboTipos->itemText(2), QStringLiteral("002 CHEQUE"));
    // Choosing "002 CHEQUE" leaves only NF100-B; NF100-A has type 1 and ENER032024 has none.
    dialogo.ComboTipos->setCurrentIndex(2);
    const QStringList primeira = imprimeELe(dialogo.BotaoImprimir);
    EXPECT_EQ(dialogo.result(), 0) << "o diálogo fica aberto";
    EXPECT_EQ(aPartirDe(primeira, kColunas),
              (QStringList{"DATA DA BAIXA 20/03/24",
                           "NF100-B 10 COSMETICOS BELA 01/03/24 20/03/24 20/03/24 50,00 0,00 2",
                           "TOTAL DO DIA 50,00 0,00", "TOTAL GERAL 50,00 0,00"}));
    // Both prints are compared with the moment of printing stripped, since that may differ between
    // the two runs.
    EXPECT_EQ(semMomentoDaImpressao(imprimeELe(dialogo.BotaoImprimir)),
              semMomentoDaImpressao(primeira));
}

// The period ends on 20/03, and every title due by then is settled; with the situation group at
// its default index 0, which keeps open titles, only a zero grand total prints.
TEST_F(ListagensPagarTest, SoEmAbertoNumPeriodoTodoBaixadoTotalZero) {
    TFormRelPeriodoX dialogo;
    digita(dialogo.MaskEdit1, QStringLiteral("010324"));
    digita(dialogo.MaskEdit2, QStringLiteral("200324"));
    EXPECT_EQ(dialogo.GrupoSituacao->indice(), 0);
    EXPECT_EQ(aPartirDe(imprimeELe(dialogo.BotaoImprimir), kColunas),
              QStringList{QStringLiteral("TOTAL GERAL 0,00 0,00")});
}

// One supplier's titles through the receivable listing per client; a title
// number of 15 characters prints whole.
TEST_F(ListagensPagarTest, PorFornecedorSoOsTitulosDele) {
    // The payable form prints through the receivables listing, so the test expects the receivables
    // heading and a header that starts "TITULO CODIGO CLIENTE".
    TFormRelPorCliX dialogo;
    dialogo.EditFornecedor->setText(QStringLiteral("20"));
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2);
    // Index 2 of the situation group shows both the settled and the open title of supplier 20,
    // grouped by due date: 80,00 on 20/03 and 30,50 on 25/03, 110,50 in all.
    dialogo.GrupoSituacao->defineIndice(2);
    const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Contas a Receber - Relatório por Clientes")));
    EXPECT_EQ(aPartirDe(linhas, QStringLiteral("TITULO CODIGO CLIENTE")),
              (QStringList{"DATA DO VENCIMENTO 20/03/24",
                           "ENER032024 20 CIA DE ENERGIA 02/03/24 20/03/24 20/03/24 80,00 0,00",
                           "TOTAL DO DIA 80,00 0,00", "DATA DO VENCIMENTO 25/03/24",
                           "AGUA-032024-XYZ 20 CIA DE ENERGIA 02/03/24 25/03/24 / / 30,50 0,00",
                           "TOTAL DO DIA 30,50 0,00", "TOTAL GERAL 110,50 0,00"}));
}

// Supplier 10's card holds 100 and 50 debited on 01/03, then NF100-A's 100 credited on 10/03; each
// amount is in its own column, with 0,00 in the other.
TEST_F(ListagensPagarTest, FichaDebitoECreditoNasSuasColunas) {
    TFormFicMovX dialogo;
    dialogo.EditFornecedor->setText(QStringLiteral("10"));
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2);
    const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
    EXPECT_TRUE(linhas.contains(QStringLiteral("FORNECEDOR 10 - COSMETICOS BELA")));
    EXPECT_EQ(aPartirDe(linhas, QStringLiteral("DATA HISTORICO DEBITO CREDITO")),
              (QStringList{"01/03/24 NF100-A 100,00 0,00", "01/03/24 NF100-B 50,00 0,00",
                           "10/03/24 NF100-A 0,00 100,00"}));
}

// Code 20 has an entry but no FORNECEDOR row, so the heading stops at the dash; on failure, the
// whole printed text is streamed to show what came out.
TEST_F(ListagensPagarTest, FichaDeCodigoSemFornecedorSemNome) {
    TFormFicMovX dialogo;
    dialogo.EditFornecedor->setText(QStringLiteral("20"));
    periodo(dialogo.MaskEdit1, dialogo.MaskEdit2);
    const QStringList linhas = imprimeELe(dialogo.BotaoImprimir);
    EXPECT_TRUE(linhas.contains(QStringLiteral("FORNECEDOR 20 -")))
        << linhas.join(u'\n').toStdString();
    EXPECT_EQ(aPartirDe(linhas, QStringLiteral("DATA HISTORICO DEBITO CREDITO")),
              QStringList{QStringLiteral("02/03/24 ENER032024 80,00 0,00")});
}

// With no supplier code typed, Enter on print closes the dialog as accepted and nothing is shown.
TEST_F(ListagensPagarTest, FichaDoFornecedorZeroNaoImprimeEFecha) {
    TFormFicMovX dialogo;
    pressionaEnter(dialogo.BotaoImprimir);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(respostas().exibidos().isEmpty());
}

// A number no supplier code holds names no supplier: cut to 32 bits,
// 4294967306 and -4294967286 would print supplier 10's card.
TEST_F(ListagensPagarTest, FichaDeNumeroAlemDoInteiroRecusadaPeloNome) {
    // A value just past 2^32, one past INT_MAX, one far beyond and a run of 50 nines; each must be
    // refused with the same message instead of wrapping.
    for (const QString& codigo :
         {QStringLiteral("4294967306"), QStringLiteral("-4294967286"), QStringLiteral("2147483648"),
          QStringLiteral("99999999999999999"), QString(50, u'9')}) {
        SCOPED_TRACE(codigo.toStdString());
        TFormFicMovX dialogo;
        dialogo.EditFornecedor->setText(codigo);
        periodo(dialogo.MaskEdit1, dialogo.MaskEdit2);
        QString recusa;
        // Captures the refusal text; each pass then checks that exactly one message was shown and
        // none is left pending, and clears the responses for the next code.
        guardaErro(recusa);
        pressionaEnter(dialogo.BotaoImprimir);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(recusa, QStringLiteral("O valor de \"Codigo do  Fornecedor\" é grande demais: o "
                                         "campo aceita até 2.147.483.647."));
        EXPECT_EQ(respostas().exibidos().size(), 1);
        respostas().limpa();
    }
}

} // namespace
