// The client register: the new client's notes, the operator stamp, the
// birthday fields and the photo files.

#include "BancoCadastros.h"
#include "support/EstacoesNoServidor.h"

#include "core/Globais.h"
#include "dialogs/UnitBusca.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/system/DataFolder.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/StandardDialogs.h"
#include "registers/FotoCliente.h"
#include "registers/UnitCliente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <future>

namespace {

// Leading and trailing spaces are part of the text the message box is expected to show.
const QString kFotoIlegivel = QStringLiteral(
    "   A imagem escolhida nao pode ser usada: a foto do cliente nao foi alterada....   ");

// Wraps the register helpers with the client table and its CODIGO column fixed.
class ClienteTest : public BancoCadastros {
protected:
    void cliente(int codigo, const QString& nome) {
        insere(QStringLiteral("CLIENTES"), QStringLiteral("CODIGO"), codigo, nome);
    }
    QVariantMap linhaCliente(int codigo) const {
        return linha(QStringLiteral("CLIENTES"), QStringLiteral("CODIGO"), codigo);
    }

    // A picture file of the given size, outside the photo folder.
    QString figura(const QString& nome, const QSize& tamanho, QColor cor = Qt::darkCyan) const {
        // QImage::save picks the format from the file suffix, so "grande.png" is written as PNG
        // and "boa.jpg" as JPEG.
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(cor);
        const QString caminho = pastaRaiz() + u'/' + nome;
        EXPECT_TRUE(imagem.save(caminho));
        return caminho;
    }

    // The next file chooser picks this file.
    static void escolheArquivo(const QString& caminho) {
        // Queues a handler for the next QFileDialog. The handler selects the file and accepts, as
        // if the operator had chosen it.
        respostas().responde<QFileDialog>([caminho](QFileDialog& dialogo) {
            dialogo.selectFile(caminho);
            static_cast<QDialog&>(dialogo).accept();
        });
    }

    // SHA-1 of the file's bytes, or an empty QByteArray when the file cannot be opened. A
    // non-empty digest therefore also proves the file exists.
    static QByteArray resumo(const QString& caminho) {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(arquivo.readAll(), QCryptographicHash::Sha1);
    }
};

} // namespace

TEST_F(ClienteTest, ClienteNovoComModeloDePreferenciasEOperadorNaConfirmacao) {
    // Client 120 exists, so Novo proposes 121. The "S" answer below creates row 121 with the
    // preferences template as its notes.
    cliente(120, QStringLiteral("ANTIGO"));
    // NomeOperador is global state. The confirmation writes it into OPERADOR and the read-only
    // operator field.
    NomeOperador = QStringLiteral("ANA");
    TFormCliente janela;
    janela.NovoClick();
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("000121"));

    esperaMensagem(QStringLiteral("Cliente Nao Cadastrado"), QStringLiteral("S"), kAtencao);
    janela.EditCodigoExit();
    // The stored notes must match this template character for character, accented letters
    // included.
    EXPECT_EQ(linhaCliente(121).value(QStringLiteral("MEMO")).toString(),
              QStringLiteral("Preferencias do cliente:\n- Corte Cabelo       :\n"
                             "- Depilação          :\n- Pe e Mão           :\n"
                             "- Escova             :\n- Massagem           :\n...\n"));
    EXPECT_EQ(janela.MemoHistorico->toPlainText(), TFormCliente::modeloPreferencias());

    // The name and e-mail are typed in mixed case. The stored name is uppercased and the e-mail
    // lowercased.
    digita(janela.campo(QStringLiteral("NOME")), QStringLiteral("maria"));
    digita(janela.campo(QStringLiteral("EMAIL")), QStringLiteral("Maria@Salao.com"));
    janela.ConfirmaClick();
    const QVariantMap gravado = linhaCliente(121);
    EXPECT_EQ(gravado.value(QStringLiteral("NOME")), QStringLiteral("MARIA"));
    EXPECT_EQ(gravado.value(QStringLiteral("OPERADOR")), QStringLiteral("ANA"));
    EXPECT_EQ(gravado.value(QStringLiteral("EMAIL")), QStringLiteral("maria@salao.com"));
    EXPECT_EQ(janela.campo(QStringLiteral("OPERADOR"))->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(janela.campo(QStringLiteral("OPERADOR"))->isReadOnly());
}

TEST_F(ClienteTest, DiaEMesDeNascimentoComDoisDigitos) {
    cliente(1, QStringLiteral("ANA"));
    const struct {
        const char* coluna;
        const char* digitado;
        const char* fica;
        const char* aviso; // empty: no message
    } casos[] = {
        {"DEPEN3", "5", "05", ""},
        {"DEPEN3", "31", "31", ""},
        {"DEPEN3", "0", "00", ""},
        {"DEPEN3", "40", "00", " ultrapassou a quantidade de dia em um mes.. "},
        {"DEPEN3", "", "", ""},
        {"DEPEN3", "x", "", ""},
        {"DEPEN4", "12", "12", ""},
        {"DEPEN4", "13", "00", " ultrapassou a quantidade de mes em um ano.. "},
    };
    TFormCliente janela;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.digitado);
        QLineEdit* edit = janela.campo(QString::fromLatin1(c.coluna));
        // The edit is emptied before each case so the typed digits do not add to the previous
        // case's value.
        edit->selectAll();
        edit->del();
        digita(edit, QString::fromLatin1(c.digitado));
        // The message is queued only for cases that expect one. An unmatched queued answer would
        // stay pending.
        if (*c.aviso)
            esperaMensagem(QString::fromLatin1(c.aviso), QStringLiteral("S"), kAtencao);
        if (std::string(c.coluna) == "DEPEN3")
            janela.EditDiaExit();
        else
            janela.EditMesExit();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.fica));
        // Each case is confirmed, and the stored column must equal what the edit shows, "00" and
        // empty included.
        janela.ConfirmaClick();
        EXPECT_EQ(linhaCliente(1).value(QString::fromLatin1(c.coluna)).toString(),
                  QString::fromLatin1(c.fica));
    }
}

// After the message on a day too large, the focus stays on the day with
// "00" selected: the corrected day typed next goes there, the month to the
// month.
TEST_F(ClienteTest, DiaRecusadoMantemOFocoNoDia) {
    cliente(1, QStringLiteral("ANA"));
    TFormCliente janela;
    mostra(janela);
    QLineEdit* dia = janela.campo(QStringLiteral("DEPEN3"));
    QLineEdit* mes = janela.campo(QStringLiteral("DEPEN4"));
    // Focus goes to NOME first so placing it on the day is a real change of focus.
    janela.campo(QStringLiteral("NOME"))->setFocus();
    dia->setFocus();
    digita(dia, QStringLiteral("40"));
    esperaMensagem(QStringLiteral(" ultrapassou a quantidade de dia em um mes.. "),
                   QStringLiteral("S"), kAtencao);
    // Enter on "40" shows the message and resets the day to "00". Focus stays on the day with "00"
    // selected, so the 15 typed next replaces it.
    pressionaEnter(dia);
    ASSERT_TRUE(dia->hasFocus());
    EXPECT_EQ(dia->selectedText(), QStringLiteral("00"));

    digita(dia, QStringLiteral("15"));
    pressionaEnter(dia);
    ASSERT_TRUE(mes->hasFocus());
    digita(mes, QStringLiteral("3"));
    pressionaEnter(mes);
    janela.BotaoConfirma->setFocus();
    pressionaEnter(janela.BotaoConfirma);
    EXPECT_EQ(linhaCliente(1).value(QStringLiteral("DEPEN3")).toString(), QStringLiteral("15"));
    // The month typed as 3 is stored padded to "03".
    EXPECT_EQ(linhaCliente(1).value(QStringLiteral("DEPEN4")).toString(), QStringLiteral("03"));
    EXPECT_EQ(respostas().pendentes(), 0);
}

// Tab from the confirmation enters the notes and leaves them again; Shift+Tab
// comes back through them. No tab is typed into the notes.
TEST_F(ClienteTest, TabEntraESaiDoHistorico) {
    cliente(1, QStringLiteral("ANA"));
    TFormCliente janela;
    mostra(janela);
    janela.campo(QStringLiteral("NOME"))->setFocus();
    janela.BotaoConfirma->setFocus();
    // The first Tab from the confirming button lands in the notes. The second Tab leaves them
    // instead of being typed, and the final check shows the notes hold only the typed text.
    pressionaNaJanela(janela, Qt::Key_Tab, QStringLiteral("\t"));
    ASSERT_EQ(janela.focusWidget(), janela.MemoHistorico);
    digita(janela.MemoHistorico, QStringLiteral("VEM AS SEXTAS"));
    pressionaNaJanela(janela, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_NE(janela.focusWidget(), janela.MemoHistorico);
    pressionaNaJanela(janela, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(janela.focusWidget(), janela.MemoHistorico);
    pressionaNaJanela(janela, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(janela.focusWidget(), janela.BotaoConfirma);
    EXPECT_EQ(janela.MemoHistorico->toPlainText(), QStringLiteral("VEM AS SEXTAS"));
}

TEST_F(ClienteTest, FotoCabeNaCaixaSemPerderAsProporcoes) {
    const struct {
        QSize original;
        // From these cases: a picture within 163 by 209 keeps its size, and a larger one is scaled
        // by the tighter ratio and rounded. For 2000x3000, the height ratio 209/3000 gives a width
        // of 139.3, so 139. For 400x1000 the width is 83.6, so 84. For 5000x10, the width ratio
        // gives a height of 0.3, which ends as 1.
        QSize gravada;
    } casos[] = {
        {{1000, 1000}, {163, 163}}, {{2000, 3000}, {139, 209}}, {{326, 400}, {163, 200}},
        {{400, 1000}, {84, 209}},   {{100, 300}, {70, 209}},    {{150, 200}, {150, 200}},
        {{163, 209}, {163, 209}},   {{5000, 10}, {163, 1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(
            QStringLiteral("%1x%2").arg(c.original.width()).arg(c.original.height()).toStdString());
        EXPECT_EQ(tamanhoDaFoto(c.original), c.gravada);
    }
}

TEST_F(ClienteTest, FotoGravadaPeloCodigoEmSeisDigitos) {
    cliente(42, QStringLiteral("ANA"));
    cliente(43, QStringLiteral("BIA"));
    TFormCliente janela;
    EXPECT_TRUE(janela.Foto->pixmap().isNull());
    // The code is typed without leaving the edit. The file name still comes out as the six-digit
    // 000042.
    janela.EditCodigo->setText(QStringLiteral("42"));
    escolheArquivo(figura(QStringLiteral("grande.png"), {1000, 1000}));
    janela.BotaoFotoClick();

    // The 1000x1000 PNG is stored as JPEG, shrunk to 163x163, under imagens in the data folder.
    const QString arquivo = DataFolder::salao() + QStringLiteral("/imagens/000042.jpg");
    QImageReader leitor(arquivo);
    EXPECT_EQ(leitor.format(), QByteArray("jpeg"));
    EXPECT_EQ(leitor.size(), QSize(163, 163));
    EXPECT_FALSE(janela.Foto->pixmap().isNull());

    const struct {
        const char* codigo;
        bool temFoto;
    } vistas[] = {{"000042", true}, {"42", true}, {"43", false}, {"", false}, {"abc", false}};
    for (const auto& v : vistas) {
        SCOPED_TRACE(v.codigo);
        janela.EditCodigo->setText(QString::fromLatin1(v.codigo));
        janela.BotaoMostraFotoClick();
        EXPECT_EQ(!janela.Foto->pixmap().isNull(), v.temFoto);
    }

    // The moves show the photo of the client they land on.
    janela.PrimeiroClick();
    EXPECT_FALSE(janela.Foto->pixmap().isNull());
    janela.ProximoClick();
    EXPECT_TRUE(janela.Foto->pixmap().isNull());
}

// The photo's file dialog is Qt's own, in Portuguese once the program has
// installed Qt's translations (as main() does at start-up). With
// VELUNE_TELA_DIALOGO naming a PNG it also takes the picture of docs/screens
// (under Xvfb: QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24").
TEST_F(ClienteTest, DialogoDaFotoEmPortugues) {
    // The translations object lives until the test ends, so it covers the dialog built inside
    // BotaoFotoClick.
    const StandardTranslations traducoes(QLocale(QLocale::Portuguese, QLocale::Brazil));
    cliente(42, QStringLiteral("ANA"));
    // Three pictures give the dialog some files to list in the root folder.
    for (const char* nome : {"ana_corte.jpg", "bia_escova.jpg", "carla_luzes.jpg"})
        figura(QString::fromLatin1(nome), {120, 160});
    TFormCliente janela;
    janela.EditCodigo->setText(QStringLiteral("42"));

    QStringList textos;
    respostas().responde<QFileDialog>([&](QFileDialog& dialogo) {
        // Only Qt's own dialog is made of QLabel and QAbstractButton children whose texts can be
        // read here.
        EXPECT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog));
        for (const QLabel* rotulo : dialogo.findChildren<QLabel*>())
            textos << rotulo->text();
        for (const QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>())
            textos << botao->text();
        const QString tela = qEnvironmentVariable("VELUNE_TELA_DIALOGO");
        if (!tela.isEmpty()) {
            dialogo.setDirectory(pastaRaiz());
            dialogo.resize(960, 460);
            esperaEventos(1500);
            EXPECT_TRUE(dialogo.grab().save(tela));
        }
        // Rejecting chooses no file, so the photo step ends without writing.
        static_cast<QDialog&>(dialogo).reject();
    });
    janela.BotaoFotoClick();
    // No handler is left, which proves the file dialog was opened.
    EXPECT_EQ(respostas().pendentes(), 0);
    // The expected texts keep the & that marks keyboard shortcuts, as QAbstractButton and QLabel
    // return them.
    for (const char* texto :
         {"Procurar em:", "&Nome do arquivo:", "Arquivos do tipo:", "&Abrir", "Cancelar"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(texto))) << texto;
}

// A picture that cannot be read leaves the client's photo as it was.
TEST_F(ClienteTest, ArquivoIlegivelNaoApagaAFotoAnterior) {
    cliente(42, QStringLiteral("ANA"));
    TFormCliente janela;
    // The window opens on 42, the only client, so this good picture becomes 000042.jpg.
    escolheArquivo(figura(QStringLiteral("boa.jpg"), {120, 160}));
    janela.BotaoFotoClick();
    const QString arquivo = arquivoDaFoto(QStringLiteral("42"));
    const QByteArray antes = resumo(arquivo);
    // A non-empty digest shows the first photo was written. It is the baseline for the checks
    // below.
    ASSERT_FALSE(antes.isEmpty());

    const QString ruim = pastaRaiz() + QStringLiteral("/ruim.jpg");
    {
        QFile f(ruim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Bytes that are no picture, behind a .jpg suffix, so only reading the contents can reject
        // it.
        f.write("isto nao e uma imagem");
    }
    escolheArquivo(ruim);
    esperaMensagem(kFotoIlegivel, QStringLiteral("S"), kAtencao);
    janela.BotaoFotoClick();

    EXPECT_EQ(resumo(arquivo), antes);
    EXPECT_FALSE(janela.Foto->pixmap().isNull());
    // Hidden and system files are listed too. The folder must hold the photo alone.
    EXPECT_EQ(QDir(QFileInfo(arquivo).absolutePath())
                  .entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("000042.jpg")})
        << "nenhum arquivo temporário fica para trás";

    // A chooser closed without a file changes nothing either.
    respostas().fecha(QDialog::Rejected);
    janela.BotaoFotoClick();
    EXPECT_EQ(resumo(arquivo), antes);
}

TEST_F(ClienteTest, ExcluirClienteApagaSuaFoto) {
    cliente(41, QStringLiteral("ANA"));
    cliente(42, QStringLiteral("BIA"));
    TFormCliente janela;
    escolheArquivo(figura(QStringLiteral("ana.png"), {100, 100}));
    janela.BotaoFotoClick();
    // The first picture went to 41, where the window opened. UltimoClick moves to 42 before the
    // second picture.
    janela.UltimoClick();
    escolheArquivo(figura(QStringLiteral("bia.png"), {100, 100}, Qt::red));
    janela.BotaoFotoClick();
    ASSERT_TRUE(QFile::exists(arquivoDaFoto(QStringLiteral("42"))));

    esperaMensagem(QStringLiteral("Deseja Excluir Este Registro ?"), QStringLiteral("S"), kAtencao);
    janela.ExcluirClick();
    // Deleting 42 removes only its photo; 41's stays.
    EXPECT_FALSE(QFile::exists(arquivoDaFoto(QStringLiteral("42"))));
    EXPECT_TRUE(QFile::exists(arquivoDaFoto(QStringLiteral("41"))));

    // The next client takes the code again and starts without a photo.
    janela.NovoClick();
    // After the delete the highest code is 41, so Novo proposes 42 again. The picture starts
    // empty, not showing the deleted client's photo.
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("000042"));
    EXPECT_TRUE(janela.Foto->pixmap().isNull());
}

TEST_F(ClienteTest, LocalizarMostraOClienteEscolhido) {
    cliente(3, QStringLiteral("CARLA"));
    cliente(9, QStringLiteral("BEATRIZ"));
    TFormCliente janela;
    respostas().responde<TFormBusca>([](TFormBusca& busca) {
        // The search dialog is driven directly: its client query is positioned on code 9 and it is
        // accepted.
        busca.QCliente->locate(QStringLiteral("CODIGO"), 9);
        busca.done(QDialog::Accepted);
    });
    janela.LocalizarClick();
    // The chosen code is left in the global without padding, while the window shows it padded.
    EXPECT_EQ(CodigoEscolhido, QStringLiteral("9"));
    EXPECT_EQ(janela.EditCodigo->text(), QStringLiteral("000009"));
    EXPECT_EQ(janela.campo(QStringLiteral("NOME"))->text(), QStringLiteral("BEATRIZ"));
}

// A sale at another workstation writes the client's last-sale date while the
// register saves the client: the save waits for it and, refused when the sale
// commits, runs again over what it committed. Each keeps the column it
// changed; the operator sees nothing of it.
TEST_F(ClienteTest, GravacaoRodaDeNovoDepoisDaVendaQueGravouOMesmoCliente) {
    cliente(12, QStringLiteral("MARIA"));
    // problema() is empty when the server setup succeeded. The ASSERT prints it otherwise.
    EstacoesNoServidor servidor(pastaRaiz(), bancoPrincipal());
    ASSERT_TRUE(servidor.problema().isEmpty()) << servidor.problema().toStdString();
    TFormCliente janela;
    mostra(janela);
    QLineEdit* cidade = janela.campo(QStringLiteral("CIDADE"));
    cidade->setFocus();
    digita(cidade, QStringLiteral("CAMPINAS"));

    std::promise<void> vendaGravou;
    // The sale updates ULTFATURA of client 12 inside an open transaction. It signals the promise,
    // waits until one waiter is blocked on it, and only then commits.
    Estacao venda(servidor.banco(), [&](Connection& c) {
        Transaction transacao(c);
        Query::run(c, QStringLiteral("UPDATE CLIENTES SET ULTFATURA = '2026-03-14' "
                                     "WHERE CODIGO = 12"));
        vendaGravou.set_value();
        if (!servidor.esperaEmEspera(1))
            ADD_FAILURE() << "a gravação do cadastro não esperou pela venda";
        transacao.commit();
    });
    // The test waits for the sale's update so the register's write below meets the row the sale
    // still holds.
    vendaGravou.get_future().wait();
    janela.PrimeiroClick(); // posts what was typed
    // termina waits for the sale to finish. erro() must be empty, so the sale's commit succeeded.
    venda.termina();
    EXPECT_EQ(venda.erro(), QString());
    EXPECT_EQ(respostas().pendentes(), 0);
    const QVariantMap gravado = linhaCliente(12);
    // Both columns survive: the city from the register's rerun save and the date from the sale's
    // commit.
    EXPECT_EQ(gravado.value(QStringLiteral("CIDADE")).toString(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(gravado.value(QStringLiteral("ULTFATURA")).toDate(), QDate(2026, 3, 14));
    // The rerun left the table out of editing, as after a normal save.
    EXPECT_FALSE(janela.tabela().isEditing());
}
