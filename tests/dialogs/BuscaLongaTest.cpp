// Searches longer than the column they search: every picker answers with what
// matches (nothing, once the text cannot fit in the column) and never with an
// error box (an unanswered box fails the test).

#include "Busca.h"

#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "dialogs/UnitBuscaFor.h"
#include "dialogs/UnitBuscaVerd.h"
#include "dialogs/UnitLcKit.h"
#include "dialogs/UnitLcProd.h"
#include "support/RespostasModais.h"

#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

// 40 characters: as long as a client's or a product's name can be.
const QString kNome40 = QStringLiteral("ANA MARIA DE SOUZA PRADO E SILVA COSTA X");
// 30 characters: a professional's or a composition's name.
const QString kNome30 = QStringLiteral("ANA MARIA DE SOUZA PRADO SILVA");

class BuscaLongaTest : public BancoDeBusca {
protected:
    void SetUp() override {
        BancoDeBusca::SetUp();
        cliente(1, kNome40);
        vendedor(1, kNome30);
        produto(QStringLiteral("100"), kNome40, 10);
        composicao(QStringLiteral("12"), kNome30, 60);
    }

    // The rows each search of the picker shows, for searches of 38, 39, 41
    // and 1,000 characters made of `nome`.
    void buscasLongas(QWidget& janela, QLineEdit* busca, const QString& nome,
                      const std::function<void()>& aplica, const std::function<int()>& linhas) {
        mostra(janela);
        struct Caso {
            QString texto;
            bool cabe; // a part of the stored name
        };
        const QString longo = kNome40 + kNome40;
        const QList<Caso> casos = {
            {longo.left(38), nome.size() >= 38},
            {longo.left(39), nome.size() >= 39},
            {longo.left(41), false},
            {QString(1000, u'A'), false},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.texto.size());
            busca->setText(c.texto);
            aplica();
            EXPECT_EQ(respostas().pendentes(), 0);
            EXPECT_EQ(linhas(), c.cabe ? 1 : 0);
        }
        // A short search afterwards still finds the name.
        busca->setText(nome.left(5));
        aplica();
        EXPECT_EQ(linhas(), 1);
    }
};

TEST_F(BuscaLongaTest, ClientesProfissionaisProdutosEComposicoes) {
    {
        SCOPED_TRACE("clientes");
        TFormBusca janela;
        buscasLongas(
            janela, janela.EditBusca, kNome40, [&] { janela.aplicaBusca(); },
            [&] { return janela.Grade->model()->rowCount(); });
    }
    {
        SCOPED_TRACE("profissionais");
        TFormBuscaVend janela;
        buscasLongas(
            janela, janela.EditBusca, kNome30, [] {},
            [&] { return janela.Grade->model()->rowCount(); });
    }
    {
        SCOPED_TRACE("produtos");
        TFormLcPro janela;
        buscasLongas(
            janela, janela.EditBusca, kNome40, [] {},
            [&] { return janela.Grade->model()->rowCount(); });
    }
    {
        SCOPED_TRACE("composições");
        TFormLcPro janela;
        janela.OpcaoComposicoes->setChecked(true);
        buscasLongas(
            janela, janela.EditBusca, kNome30, [] {},
            [&] { return janela.Grade->model()->rowCount(); });
    }
}

// The supplier and composition pickers move to the first name that begins
// with the text: a text longer than any name leaves the row where it was.
TEST_F(BuscaLongaTest, FornecedoresEComposicoesPorPosicao) {
    fornecedor(1, kNome40);
    Tabela->TabKitMaster.open(); // as the counter has it
    const QString longo = kNome40 + kNome40;
    auto buscas = [&](JanelaDeBusca& janela, const QString& nome) {
        mostra(janela);
        for (const QString& texto : {longo.left(38), longo.left(39), longo.left(41),
                                     QString(1000, u'A'), nome.left(nome.size() - 1)}) {
            janela.EditBusca->setText(texto);
            EXPECT_EQ(respostas().pendentes(), 0);
            EXPECT_EQ(janela.Grade->model()->rowCount(), 1);
        }
    };
    {
        SCOPED_TRACE("fornecedores");
        TFormBuscaFor janela;
        buscas(janela, kNome40);
    }
    {
        SCOPED_TRACE("composições");
        TFormLcKit janela;
        buscas(janela, kNome30);
    }
    Tabela->TabKitMaster.close();
}

} // namespace
