#include "support/BancoComModulos.h"
#include "support/RespostasModais.h"
#include "support/TextoPdf.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/report/ReportPreview.h"
#include "stock/UnitVenda.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TabelaDeVendaTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        executaSql(bancoPrincipal(),
                   QStringLiteral("UPDATE EMPRESA SET EMPRESA = ?, ENDERECO = ?, "
                                  "CIDADE = ?, ESTADO = ?, CNPJ = ?"),
                   {QStringLiteral("SALAO DA ANA"), QStringLiteral("RUA DAS FLORES, 12"),
                    QStringLiteral("CAMPINAS"), QStringLiteral("SP"),
                    QStringLiteral("12.345.678/0001-90")});
        // Inserted out of code order: the combo lists them by code, padded to four digits, so 15
        // shows as "0015".
        grupo(2, QStringLiteral("COLORACAO"));
        grupo(1, QStringLiteral("CABELO"));
        grupo(15, QStringLiteral("ESTETICA"));
        produto(QStringLiteral("000001"), QStringLiteral("TINTURA CASTANHO"), 2, 19.99);
        produto(QStringLiteral("000002"), QStringLiteral("SHAMPOO NEUTRO"), 1, 20);
        produto(QStringLiteral("000003"), QStringLiteral("ESMALTE VERMELHO"), 2, 5.5);
        produto(QStringLiteral("000004"), QStringLiteral("CONDICIONADOR"), 1, 13.5);
    }

    void grupo(int codigo, const QString& nome) {
        executaSql(
            bancoPrincipal(),
            QStringLiteral("INSERT INTO TIPOS (ID, CODIGO, NOME) VALUES (GEN_ID(TIPOS, 1), ?, ?)"),
            {codigo, nome});
    }

    // This helper takes only the class, which groups the product, and the sale value; no stock or
    // cost.
    void produto(const QString& codigo, const QString& nome, int classe, double valor) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, CLASSE, UNIDADE, VALOR) "
                                  "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?, 'UN', ?)"),
                   {codigo, nome, classe, valor});
    }

    // Prints the list of the chosen group and reads the preview back as lines.
    QStringList imprimeGrupo(int item) {
        TFormVenda dialogo;
        dialogo.ComboBox1->setCurrentIndex(item);
        // One file per item, so prints within one test never overwrite each other.
        const QString pdf = m_pasta.filePath(QStringLiteral("tabela%1.pdf").arg(item));
        // Registered before imprime; the save must succeed, and the accept closes the preview.
        respostas().responde<report::ReportPreview>([&](report::ReportPreview& previa) {
            EXPECT_TRUE(previa.saveTo(pdf, report::ExportFormat::Pdf));
            previa.accept();
        });
        dialogo.imprime();
        EXPECT_EQ(respostas().pendentes(), 0);
        // The list closes its dialog and the dialog its components.
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        EXPECT_FALSE(dialogo.QProd->isOpen());
        EXPECT_FALSE(dialogo.TabEmpresa->isOpen());
        QStringList linhas;
        for (const QString& pagina : textoDasPaginasPdf(pdf))
            linhas << linhasSimples(pagina);
        return linhas;
    }

    QTemporaryDir m_pasta;
};

TEST_F(TabelaDeVendaTest, CentroDeCustoListaTodosEOsGruposPeloCodigo) {
    TFormVenda dialogo;
    QStringList itens;
    for (int i = 0; i < dialogo.ComboBox1->count(); ++i)
        itens << dialogo.ComboBox1->itemText(i);
    EXPECT_EQ(itens,
              (QStringList{QStringLiteral("0000 - Todos"), QStringLiteral("0001 - CABELO"),
                           QStringLiteral("0002 - COLORACAO"), QStringLiteral("0015 - ESTETICA")}));
    EXPECT_EQ(dialogo.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(dialogo.opcao(), -1) << "a tabela sempre visualiza";
    // After construction the groups table is closed and the company table open.
    EXPECT_FALSE(dialogo.TabTipos->isOpen());
    EXPECT_TRUE(dialogo.TabEmpresa->isOpen());
}

TEST_F(TabelaDeVendaTest, TodosAgrupadosPorGrupoEOrdenadosPorNome) {
    const QStringList linhas = imprimeGrupo(0);
    // The title carries today's date in dd/MM/yy, so it is computed when the test runs.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    const QStringList esperadas = {
        QStringLiteral("Controle de Estoque - Tabela de Venda ") + hoje,
        QStringLiteral("EMPRESA SALAO DA ANA CNPJ 12.345.678/0001-90"),
        QStringLiteral("ENDEREÇO RUA DAS FLORES, 12"),
        QStringLiteral("CIDADE CAMPINAS ESTADO SP"),
        QStringLiteral("CODIGO PRODUTO Und VENDA"),
        QStringLiteral("CENTRO DE CUSTO : 1"),
        QStringLiteral("000004 CONDICIONADOR UN 13,5"),
        QStringLiteral("000002 SHAMPOO NEUTRO UN 20"),
        QStringLiteral("CENTRO DE CUSTO : 2"),
        QStringLiteral("000003 ESMALTE VERMELHO UN 5,5"),
        QStringLiteral("000001 TINTURA CASTANHO UN 19,99"),
    };
    EXPECT_EQ(linhas, esperadas);
}

TEST_F(TabelaDeVendaTest, UmGrupoSoComSeusProdutos) {
    const QStringList linhas = imprimeGrupo(2); // "0002 - COLORACAO"
    const int inicio = static_cast<int>(linhas.indexOf(QStringLiteral("CODIGO PRODUTO Und VENDA")));
    ASSERT_GE(inicio, 0) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(linhas.mid(inicio + 1),
              (QStringList{QStringLiteral("CENTRO DE CUSTO : 2"),
                           QStringLiteral("000003 ESMALTE VERMELHO UN 5,5"),
                           QStringLiteral("000001 TINTURA CASTANHO UN 19,99")}));
}

TEST_F(TabelaDeVendaTest, GrupoSemProdutosImprimeSoOCabecalho) {
    // ESTETICA has no products, so the column header is the last line and no centre heading
    // follows.
    const QStringList linhas = imprimeGrupo(3); // "0015 - ESTETICA"
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.last(), QStringLiteral("CODIGO PRODUTO Und VENDA"));
}

} // namespace
