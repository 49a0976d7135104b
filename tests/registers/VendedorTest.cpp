// The professionals' register: its fields walked with Enter, the message of a
// stored row, and the picture kept in the pictures database.

#include "BancoCadastros.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitInsHistor.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/PictureView.h"
#include "registers/UnitCaptura.h"
#include "registers/UnitVendedor.h"
#include "support/Mensagens.h"
#include "support/Teclado.h"
#include "support/VariavelServidor.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString kAtualizado = QStringLiteral("   Arquivo Atualizado...     ");

class VendedorTest : public BancoCadastros {
protected:
    QString fotos() const { return arquivo(QStringLiteral("DUROFOTOS22.FDB")); }

    // A picture file of one colour.
    QString imagem(const QString& nome, const QSize& tamanho, const QColor& cor) const {
        QImage figura(tamanho, QImage::Format_RGB32);
        figura.fill(cor);
        const QString caminho = pastaRaiz() + QLatin1Char('/') + nome;
        EXPECT_TRUE(figura.save(caminho));
        return caminho;
    }

    // The rows of FOTOS for a key, each as the picture it holds.
    QList<QImage> fotosDaChave(const QString& chave) const {
        QList<QImage> imagens;
        for (const QVariantMap& linha :
             linhasSql(fotos(), QStringLiteral("SELECT FOTO FROM FOTOS WHERE CODIGO = ?"), {chave}))
            imagens << QImage::fromData(linha.value(QStringLiteral("FOTO")).toByteArray());
        return imagens;
    }

    // The colour in the middle of a picture, as one of the test files' colours
    // (a JPEG gives them back only nearly).
    static QString centro(const QImage& foto) {
        const QColor cor = foto.pixelColor(foto.rect().center());
        if (cor.red() > 200 && cor.green() < 60 && cor.blue() < 60)
            return QStringLiteral("vermelho");
        if (cor.blue() > 200 && cor.red() < 60 && cor.green() < 60)
            return QStringLiteral("azul");
        return cor.name();
    }

    // "Colocar/Alterar Foto", and in the capture window what `acao` does.
    static void capturaFoto(TFormVendedor& janela, std::function<void(TFormCaptura&)> acao) {
        respostas().responde<TFormCaptura>(std::move(acao));
        janela.BotaoFoto->click();
    }
    static void escolheArquivo(TFormCaptura& captura, const QString& caminho) {
        respostas().responde<QFileDialog>([caminho](QFileDialog& d) {
            d.selectFile(caminho);
            static_cast<QDialog&>(d).accept();
        });
        captura.BotaoLocaliza->click();
    }
};

// The register walked with Enter as the operator does: the code, the
// question, the fields, a typed "." in the salary, the materials and their
// total, whose Enter stores the row.
TEST_F(VendedorTest, ProfissionalNovoPeloTeclado) {
    for (int n = 1; n <= 7; ++n)
        insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), n,
               QStringLiteral("P%1").arg(n));
    TFormVendedor janela;
    mostra(janela);
    janela.NovoClick();
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("000008"));

    esperaMensagem(QStringLiteral("Não cadastrado - Deseja cadastrar ?"), QStringLiteral("S"),
                   kAtencao);
    pressionaEnter(janela.EditCodigo);
    QLineEdit* nome = janela.campo(QStringLiteral("NOME"));
    ASSERT_TRUE(nome->hasFocus());
    digita(nome, QStringLiteral("bia"));
    for (const char* coluna :
         {"NOME", "ENDERECO", "CIDADE", "ESTADO", "CEP", "CNPJ", "ESTADUAL", "FONE"})
        pressionaEnter(janela.campo(QString::fromLatin1(coluna)));
    QLineEdit* admissao = janela.campo(QStringLiteral("ADMISSAO"));
    ASSERT_TRUE(admissao->hasFocus());
    digita(admissao, QStringLiteral("15/03/24"));
    pressionaEnter(admissao);
    QLineEdit* salario = janela.campo(QStringLiteral("SALARIO"));
    ASSERT_TRUE(salario->hasFocus());
    digita(salario, QStringLiteral("3.5"));
    EXPECT_EQ(salario->text(), QStringLiteral("3,5"));
    pressionaEnter(salario);
    ASSERT_TRUE(janela.MemoMateriais->hasFocus());
    janela.MemoMateriais->setPlainText(QStringLiteral("TESOURA, SECADOR"));
    pressionaEnter(janela.MemoMateriais);
    ASSERT_TRUE(janela.EditAluguel->hasFocus());
    digita(janela.EditAluguel, QStringLiteral("120.5"));

    esperaMensagem(kAtualizado, QStringLiteral("S"), kAtencao);
    pressionaEnter(janela.EditAluguel);

    const QVariantMap bia = linha(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 8);
    EXPECT_EQ(bia.value("NOME"), QStringLiteral("BIA"));
    EXPECT_EQ(bia.value("ADMISSAO").toDate(), QDate(2024, 3, 15));
    EXPECT_DOUBLE_EQ(bia.value("SALARIO").toDouble(), 3.5);
    EXPECT_EQ(bia.value("MATERIAIS").toString(), QStringLiteral("TESOURA, SECADOR"));
    EXPECT_DOUBLE_EQ(bia.value("ALUGUEL").toDouble(), 120.5);
    EXPECT_TRUE(janela.EditCodigo->hasFocus());
}

// A store the database refuses is shown, and the file is not said to be updated.
TEST_F(VendedorTest, GravacaoRecusadaNaoDizArquivoAtualizado) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 1, QStringLiteral("ANA"));
    executaSql(bancoPrincipal(),
               QStringLiteral("CREATE TRIGGER RECUSA_VENDEDOR FOR VENDEDOR BEFORE "
                              "UPDATE AS DECLARE X INTEGER; BEGIN X = 1 / 0; END"));
    TFormVendedor janela;
    mostra(janela);
    QLineEdit* nome = janela.campo(QStringLiteral("NOME"));
    nome->setFocus();
    digita(nome, QStringLiteral("X"));
    respostas().responde<ErrorBox>([](ErrorBox& erro) { erro.accept(); });
    janela.BotaoConfirma->click();
    EXPECT_EQ(linha(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 1).value("NOME"),
              QStringLiteral("ANA"));
}

// The admission date is typed over the date mask, digits only; a date that
// does not exist is refused naming the field as the window calls it and the
// format it takes, and a blanked mask clears the date.
TEST_F(VendedorTest, DataDeAdmissaoDigitadaNaMascara) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 1, QStringLiteral("ANA"));
    const auto admissao = [this] {
        return linha(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 1).value("ADMISSAO");
    };
    TFormVendedor janela;
    mostra(janela);
    QLineEdit* data = janela.campo(QStringLiteral("ADMISSAO"));
    // Confirming leaves the focus in the code, whose exit then moves on to the
    // first field: the date is reached from there.
    const auto vaiParaAData = [&] {
        janela.campo(QStringLiteral("NOME"))->setFocus();
        data->setFocus();
    };
    const auto digitaEConfirma = [&](const QString& digitos) {
        vaiParaAData();
        digita(data, digitos);
        pressionaEnter(data);
        janela.BotaoConfirma->setFocus();
        pressionaEnter(janela.BotaoConfirma);
    };

    esperaMensagem(kAtualizado, QStringLiteral("S"), kAtencao);
    digitaEConfirma(QStringLiteral("010224"));
    EXPECT_EQ(data->displayText(), QStringLiteral("01/02/24"));
    EXPECT_EQ(admissao().toDate(), QDate(2024, 2, 1));

    // A year typed in four digits is that year, never cut to 2020.
    esperaMensagem(kAtualizado, QStringLiteral("S"), kAtencao);
    digitaEConfirma(QStringLiteral("01032024"));
    EXPECT_EQ(admissao().toDate(), QDate(2024, 3, 1));

    // A date that does not exist: refused on leaving it, the focus back on
    // it with the text selected, so that the next digits replace it.
    QString recusa;
    guardaErro(recusa);
    vaiParaAData();
    digita(data, QStringLiteral("31022024"));
    pressionaEnter(data);
    QApplication::processEvents();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_EQ(recusa, QStringLiteral("'31/02/2024' não é uma data válida para o campo "
                                     "\"Data da admissão\": digite dia, mês e ano "
                                     "como dd/mm/aa"));
    EXPECT_EQ(janela.focusWidget(), data);
    EXPECT_EQ(data->selectedText(), QStringLiteral("31/02/2024"));
    digita(data, QStringLiteral("01042024"));
    pressionaEnter(data);
    QApplication::processEvents();
    EXPECT_EQ(janela.focusWidget(), janela.campo(QStringLiteral("SALARIO")));
    esperaMensagem(kAtualizado, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirma->setFocus();
    pressionaEnter(janela.BotaoConfirma);
    EXPECT_EQ(admissao().toDate(), QDate(2024, 4, 1));

    esperaMensagem(kAtualizado, QStringLiteral("S"), kAtencao);
    vaiParaAData();
    data->selectAll();
    pressiona(data, Qt::Key_Backspace);
    pressionaEnter(data);
    janela.BotaoConfirma->setFocus();
    pressionaEnter(janela.BotaoConfirma);
    EXPECT_TRUE(admissao().isNull());

    // Esc leaves the window without checking the date typed.
    vaiParaAData();
    digita(data, QStringLiteral("31022024"));
    pressionaEsc(data);
    QApplication::processEvents();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(respostas().pendentes(), 0);
}

TEST_F(VendedorTest, AoFecharDeixaOCodigoDoProfissionalAtual) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 4, QStringLiteral("ANA"));
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 9, QStringLiteral("BIA"));
    CodigoEscolhido.clear();
    TFormVendedor janela;
    janela.ProximoClick();
    janela.BotaoRetornar->click();
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("9"));
    EXPECT_FALSE(Tabela->TabVendedor.isOpen());
}

// The picture is replaced only when "Confirmar" stores the new one: a file
// chosen and then left, or a dialog cancelled, keeps the stored picture; each
// key keeps a single row.
TEST_F(VendedorTest, FotoGravadaSubstituidaEMantidaAoDesistir) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 3, QStringLiteral("ANA"));
    const QString vermelha = imagem(QStringLiteral("vermelha.jpg"), {400, 300}, Qt::red);
    const QString azul = imagem(QStringLiteral("azul.bmp"), {60, 120}, Qt::blue);
    const QString chave = QStringLiteral("1000003");

    TFormVendedor janela;
    mostra(janela);
    EXPECT_FALSE(janela.Foto->isVisible()) << "sem foto gravada";

    capturaFoto(janela, [&](TFormCaptura& c) {
        EXPECT_EQ(c.EditChave->text(), chave);
        escolheArquivo(c, vermelha);
        c.BotaoConfirmar->click();
    });
    ASSERT_EQ(fotosDaChave(chave).size(), 1);
    const QImage gravada = fotosDaChave(chave).constFirst();
    EXPECT_EQ(gravada.size(), QSize(183, 165));
    EXPECT_EQ(centro(gravada), QStringLiteral("vermelho"));
    EXPECT_TRUE(janela.Foto->isVisible());

    // Chosen, then "Fechar".
    capturaFoto(janela, [&](TFormCaptura& c) {
        escolheArquivo(c, azul);
        c.BotaoFechar->click();
    });
    // The dialog cancelled, then "Confirmar".
    capturaFoto(janela, [&](TFormCaptura& c) {
        respostas().fecha(QDialog::Rejected);
        c.BotaoLocaliza->click();
        c.BotaoConfirmar->click();
    });
    ASSERT_EQ(fotosDaChave(chave).size(), 1);
    EXPECT_EQ(centro(fotosDaChave(chave).constFirst()), QStringLiteral("vermelho"));
    EXPECT_TRUE(janela.Foto->isVisible());

    // Replaced, also over the duplicate rows older installations could leave.
    executaSql(fotos(), QStringLiteral("INSERT INTO FOTOS (ID, CODIGO) VALUES (900, ?)"), {chave});
    capturaFoto(janela, [&](TFormCaptura& c) {
        escolheArquivo(c, azul);
        c.BotaoConfirmar->click();
    });
    ASSERT_EQ(fotosDaChave(chave).size(), 1);
    const QImage nova = fotosDaChave(chave).constFirst();
    EXPECT_EQ(centro(nova), QStringLiteral("azul"));
    // Narrow pictures keep their proportions: white at the sides.
    EXPECT_EQ(nova.pixelColor(2, 82), QColor(Qt::white));
}

// A capture the database refuses leaves the old picture where it was.
TEST_F(VendedorTest, FalhaAoGravarAFotoMantemAAnterior) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 3, QStringLiteral("ANA"));
    const QString chave = QStringLiteral("1000003");
    executaSql(fotos(), QStringLiteral("INSERT INTO FOTOS (ID, CODIGO, FOTO) VALUES (1, ?, ?)"),
               {chave, QByteArray("antiga")});
    executaSql(fotos(), QStringLiteral("CREATE TRIGGER RECUSA_FOTO FOR FOTOS BEFORE INSERT "
                                       "AS DECLARE X INTEGER; BEGIN X = 1 / 0; END"));
    const QString verde = imagem(QStringLiteral("verde.jpg"), {80, 80}, Qt::green);

    TFormVendedor janela;
    capturaFoto(janela, [&](TFormCaptura& c) {
        escolheArquivo(c, verde);
        QString aviso;
        guardaMensagem(aviso);
        c.BotaoConfirmar->click();
        EXPECT_TRUE(aviso.contains(QStringLiteral("a anterior foi mantida")))
            << aviso.toStdString();
        c.BotaoFechar->click();
    });
    const auto linhas =
        linhasSql(fotos(), QStringLiteral("SELECT FOTO FROM FOTOS WHERE CODIGO = ?"), {chave});
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].value("FOTO").toByteArray(), QByteArray("antiga"));
}

// The picture goes with its professional.
TEST_F(VendedorTest, ExcluirProfissionalApagaSuaFoto) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 3, QStringLiteral("ANA"));
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 5, QStringLiteral("BIA"));
    executaSql(fotos(), QStringLiteral("INSERT INTO FOTOS (ID, CODIGO) VALUES (1, '1000003')"));
    executaSql(fotos(), QStringLiteral("INSERT INTO FOTOS (ID, CODIGO) VALUES (2, '1000005')"));
    TFormVendedor janela;
    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"), kAtencao);
    janela.ExcluirClick();
    EXPECT_TRUE(fotosDaChave(QStringLiteral("1000003")).isEmpty());
    EXPECT_EQ(fotosDaChave(QStringLiteral("1000005")).size(), 1);
}

// A start-up that found no cheques file stops connecting there: the pictures and
// the history stay closed. Each connects when a window first uses it; the
// cheques keep failing, with the reason, while their file is missing.
TEST_F(VendedorTest, BancosQueNaoAbriramNaPartidaConectamNoPrimeiroUso) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 3, QStringLiteral("ANA"));
    QImage figura(40, 30, QImage::Format_RGB32);
    figura.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(figura.save(&buffer, "JPG"));
    executaSql(fotos(), QStringLiteral("INSERT INTO FOTOS (ID, CODIGO, FOTO) VALUES (1, ?, ?)"),
               {QStringLiteral("1000003"), jpeg});

    VariavelServidor semServidor(std::nullopt);
    const QString cheques = arquivo(QStringLiteral("DUROCHEQUES22.FDB"));
    ASSERT_TRUE(QFile::rename(cheques, cheques + QStringLiteral(".fora")));
    LOGON->DataModuleCreate();
    ASSERT_TRUE(LOGON->Logon.isConnected());
    ASSERT_FALSE(LOGON->Fotos.isConnected());
    ASSERT_FALSE(LOGON->Histor.isConnected());

    {
        TFormVendedor janela;
        mostra(janela);
        EXPECT_TRUE(janela.Foto->isVisible()) << "a foto do banco de fotos";
        janela.hide();
    }
    EXPECT_TRUE(LOGON->Fotos.isConnected());

    TFormInsHisto retorno;
    retorno.preenche(QStringLiteral("14/03/26"), QStringLiteral("CORTE"), QStringLiteral("ANA"),
                     QStringLiteral("42"), QStringLiteral("MARIA"));
    retorno.EditRetorno->setText(QStringLiteral("14/04/26"));
    retorno.BotaoConfirmarClick();
    EXPECT_EQ(retorno.result(), QDialog::Accepted);
    EXPECT_EQ(linhasSql(arquivo(QStringLiteral("DUROHISTOR22.FDB")),
                        QStringLiteral("SELECT CLIENTE FROM HISTORICO"))
                  .size(),
              1);

    Query q(LOGON->LogCheque);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM CHEQUES"));
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_FALSE(LOGON->LogCheque.lastError().isEmpty());
    // The file is back: the next use connects.
    ASSERT_TRUE(QFile::rename(cheques + QStringLiteral(".fora"), cheques));
    EXPECT_NO_THROW(q.open());
    EXPECT_TRUE(LOGON->LogCheque.isConnected());
}

// Salary and materials are floating-point columns: a number no salon means
// (above 1.000.000.000, or one no double holds) and a text that is no number
// are refused naming the field as the window shows it, before anything is
// stored and without "Arquivo Atualizado"; an amount stays stored as typed.
TEST_F(VendedorTest, ValorQueOCampoNaoComportaRecusadoPeloNome) {
    insere(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 1, QStringLiteral("ANA"));
    const auto gravado = [this](const char* coluna) {
        return linha(QStringLiteral("VENDEDOR"), QStringLiteral("CODIGO"), 1)
            .value(QString::fromLatin1(coluna));
    };
    TFormVendedor janela;
    mostra(janela);
    const QString cinquenta(50, u'9');
    struct Caso {
        const char* coluna;
        QString digitado;
        QString recusa;
    };
    const QList<Caso> casos = {
        {"SALARIO", QStringLiteral("100000000000000000"),
         QStringLiteral("O valor de \"Salario\" é grande demais: o campo aceita até "
                        "1.000.000.000.")},
        {"SALARIO", cinquenta,
         QStringLiteral("O valor de \"Salario\" é grande demais: o campo aceita até "
                        "1.000.000.000.")},
        {"SALARIO", QStringLiteral("inf"),
         QStringLiteral("O valor de \"Salario\" não é um número: inf")},
        {"ALUGUEL", QStringLiteral("1000000000,01"),
         QStringLiteral("O valor de \"Total Materiais\" é grande demais: o campo aceita até "
                        "1.000.000.000.")},
        {"ALUGUEL", QStringLiteral("nan"),
         QStringLiteral("O valor de \"Total Materiais\" não é um número: NAN")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        QLineEdit* edit = QString::fromLatin1(c.coluna) == u"ALUGUEL"
                              ? janela.EditAluguel
                              : janela.campo(QString::fromLatin1(c.coluna));
        edit->setFocus();
        edit->selectAll();
        digita(edit, c.digitado);
        QString recusa;
        respostas().responde<ErrorBox>([&recusa](ErrorBox& erro) {
            recusa = erro.text();
            erro.accept();
        });
        janela.BotaoConfirma->click();
        EXPECT_EQ(respostas().pendentes(), 0);
        EXPECT_EQ(recusa, c.recusa);
        EXPECT_TRUE(gravado(c.coluna).isNull());
        Tabela->TabVendedor.cancel();
    }

    // What the columns hold is stored as before.
    QLineEdit* salario = janela.campo(QStringLiteral("SALARIO"));
    salario->setFocus();
    digita(salario, QStringLiteral("1500,25"));
    janela.EditAluguel->setFocus();
    digita(janela.EditAluguel, QStringLiteral("1000000000"));
    esperaMensagem(kAtualizado, QStringLiteral("S"), kAtencao);
    janela.BotaoConfirma->click();
    EXPECT_EQ(respostas().pendentes(), 0);
    EXPECT_DOUBLE_EQ(gravado("SALARIO").toDouble(), 1500.25);
    EXPECT_DOUBLE_EQ(gravado("ALUGUEL").toDouble(), 1e9);
}

} // namespace
