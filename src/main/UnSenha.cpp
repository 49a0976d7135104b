/*
 * Builds the login window and checks what is typed against the users table. The constructor draws
 * the default picture, swaps in the installation's own when it opens, and opens DUROMEK read-only.
 * Confirmar reads the company, scans every user, stores the matching operator's data in globals
 * and accepts. Each failure raises TentativasLogin, which nothing here resets; once it passes the
 * limit, the program ends.
 */
#include "main/UnSenha.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "main/Configuracoes.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/system/ProgramEnd.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/PictureView.h"

#include <QApplication>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kMalva(197, 124, 191);
constexpr int kTentativas = 3; // the fourth failure ends the program

// Reads a field of the current row as text, by its Latin-1 name.
QString texto(const Dataset& tabela, const char* campo) {
    return tabela.fieldByName(QString::fromLatin1(campo)).asString();
}

} // namespace

// Drawn on a transparent 380×150 pixmap, the size Figura is fixed to, so the picture fills it
// without scaling; the rounded corners stay transparent.
QPixmap figuraPadraoDoLogin() {
    QPixmap figura(380, 150);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fundo(0, 0, 380, 150);
    fundo.setColorAt(0, QColor(0xfb, 0xf3, 0xfa));
    fundo.setColorAt(1, QColor(0xec, 0xd4, 0xe9));
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    p.drawRoundedRect(QRectF(0, 0, 380, 150), 8, 8);
    // The 96-pixel icon is centered vertically: (150 − 96) / 2 = 27.
    p.drawPixmap(QRect(28, 27, 96, 96), pictogramPixmap(Pictogram::Scissors, 96));
    QFont titulo(QStringLiteral("DejaVu Serif"));
    titulo.setPixelSize(46);
    titulo.setItalic(true);
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(QColor(128, 57, 123));
    // The title starts at x 140, 16 pixels right of the icon's edge at 28 + 96 = 124.
    p.drawText(QRectF(140, 24, 230, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Velune"));
    QFont subtitulo(QStringLiteral("Liberation Sans"));
    subtitulo.setPixelSize(17);
    subtitulo.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(subtitulo);
    p.setPen(QColor(0x6a, 0x4a, 0x66));
    p.drawText(QRectF(142, 84, 230, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Salão de Beleza"));
    // The painter is ended before the pixmap is returned, so all drawing is finished.
    p.end();
    return figura;
}

TFormProtecao::TFormProtecao(QWidget* parent) : JanelaDeAcesso(parent) {
    montaTela();

    // The installation's own picture, when templogo.ini names one that opens.
    if (const QImage imagem = leImagem(caminhoImagemCentral()); !imagem.isNull())
        Figura->setPixmap(QPixmap::fromImage(imagem));

    // The users table stays open for the window's whole life, so each Confirmar scans it without
    // reopening.
    m_usuarios = std::make_unique<Table>(LOGON->Logon, QStringLiteral("DUROMEK"));
    m_usuarios->setReadOnly(true);
    try {
        m_usuarios->open();
    } catch (const DatabaseError& erro) {
        // Nobody can log in; the window stays so that the operator can leave.
        showErrorBox(erro.text());
    }
}

TFormProtecao::~TFormProtecao() = default;

// Figura is made before montaFormulario, because the appearance carries it into the form.
void TFormProtecao::montaTela() {
    Figura = new PictureView;
    Figura->setFixedSize(380, 150);
    Figura->setPixmap(figuraPadraoDoLogin());
    Aparencia aparencia;
    aparencia.titulo = QStringLiteral("Velune Salão de Beleza 25");
    aparencia.corTitulo = kMalva;
    aparencia.tituloNegrito = true;
    aparencia.figura = Figura;
    aparencia.instrucao = QStringLiteral("Informe um usúario com permissão para acessar o sistema");
    aparencia.botaoEsquerdo = QStringLiteral("Sair");
    aparencia.botaoDireito = QStringLiteral("Confirmar");
    montaFormulario(aparencia);
    BotaoSair = botaoEsquerdo();
    BotaoConfirmar = botaoDireito();
    connect(BotaoSair, &QPushButton::clicked, this, &TFormProtecao::BotaoSairClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormProtecao::BotaoConfirmarClick);
}

// encerraPrograma runs first, then reject closes the dialog.
void TFormProtecao::BotaoSairClick() {
    encerraPrograma();
    reject();
}

// Database errors from the company or users table show a box and leave the window open, and they
// are not counted as a failed login.
void TFormProtecao::BotaoConfirmarClick() {
    try {
        confirma();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

void TFormProtecao::leEmpresa() {
    Table empresa(LOGON->Logon, QStringLiteral("EMPRESA"));
    empresa.setReadOnly(true);
    empresa.open();
    guardaDadosDaEmpresa(empresa);
    empresa.close();
}

// The company is read first, so an error there is thrown before any user is checked.
void TFormProtecao::confirma() {
    leEmpresa();
    // The flag is reset on every try, so an earlier run cannot leave "S" behind.
    LoginConfirmado = QStringLiteral("N");

    // Reopens the table if the constructor's open failed; a second failure throws to
    // BotaoConfirmarClick.
    if (!m_usuarios->isOpen())
        m_usuarios->open();
    // Every row is looked at: when several match, the last one is the operator.
    for (m_usuarios->first(); !m_usuarios->eof(); m_usuarios->next()) {
        if (!confereUsuario(texto(*m_usuarios, "NOME"), texto(*m_usuarios, "SENHA"),
                            EditUsuario->text(), EditSenha->text()))
            continue;
        LoginConfirmado = QStringLiteral("S");
        NomeLogin = texto(*m_usuarios, "NOME");
        TipoLogin = texto(*m_usuarios, "MASTER");
        ChaveOperador = int(m_usuarios->fieldByName(QStringLiteral("CHAVE")).asInteger());
        // The authorized key starts out as the operator's own key.
        ChaveAutorizada = ChaveOperador;
    }
    if (LoginConfirmado == QLatin1String("S")) {
        accept();
        return;
    }

    // With a limit of 3, failures one to three only warn; the fourth makes TentativasLogin 4 > 3
    // and ends the program.
    ++TentativasLogin;
    Mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("Usuário ou Senha -> Está Incorreta"),
             QStringLiteral("1"));
    // Focus goes back to the user field after the warning, ready for the next try.
    voltaAoUsuario();
    if (TentativasLogin > kTentativas) {
        QApplication::beep();
        Mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("Número de tentativas esgotadas."),
                 QStringLiteral("1"));
        encerraPrograma();
        reject();
    }
}
