/*
 * Builds the professionals window on the shared Cadastro builder, then adds its own parts: the
 * materials memo and their total under the fields, and a picture beside them. The memo and total
 * are bound to the same vendor table as the fields, so they are stored with the row. The picture
 * lives apart in TabFoto, keyed by chaveDaFoto of the professional's code. It is reloaded from the
 * code edit whenever a row is shown and after each capture in TFormCaptura. It is deleted with its
 * professional once no row keeps that code. TabFoto is closed when the window ends or closes and
 * when a capture starts, and mostraFoto reopens it on demand.
 */
#include "registers/UnitVendedor.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBuscaVerd.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/PictureView.h"
#include "registers/UnitCaptura.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kAtualizado = QStringLiteral("   Arquivo Atualizado...     ");
const QString kSemProfissional =
    QStringLiteral("   Cadastre o profissional antes de colocar a foto....   ");

} // namespace

// The widgets and the replaced confirm wiring are in place before abreCadastro opens the register.
TFormVendedor::TFormVendedor(QWidget* parent) : Cadastro(parent) {
    montaTela();
    abreCadastro();
}

// Leaves the shared picture table closed, as done also does.
TFormVendedor::~TFormVendedor() {
    Tabela->TabFoto.close();
}

void TFormVendedor::montaTela() {
    DefinicaoCadastro d;
    d.titulo = QStringLiteral(".: Cadastro de atendentes/profissionais :.");
    d.faixa = QStringLiteral("Cadastro de Atendentes");
    d.tabela = &Tabela->TabVendedor;
    d.naoCadastrado = QStringLiteral("Não cadastrado - Deseja cadastrar ?");
    d.codigoInvalido = CodigoInvalido::FechaJanela;
    d.alterar = true;
    d.localizar = true;
    d.legendaConfirma = QStringLiteral("Confirmar\nCadastro\nAlteração");
    d.campos = {
        ligado(QStringLiteral("Profissional"), QStringLiteral("NOME")),
        ligado(QStringLiteral("Endereço"), QStringLiteral("ENDERECO")),
        ligado(QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 22),
        ligado(QStringLiteral("Estado"), QStringLiteral("ESTADO"), 4, NaMesmaLinha),
        ligado(QStringLiteral("CEP"), QStringLiteral("CEP"), 10, NaMesmaLinha),
        ligado(QStringLiteral("CPF"), QStringLiteral("CNPJ"), 20),
        ligado(QStringLiteral("RG"), QStringLiteral("ESTADUAL"), 20, NaMesmaLinha),
        ligado(QStringLiteral("Telefone"), QStringLiteral("FONE"), 16),
        ligadoData(QStringLiteral("Data da admissão"), QStringLiteral("ADMISSAO"), 10,
                   NaMesmaLinha),
        ligado(QStringLiteral("Salario"), QStringLiteral("SALARIO"), 12, NaMesmaLinha,
               LetterCase::Normal),
    };
    montaCadastro(d);
    // These changes follow montaCadastro, which creates the buttons they touch.
    BotaoLocalizar->setText(QStringLiteral("Pesquisa"));
    // The height leaves room for the three-line legend set in the definition.
    BotaoConfirma->setMinimumHeight(62);

    // The materials and their total, under the fields.
    Table& vendedor = *d.tabela;
    auto* rotuloMemo = new QLabel(
        QStringLiteral("Listar os materias alugados/sobre a responsabilidade do atendente"), this);
    rotuloMemo->setStyleSheet(QStringLiteral("color: #80397b; font-weight: bold;"));
    MemoMateriais = new DbMemo(this);
    MemoMateriais->setObjectName(QStringLiteral("MemoMateriais"));
    MemoMateriais->bind(vendedor, QStringLiteral("MATERIAIS"));
    MemoMateriais->setMinimumHeight(90);
    MemoMateriais->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: #fffdf3; border: 1px solid #c9bfcb; border-radius: 3px; }"));
    areaInferior()->addWidget(rotuloMemo);
    areaInferior()->addWidget(MemoMateriais, 1);

    auto* linhaTotal = new QHBoxLayout;
    linhaTotal->setSpacing(10);
    auto* rotuloTotal = new QLabel(QStringLiteral("Total Materiais"), this);
    rotuloTotal->setStyleSheet(QStringLiteral("font-weight: bold;"));
    EditAluguel = new DbEdit(vendedor, QStringLiteral("ALUGUEL"), this);
    EditAluguel->setObjectName(QStringLiteral("EditALUGUEL"));
    EditAluguel->setLetterCase(LetterCase::Upper);
    EditAluguel->setAlignment(Qt::AlignRight);
    EditAluguel->setFixedWidth(110);
    rotuloTotal->setBuddy(EditAluguel);
    auto* nota = new QLabel(QStringLiteral("Informar o valor a descontar do atendente no "
                                           "fechamento do periodo\n"
                                           "referente aos materiais  e ou espaço alugados  a ele."),
                            this);
    nota->setStyleSheet(QStringLiteral("color: #5b4a5e; font-size: 11px;"));
    linhaTotal->addWidget(rotuloTotal);
    linhaTotal->addWidget(EditAluguel);
    linhaTotal->addWidget(nota, 1);
    areaInferior()->addLayout(linhaTotal);

    // The picture, beside the fields.
    auto* quadro = new QGroupBox(this);
    auto* coluna = new QVBoxLayout(quadro);
    coluna->setContentsMargins(10, 10, 10, 10);
    coluna->setSpacing(8);
    auto* moldura = new QFrame(quadro);
    moldura->setStyleSheet(
        QStringLiteral("QFrame { background: #efe9f0; border: 1px solid #c9bfcb; }"));
    // The frame is 2 pixels wider and taller than the picture, so its 1-pixel margins on each side
    // hold the picture exactly.
    moldura->setFixedSize(kTamanhoFoto + QSize(2, 2));
    auto* dentro = new QVBoxLayout(moldura);
    dentro->setContentsMargins(1, 1, 1, 1);
    Foto = new PictureView(moldura);
    Foto->setFixedSize(kTamanhoFoto);
    // Hidden until mostraFoto finds a stored picture for the code.
    Foto->setVisible(false);
    dentro->addWidget(Foto);
    coluna->addWidget(moldura, 0, Qt::AlignHCenter);
    BotaoFoto = new QPushButton(QStringLiteral("Colocar/Alterar Foto"), quadro);
    BotaoFoto->setIcon(pictogram(Pictogram::Picture));
    // Keeps the photo button from becoming the dialog's default button, so Enter in a field does
    // not open a capture.
    BotaoFoto->setAutoDefault(false);
    coluna->addWidget(BotaoFoto);
    areaLateral()->addWidget(quadro);
    areaLateral()->addStretch();

    // Enter walks on through the materials to their total, which confirms.
    enter().link(campo(QStringLiteral("SALARIO")), MemoMateriais);
    enter().link(MemoMateriais, EditAluguel);
    enter().linkClick(EditAluguel, BotaoConfirma);

    // Without this the base confirm would run twice on each click: once from its own connection
    // and once inside ConfirmarClick.
    disconnect(BotaoConfirma, &QPushButton::clicked, this, &Cadastro::ConfirmaClick);
    connect(BotaoConfirma, &QPushButton::clicked, this, &TFormVendedor::ConfirmarClick);
    connect(BotaoFoto, &QPushButton::clicked, this, &TFormVendedor::BotaoFotoClick);

    resize(860, 640);
}

void TFormVendedor::ConfirmarClick() {
    ConfirmaClick();
    // A store the database refused was shown and left the row in edit: the
    // operator is not told the file was updated.
    const Table& t = tabela();
    // A closed or empty table, or a row still in edit after the base confirm, means nothing was
    // stored.
    if (!t.isOpen() || t.isEmpty() || t.isEditing())
        return;
    Mensagem(kAtencao, kAtualizado, QStringLiteral("1"));
    // Back to the code for the next professional.
    EditCodigo->setFocus();
}

// ---------------------------------------------------------------- the picture

void TFormVendedor::mostraFoto() {
    // A code edit that holds no code leaves the picture as it was.
    const std::optional<qint64> codigo = values::parseInteger(EditCodigo->text());
    // For example, an empty edit or letters give no code.
    if (!codigo)
        return;
    Table& fotos = Tabela->TabFoto;
    QImage imagem;
    bool tem = false;
    try {
        // Opened lazily, since several paths leave the table closed.
        if (!fotos.isOpen())
            fotos.open();
        // When no picture row has this key, imagem stays null, which clears the view and hides it
        // below.
        tem = fotos.locate(QStringLiteral("CODIGO"), chaveDaFoto(*codigo));
        if (tem)
            imagem = QImage::fromData(fotos.fieldByName(QStringLiteral("FOTO")).asBlob());
    } catch (const DatabaseError& erro) {
        // On a database error the view keeps whatever it showed before.
        showErrorBox(erro.text());
        return;
    }
    Foto->setPixmap(QPixmap::fromImage(imagem));
    Foto->setVisible(tem);
}

void TFormVendedor::registroMostrado() {
    mostraFoto();
}

void TFormVendedor::BotaoFotoClick() {
    Table& t = tabela();
    // A row in insert has not been stored yet, so its code cannot key a picture.
    if (!t.isOpen() || t.isEmpty() || t.state() == DatasetState::Insert) {
        Mensagem(kAtencao, kSemProfissional, QStringLiteral("1"));
        return;
    }
    // The picture is the current professional's, whose code the edit shows.
    const qint64 codigo = t.fieldByName(QStringLiteral("CODIGO")).asInteger();
    // The edit must show this code, because mostraFoto reads its key from the edit after the
    // capture.
    EditCodigo->setText(codigoFormatado(codigo));
    // Closing makes mostraFoto reopen the table afterwards, instead of reading what it held before
    // the capture.
    Tabela->TabFoto.close();
    {
        TFormCaptura captura(this);
        captura.EditChave->setText(chaveDaFoto(codigo));
        exibeModal(captura);
    }
    mostraFoto();
}

void TFormVendedor::registroExcluido(qint64 codigo) {
    // The picture goes with the professional, so that a new professional given
    // the same code does not show it; it stays while another row has the code.
    if (tabela().findRow(definicao().colunaCodigo, codigo) >= 0)
        return;
    // Deletes straight through the picture connection rather than through TabFoto.
    Query apaga(LOGON->Fotos);
    apaga.setSql(QStringLiteral("DELETE FROM FOTOS WHERE CODIGO = :CODIGO"));
    apaga.setParam(QStringLiteral("CODIGO"), chaveDaFoto(codigo));
    apaga.execute();
    Table& fotos = Tabela->TabFoto;
    // An open TabFoto would still hold the deleted row until refreshed.
    if (fotos.isOpen())
        fotos.refresh();
}

// ---------------------------------------------------------------- the rest

void TFormVendedor::abreLocalizador() {
    // The professional search dialog, shown modally in place of the base locator.
    TFormBuscaVend busca(this);
    exibeModal(busca);
}

void TFormVendedor::done(int resultado) {
    const Table& t = tabela();
    // With a closed or empty table, CodigoEscolhido keeps its previous value.
    if (t.isOpen() && !t.isEmpty())
        CodigoEscolhido = QString::number(t.fieldByName(QStringLiteral("CODIGO")).asInteger());
    // Closed before the base close, matching the destructor.
    Tabela->TabFoto.close();
    Cadastro::done(resultado);
}
