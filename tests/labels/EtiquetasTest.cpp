// The label windows: choosing the products, the page of barcode labels, the
// layout files and the typed page.

#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"
#include "support/TextoPdf.h"

#include "LeituraDeBarras.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "labels/LayoutEtiqueta.h"
#include "labels/ProdutosEtiqueta.h"
#include "labels/UnitAjuEti1.h"
#include "labels/UnitEtiqBar.h"
#include "labels/UnitEtiqBar3.h"
#include "labels/UnitEtiqForm.h"
#include "labels/UnitEtiqSimpQui.h"
#include "labels/UnitEtiqSimples.h"
#include "labels/UnitEtiqueta.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/SettingsFile.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <set>

namespace {

constexpr double kPixelsPorMm = 96 / 25.4;

class EtiquetasTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        NomeEmpresa = QStringLiteral("SALAO DA ANA");
        executaSql(bancoPrincipal(), QStringLiteral("UPDATE EMPRESA SET EMPRESA = ?"),
                   {QStringLiteral("SALAO DA ANA BELEZA E ESTETICA LTDA")});
    }

    void produto(const QString& codigo, const QString& nome, double valor) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO PRODUTOS (ID, CODIGO, NOME, VALOR) "
                                  "VALUES (GEN_ID(PRODUTOS, 1), ?, ?, ?)"),
                   {codigo, nome, valor});
    }

    void escreve(const QString& arquivo, const QByteArray& conteudo) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    // The preview the next report opens: its document kept, its pages saved.
    void guardaPrevia(report::Document& documento, const QString& pdf = QString()) {
        respostas().responde<report::ReportPreview>([&documento, pdf](report::ReportPreview& p) {
            documento = p.document();
            if (!pdf.isEmpty()) {
                EXPECT_TRUE(p.saveTo(pdf, report::ExportFormat::Pdf));
            }
            p.accept();
        });
    }

    // "Confirmar" of the simple labels: the page previewed and saved as `pdf`.
    report::Document confirmaEtiquetasSimples(TFormEtiqsimples& janela, const QString& pdf) {
        report::Document documento;
        guardaPrevia(documento, pdf);
        janela.ConfirmarClick();
        EXPECT_EQ(janela.result(), QDialog::Accepted);
        return documento;
    }

    QTemporaryDir m_pasta;
};

// The texts of a page by their left edge (report pixels from the margin).
std::vector<std::pair<double, QString>> textos(const report::Document& d, int pagina = 0) {
    std::vector<std::pair<double, QString>> lista;
    for (const report::Item& item : d.pages.at(pagina).items)
        if (item.kind == report::Item::Text && !item.text.isEmpty())
            lista.emplace_back(item.rect.left() - d.margins.left(), item.text);
    return lista;
}

std::set<double> esquerdas(const report::Document& d, report::Item::Kind tipo) {
    std::set<double> xs;
    for (const report::Item& item : d.pages.at(0).items)
        if (item.kind == tipo)
            xs.insert(std::round(item.rect.left() - d.margins.left()));
    return xs;
}

// From the first row of labels to the second: the band height of the layout.
double distanciaDasLinhas(const report::Document& d) {
    std::set<double> topos;
    for (const report::Item& item : d.pages.at(0).items)
        if (item.kind == report::Item::Text && !item.text.isEmpty())
            topos.insert(std::round(item.rect.top()));
    if (topos.empty())
        return 0;
    // The texts of one label stand closer together than any row to the next.
    const double primeira = *topos.begin();
    const auto segunda = topos.lower_bound(primeira + 40);
    return segunda == topos.end() ? 0 : *segunda - primeira;
}

} // namespace

TEST_F(EtiquetasTest, FaixaDeCodigosPorTextoOuPorNumero) {
    for (const char* codigo : {"7", "25", "000012", "100", "ABC"})
        produto(QString::fromUtf8(codigo), QStringLiteral("P ") + QString::fromUtf8(codigo), 1);
    QStringList escolhidos;
    for (const ProdutoEtiqueta& p :
         produtosDaFaixa(LOGON->Logon, QStringLiteral("000001"), QStringLiteral("000025")))
        escolhidos << p.codigo;
    EXPECT_EQ(escolhidos,
              (QStringList{QStringLiteral("000012"), QStringLiteral("25"), QStringLiteral("7")}));
}

// The boxes open on the first and the last code in text order, so every
// product is in the range, whatever its code; the window leaves them as
// stored, and Enter through them and on "Confirmar" prints every product. A
// code no barcode can carry is named in the preview with the reason.
TEST_F(EtiquetasTest, FaixaInicialComTodosOsProdutosEAvisoSemCodigoDeBarras) {
    for (const char* codigo : {"7", "25", "100", "A10", "ABC", "AB_1", "ÇA01"})
        produto(QString::fromUtf8(codigo), QStringLiteral("P ") + QString::fromUtf8(codigo), 1);
    const auto imprimeComEnter = [this](QDialog& janela, QLineEdit* de, QLineEdit* ate,
                                        QPushButton* confirmar, QString& aviso) {
        mostra(janela);
        de->setFocus();
        report::Document documento;
        respostas().responde<report::ReportPreview>([&](report::ReportPreview& p) {
            documento = p.document();
            aviso = p.notice();
            p.accept();
        });
        pressionaEnter(de);
        pressionaEnter(ate);
        EXPECT_EQ(QApplication::focusWidget(), confirmar);
        pressionaEnter(confirmar);
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(de->text(), QStringLiteral("100"));
        EXPECT_EQ(ate->text(), QStringLiteral("ÇA01"));
        std::set<QString> nomes;
        for (const auto& [x, texto] : textos(documento))
            if (texto.startsWith(QStringLiteral("P ")))
                nomes.insert(texto);
        return nomes;
    };
    const std::set<QString> todos{"P 7", "P 25", "P 100", "P A10", "P ABC", "P AB_1", "P ÇA01"};
    const QString avisoEsperado = QStringLiteral(
        "Etiquetas impressas sem código de barras (o Code 39 só tem letras sem acento, números, "
        "espaço e - . $ / + %):\n"
        "AB_1 - P AB_1: o código de barras não tem \"_\"\n"
        "ÇA01 - P ÇA01: o código de barras não tem \"Ç\"");
    {
        SCOPED_TRACE("etiquetas de barras");
        TFormEtiqueta janela;
        janela.PorLinha->button(1)->setChecked(true);
        QString aviso;
        EXPECT_EQ(imprimeComEnter(janela, janela.Edit1, janela.Edit2, janela.BotaoConfirmar, aviso),
                  todos);
        EXPECT_EQ(aviso, avisoEsperado);
    }
    {
        SCOPED_TRACE("etiquetas simples");
        TFormEtiqsimples janela;
        QString aviso;
        EXPECT_EQ(imprimeComEnter(janela, janela.Edit1, janela.Edit2, janela.BotaoConfirmar, aviso),
                  todos);
        EXPECT_EQ(aviso, avisoEsperado);
    }
    // A whole number typed is still rewritten with six digits.
    TFormEtiqueta janela;
    mostra(janela);
    janela.Edit1->setFocus();
    janela.Edit1->selectAll();
    digita(janela.Edit1, QStringLiteral("25"));
    pressionaEnter(janela.Edit1);
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("000025"));
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("ÇA01"));
}

// Every code that fits the simple labels' box prints bars of whole dots of a
// 203 dpi label printer: a reader decodes them from a page at that resolution.
TEST_F(EtiquetasTest, EtiquetasSimplesLidasA203Dpi) {
    for (const char* codigo : {"ABCDEFGHIJKLMN", "12345678901234", "000025"})
        produto(QString::fromLatin1(codigo), QStringLiteral("PRODUTO"), 1);
    TFormEtiqsimples janela;
    const QString pdf = m_pasta.filePath(QStringLiteral("simples203.pdf"));
    const report::Document documento = confirmaEtiquetasSimples(janela, pdf);
    // The first position of each row, one row at a time.
    QStringList lidas;
    for (const report::Item& item : documento.pages.at(0).items)
        if (item.kind == report::Item::Barcode &&
            std::round(item.rect.left() - documento.margins.left()) == 1)
            lidas << barrasDoPdf(pdf, item.rect.adjusted(-2, -2, 2, 2), 203);
    lidas.sort();
    EXPECT_EQ(lidas,
              (QStringList{"CODE-39:000025", "CODE-39:12345678901234", "CODE-39:ABCDEFGHIJKLMN"}));
}

// A typed code stands for one product: the six-digit form of a whole number;
// the code as typed, then the number without zeros, only when no product has
// the form before.
TEST_F(EtiquetasTest, CodigoDigitadoEncontraUmSoProduto) {
    produto(QStringLiteral("000045"), QStringLiteral("SEIS DIGITOS"), 1);
    produto(QStringLiteral("045"), QStringLiteral("COM ZERO"), 1);
    produto(QStringLiteral("45"), QStringLiteral("SEM ZERO"), 1);
    produto(QStringLiteral("ABC"), QStringLiteral("LETRAS"), 1);
    const struct {
        const char* apagado; // product removed before the case, or empty
        const char* digitado;
        const char* nome; // empty: none
    } casos[] = {
        {"", "045", "SEIS DIGITOS"},
        {"", "45", "SEIS DIGITOS"},
        {"", "0045", "SEIS DIGITOS"},
        {"", " abc ", ""},
        {"", "ABC ", "LETRAS"},
        {"000045", "045", "COM ZERO"},
        {"000045", "45", "SEM ZERO"},
        {"000045", "0045", "SEM ZERO"},
        {"45", "045", "COM ZERO"},
        {"045", "00045", ""},
        {"", "999", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.apagado) + " / " + c.digitado);
        if (*c.apagado)
            executaSql(bancoPrincipal(), QStringLiteral("DELETE FROM PRODUTOS WHERE CODIGO = ?"),
                       {QString::fromLatin1(c.apagado)});
        const auto achado = produtoDoCodigo(LOGON->Logon, QString::fromLatin1(c.digitado));
        EXPECT_EQ(achado ? achado->nome : QString(), QString::fromLatin1(c.nome));
    }
}

// Five products, one each, two to a row: three rows, the last with the fifth
// product twice; the unused positions print only the company line.
TEST_F(EtiquetasTest, PaginaDeEtiquetasDeBarrasLidaPeloLeitor) {
    for (int i = 1; i <= 5; ++i)
        produto(QStringLiteral("00000%1").arg(i), QStringLiteral("PRODUTO %1").arg(i), 10 * i);
    TFormEtiqueta janela;
    janela.Copias->setCurrentIndex(0);
    janela.PorLinha->button(2)->setChecked(true);
    report::Document documento;
    const QString pdf = m_pasta.filePath(QStringLiteral("etiquetas.pdf"));
    guardaPrevia(documento, pdf);
    janela.ConfirmarClick();
    EXPECT_EQ(janela.result(), QDialog::Accepted);

    // One column of labels at a time: positions 1 and 2 carry the barcodes, the
    // fifth product in both.
    const double margem = documento.margins.left();
    const auto coluna = [&](double esquerda) {
        QStringList lidas = barrasDoPdf(pdf, {margem + esquerda - 6, 0, 172, 400});
        lidas.sort();
        return lidas;
    };
    EXPECT_EQ(coluna(8), (QStringList{"CODE-39:000001", "CODE-39:000003", "CODE-39:000005"}));
    EXPECT_EQ(coluna(184), (QStringList{"CODE-39:000002", "CODE-39:000004", "CODE-39:000005"}));
    EXPECT_TRUE(coluna(360).isEmpty());
    EXPECT_TRUE(coluna(536).isEmpty());

    int empresas = 0;
    QStringList nomes;
    for (const auto& [x, texto] : textos(documento)) {
        if (texto == QStringLiteral("SALAO DA ANA"))
            ++empresas;
        else if (texto.startsWith(QStringLiteral("PRODUTO")))
            nomes << texto;
        else
            EXPECT_LT(x, 360) << texto.toStdString(); // nothing else at positions 3 and 4
    }
    EXPECT_EQ(empresas, 12);
    EXPECT_EQ(nomes, (QStringList{"PRODUTO 1", "PRODUTO 2", "PRODUTO 3", "PRODUTO 4", "PRODUTO 5",
                                  "PRODUTO 5"}));
    const auto todos = textos(documento);
    EXPECT_TRUE(std::any_of(todos.begin(), todos.end(), [](const auto& t) {
        return t.second == QStringLiteral("000003 30,00");
    }));
}

TEST_F(EtiquetasTest, LayoutDaFolhaNasEtiquetasDeBarras) {
    produto(QStringLiteral("000001"), QStringLiteral("ESCOVA"), 12);
    const auto renderiza = [] {
        TFormEtiqBar relatorio(fonteDasEtiquetas(linhasEtiquetasBarras(
            {{QStringLiteral("000001"), QStringLiteral("ESCOVA"), 12}}, 1, 4, false)));
        relatorio.defineEmpresa(QStringLiteral("SALAO"));
        return relatorio.QuickRep1.render();
    };

    // No file: the built-in layout.
    report::Document d = renderiza();
    EXPECT_EQ(esquerdas(d, report::Item::Text), (std::set<double>{8, 184, 360, 536}));
    EXPECT_EQ(esquerdas(d, report::Item::Barcode), (std::set<double>{8, 184, 360, 536}));
    EXPECT_NEAR(d.margins.top(), 7 * kPixelsPorMm, 0.5);
    EXPECT_EQ(d.font(d.pages[0].items[0].font).pointSize(), 7);
    EXPECT_NEAR(distanciaDasLinhas(d), 71, 1);

    // "Restaurar Padrão" and "Confirmar" write the sheet's defaults.
    {
        TFormAjuEti1 ajuste;
        ajuste.caixas[0]->setText(QStringLiteral("99"));
        ajuste.RestaurarClick();
        ajuste.ConfirmarClick();
        EXPECT_EQ(ajuste.result(), QDialog::Accepted);
    }
    SettingsFile arquivo(arquivoEtiqueta1());
    ASSERT_TRUE(arquivo.read());
    EXPECT_EQ(arquivo.lines(), (QStringList{"64", "30", "213", "385", "565", "11"}));
    d = renderiza();
    EXPECT_EQ(esquerdas(d, report::Item::Text), (std::set<double>{30, 213, 385, 565}));
    // The barcodes move with the texts of their position.
    EXPECT_EQ(esquerdas(d, report::Item::Barcode), (std::set<double>{30, 213, 385, 565}));
    EXPECT_NEAR(d.margins.top(), 11 * kPixelsPorMm, 0.5);
    EXPECT_EQ(d.font(d.pages[0].items[0].font).pointSize(), 6);
    EXPECT_NEAR(distanciaDasLinhas(d), 64, 1);
}

// The typed page reads etiqueta1.INI and the simple labels etiqueta2.INI, each
// with its own values for a missing file and for a missing or unreadable line.
TEST_F(EtiquetasTest, LayoutDaPaginaDigitadaEDasEtiquetasSimples) {
    const ProdutoEtiqueta escova{QStringLiteral("000001"), QStringLiteral("ESCOVA"), 12};
    const auto paginaDigitada = [&] {
        TFormEtiqBar3 relatorio(
            fonteDasEtiquetas({linhaDaPagina(1, &escova), linhaDaPagina(2, &escova)}),
            QStringLiteral("SALAO"));
        return relatorio.QuickRep1.render();
    };
    const auto simples = [&] {
        TFormEtiqSimpQui relatorio(fonteDasEtiquetas(linhasEtiquetasSimples({escova, escova})));
        return relatorio.QuickRep1.render();
    };
    const struct {
        const char* caso;
        bool digitada;      // else the simple labels
        QByteArray arquivo; // empty: no file
        double altura;
        std::set<double> esquerdas;
        int topoMm;
    } casos[] = {
        {"digitada sem arquivo", true, {}, 71, {8, 184, 360, 536}, 7},
        {"digitada ajustada",
         true,
         "64\r\n30\r\n213\r\n385\r\n565\r\n11\r\n",
         64,
         {30, 213, 385, 565},
         11},
        {"digitada arquivo curto", true, "x\r\n10\r\n", 71, {10, 184, 360, 536}, 7},
        {"simples sem arquivo", false, {}, 80, {1, 150, 300, 450, 600}, 12},
        {"simples ajustada",
         false,
         "57\r\n4\r\n109\r\n213\r\n322\r\n428\r\n534\r\n640\r\n9\r\n",
         57,
         {4, 109, 213, 322, 428},
         9},
        {"simples arquivo curto", false, "x\r\n5\r\n", 80, {5, 150, 300, 450, 600}, 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString arquivo = c.digitada ? arquivoEtiqueta1() : arquivoEtiqueta2();
        QFile::remove(arquivoEtiqueta1());
        QFile::remove(arquivoEtiqueta2());
        if (!c.arquivo.isEmpty())
            escreve(arquivo, c.arquivo);
        const report::Document d = c.digitada ? paginaDigitada() : simples();
        EXPECT_EQ(esquerdas(d, report::Item::Text), c.esquerdas);
        EXPECT_EQ(esquerdas(d, report::Item::Barcode), c.esquerdas);
        EXPECT_NEAR(d.margins.top(), c.topoMm * kPixelsPorMm, 0.5);
        EXPECT_NEAR(distanciaDasLinhas(d), c.altura, 1);
    }
}

TEST_F(EtiquetasTest, JanelaDeLayoutComArquivoCurtoERecusaDeTexto) {
    escreve(arquivoEtiqueta1(), "70\r\n10\r\n190\r\n");
    TFormAjuEti1 ajuste; // an error box here would fail the test
    QStringList caixas;
    for (QLineEdit* c : ajuste.caixas)
        caixas << c->text();
    // Top margin (line 5) and positions 3 and 4 keep their defaults.
    EXPECT_EQ(caixas, (QStringList{"11", "70", "10", "190", "385", "565"}));

    ajuste.caixas[0]->setText(QStringLiteral("12a"));
    esperaMensagem(QStringLiteral(
        "Informe um número inteiro em \"Alinhamento do top da Etiqueta (Vertical)\"."));
    ajuste.ConfirmarClick();
    EXPECT_NE(ajuste.result(), QDialog::Accepted);
    SettingsFile arquivo(arquivoEtiqueta1());
    ASSERT_TRUE(arquivo.read());
    EXPECT_EQ(arquivo.lines(), (QStringList{"70", "10", "190"}));
}

TEST_F(EtiquetasTest, PaginaDigitadaLinhaPorCaixa) {
    produto(QStringLiteral("000025"), QStringLiteral("SHAMPOO"), 12);
    produto(QStringLiteral("ABC"), QStringLiteral("CONDICIONADOR"), 7.5);
    TFormEtiqForm pagina;
    pagina.Linhas[0]->setText(QStringLiteral("25"));
    pagina.Linhas[2]->setText(QStringLiteral("abc"));
    pagina.Linhas[5]->setText(QStringLiteral("NAO EXISTE"));
    report::Document documento;
    guardaPrevia(documento);
    pagina.ImprimirClick();
    EXPECT_EQ(pagina.result(), QDialog::Accepted);

    std::map<double, QStringList> porLinha; // texts by their top
    for (const report::Item& item : documento.pages.at(0).items)
        if (item.kind == report::Item::Text && !item.text.isEmpty())
            porLinha[std::round(item.rect.top())] << item.text;
    QStringList precos;
    int empresas = 0;
    for (const auto& [y, lista] : porLinha)
        for (const QString& t : lista) {
            if (t.startsWith(QStringLiteral("R$:")))
                precos << t;
            if (t == QStringLiteral("SALAO DA ANA BELEZA E EST"))
                ++empresas;
        }
    EXPECT_EQ(precos, (QStringList(4, QStringLiteral("R$:       12,00")) +
                       QStringList(4, QStringLiteral("R$:        7,50"))));
    // Two rows of four labels; the other thirteen rows are blank.
    EXPECT_EQ(empresas, 8);
    int barras = 0;
    for (const report::Item& item : documento.pages.at(0).items)
        barras += item.kind == report::Item::Barcode;
    EXPECT_EQ(barras, 8);
    // Fifteen rows of 71 report pixels: the page is long enough for them all.
    EXPECT_EQ(documento.pageCount(), 1);
}

TEST_F(EtiquetasTest, EtiquetasSimplesCincoPorLinha) {
    produto(QStringLiteral("000025"), QStringLiteral("SHAMPOO HIDRATANTE PROFISSIONAL"), 12);
    produto(QStringLiteral("000026"), QStringLiteral("ESCOVA"), 1234.5);
    TFormEtiqsimples janela;
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("000025"));
    EXPECT_EQ(janela.Edit2->text(), QStringLiteral("000026"));
    const QString pdf = m_pasta.filePath(QStringLiteral("simples.pdf"));
    const report::Document documento = confirmaEtiquetasSimples(janela, pdf);

    QStringList nomes;
    QStringList precos;
    for (const auto& [x, texto] : textos(documento))
        (texto.startsWith(QStringLiteral("R$ ")) ? precos : nomes) << texto;
    EXPECT_EQ(nomes, QStringList(5, QStringLiteral("SHAMPOO HIDRATA")) +
                         QStringList(5, QStringLiteral("ESCOVA")));
    EXPECT_EQ(precos, QStringList(5, QStringLiteral("R$ 12,00")) +
                          QStringList(5, QStringLiteral("R$ 1234,50")));
    QStringList lidas = barrasDoPdf(pdf, {documento.margins.left(), 0, 150, 300});
    lidas.sort();
    EXPECT_EQ(lidas, (QStringList{"CODE-39:000025", "CODE-39:000026"}));
}

// Enter in a control outside the Enter chain (the company line, the paper)
// confirms the labels; it never opens the layout window beside "Confirmar".
TEST_F(EtiquetasTest, EnterForaDasCaixasDeCodigoConfirma) {
    produto(QStringLiteral("000001"), QStringLiteral("ESCOVA"), 12);
    const auto confirmaComEnter = [this](QDialog& janela, QWidget* controle) {
        mostra(janela);
        controle->setFocus();
        report::Document documento;
        guardaPrevia(documento);
        pressionaNaJanela(janela, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(documento.pageCount(), 1);
        EXPECT_EQ(janela.result(), QDialog::Accepted);
    };
    {
        SCOPED_TRACE("etiquetas de barras");
        TFormEtiqueta janela;
        confirmaComEnter(janela, janela.Empresa);
    }
    {
        SCOPED_TRACE("etiquetas simples");
        TFormEtiqsimples janela;
        confirmaComEnter(janela, janela.FolhaA4);
    }
}
