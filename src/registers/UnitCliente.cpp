/*
 * Builds the client register on the shared Cadastro frame: montaTela describes the bound fields of
 * TabCliente, adds a notes memo bound to MEMO and a photo panel, and the Cadastro hooks overridden
 * here do the rest. Each record shown reloads the photo file derived from the code in the code
 * edit. A picture picked in the file dialog is written to that file through gravaFoto, and the
 * file is removed once no row keeps the code. A new row gets the preferences template in MEMO,
 * every store stamps OPERADOR, and the birthday day and month are checked as the focus leaves
 * them.
 */
#include "registers/UnitCliente.h"

#include "core/Globais.h"
#include "core/uMensagem.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitBusca.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/PictureView.h"
#include "registers/FotoCliente.h"

#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shown when a birthday day above 31 is left; kMesDemais does the same for a month above 12.
const QString kDiaDemais = QStringLiteral(" ultrapassou a quantidade de dia em um mes.. ");
const QString kMesDemais = QStringLiteral(" ultrapassou a quantidade de mes em um ano.. ");
// Shown instead of the file dialog when no photo path can be built from the code edit.
const QString kSemCodigo =
    QStringLiteral("   Informe o codigo do cliente antes de colocar a foto....   ");
// Shown when gravaFoto refuses the chosen file; the photo on screen is then not reloaded.
const QString kFotoIlegivel = QStringLiteral(
    "   A imagem escolhida nao pode ser usada: a foto do cliente nao foi alterada....   ");

// Every picture format the image layer reads, for the open dialog.
QStringList filtrosDeImagem() {
    // One wildcard per format the image reader knows, e.g. "jpg" and "png" give "Imagens (*.jpg
    // *.png)", followed by a catch-all filter.
    QStringList padroes;
    for (const QByteArray& formato : QImageReader::supportedImageFormats())
        padroes << QStringLiteral("*.") + QString::fromLatin1(formato);
    return {QStringLiteral("Imagens (%1)").arg(padroes.join(u' ')),
            QStringLiteral("Todos os arquivos (*)")};
}

} // namespace

TFormCliente::TFormCliente(QWidget* parent) : Cadastro(parent) {
    montaTela();
    abreCadastro();
}

TFormCliente::~TFormCliente() = default;

// The lines are joined with newlines and one more newline is added, so the memo text ends after
// the "..." line.
QString TFormCliente::modeloPreferencias() {
    return QStringList{QStringLiteral("Preferencias do cliente:"),
                       QStringLiteral("- Corte Cabelo       :"),
                       QStringLiteral("- Depilação          :"),
                       QStringLiteral("- Pe e Mão           :"),
                       QStringLiteral("- Escova             :"),
                       QStringLiteral("- Massagem           :"),
                       QStringLiteral("...")}
               .join(u'\n') +
           u'\n';
}

void TFormCliente::montaTela() {
    DefinicaoCadastro d;
    d.titulo = QStringLiteral("Cadastro de Clientes");
    d.faixa = QStringLiteral("Cadastro de Clientes");
    // The register works on the shared TabCliente; the memo below is bound to the same table.
    d.tabela = &Tabela->TabCliente;
    d.dicaCodigo =
        QStringLiteral("Digite o Codigo  e tecle ENTER, para cadastrar cliente tecle en NOVO");
    d.naoCadastrado = QStringLiteral("Cliente Nao Cadastrado");
    d.codigoInvalido = CodigoInvalido::FechaJanela;
    d.botaoProcura = true;
    d.alterar = true;
    d.localizar = true;
    d.legendaConfirma = QStringLiteral("Alterar\nConfirmar");
    d.dicaNovo = QStringLiteral("Click aqui para inserir novo cliente");
    d.dicaExcluir = QStringLiteral("Click aqui para deletar o cliente");
    d.dicaLocalizar = QStringLiteral("Localiza cliente pelo Nome");
    d.campos = {
        ligado(QStringLiteral("Cliente"), QStringLiteral("NOME")),
        ligado(QStringLiteral("Endereço"), QStringLiteral("ENDERECO")),
        ligado(QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 22),
        ligado(QStringLiteral("Estado"), QStringLiteral("ESTADO"), 4, NaMesmaLinha),
        ligado(QStringLiteral("CEP"), QStringLiteral("CEP"), 10, NaMesmaLinha),
        ligado(QStringLiteral("CPF"), QStringLiteral("CNPJ"), 18),
        ligado(QStringLiteral("RG"), QStringLiteral("ESTADUAL"), 18, NaMesmaLinha),
        ligado(QStringLiteral("Telefone"), QStringLiteral("FAX"), 16),
        ligado(QStringLiteral("Celular"), QStringLiteral("DEPEN1"), 16, NaMesmaLinha),
        ligado(QStringLiteral("Fax"), QStringLiteral("DEPEN2"), 16, NaMesmaLinha),
        ligado(QStringLiteral("Vendedor"), QStringLiteral("VEDEDOR"), 7),
        ligado(QStringLiteral("Nascimento Dia"), QStringLiteral("DEPEN3"), 9, NaMesmaLinha,
               LetterCase::Normal),
        ligado(QStringLiteral("Mes"), QStringLiteral("DEPEN4"), 5, NaMesmaLinha,
               LetterCase::Normal),
        ligado(QStringLiteral("Email"), QStringLiteral("EMAIL"), 0, NaMesmaLinha,
               LetterCase::Lower),
        exibido(QStringLiteral("Ultima Alteração feita por"), QStringLiteral("OPERADOR"), 22),
        exibido(QStringLiteral("Ult Servico"), QStringLiteral("ULTFATURA"), 10, NaMesmaLinha),
    };
    // The field list must be complete before montaCadastro builds the edits, since campo() below
    // finds the edits it created.
    montaCadastro(d);

    // The filters route the birthday edits' focus-out to eventFilter, which runs the two-digit
    // check.
    campo(QStringLiteral("DEPEN3"))->installEventFilter(this);
    campo(QStringLiteral("DEPEN4"))->installEventFilter(this);
    BotaoConfirma->setMinimumHeight(46);

    // The notes.
    auto* rotuloMemo = new QLabel(QStringLiteral("| Historico do Cliente |"), this);
    rotuloMemo->setStyleSheet(QStringLiteral("color: #80397b; font-weight: bold;"));
    MemoHistorico = new DbMemo(this);
    MemoHistorico->setObjectName(QStringLiteral("MemoHistorico"));
    // Bound to the MEMO column of the register's table, so it follows the current row like the
    // other fields.
    MemoHistorico->bind(*d.tabela, QStringLiteral("MEMO"));
    MemoHistorico->setMinimumHeight(120);
    MemoHistorico->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: #fffdf3; border: 1px solid #c9bfcb; border-radius: 3px;"
        " font-family: 'DejaVu Sans Mono', monospace; }"));
    areaInferior()->addWidget(rotuloMemo);
    areaInferior()->addWidget(MemoHistorico, 1);

    // The photo.
    auto* quadro = new QGroupBox(this);
    auto* coluna = new QVBoxLayout(quadro);
    coluna->setContentsMargins(10, 10, 10, 10);
    coluna->setSpacing(8);
    auto* moldura = new QFrame(quadro);
    moldura->setStyleSheet(
        QStringLiteral("QFrame { background: #efe9f0; border: 1px solid #c9bfcb; }"));
    auto* dentro = new QVBoxLayout(moldura);
    dentro->setContentsMargins(1, 1, 1, 1);
    Foto = new PictureView(moldura);
    // The view has the fixed size of the stored photo, kLarguraFoto by kAlturaFoto.
    Foto->setFixedSize(kLarguraFoto, kAlturaFoto);
    Foto->setStretchSmall(false);
    dentro->addWidget(Foto);
    coluna->addWidget(moldura, 0, Qt::AlignHCenter);

    auto* botoesFoto = new QHBoxLayout;
    BotaoFoto = new QPushButton(QStringLiteral("Colocar/Alterar Foto"), quadro);
    BotaoFoto->setIcon(pictogram(Pictogram::Picture));
    BotaoFoto->setAutoDefault(false);
    BotaoMostraFoto = new QToolButton(quadro);
    BotaoMostraFoto->setIcon(pictogram(Pictogram::Picture, PictogramBadge::Check));
    BotaoMostraFoto->setIconSize(QSize(20, 20));
    BotaoMostraFoto->setToolTip(QStringLiteral("Mostrar a foto"));
    botoesFoto->addWidget(BotaoFoto, 1);
    botoesFoto->addWidget(BotaoMostraFoto);
    coluna->addLayout(botoesFoto);
    areaLateral()->addWidget(quadro);
    areaLateral()->addStretch();

    connect(BotaoFoto, &QPushButton::clicked, this, &TFormCliente::BotaoFotoClick);
    connect(BotaoMostraFoto, &QToolButton::clicked, this, &TFormCliente::BotaoMostraFotoClick);

    resize(860, 680);
}

// ---------------------------------------------------------------- the photo

void TFormCliente::mostraFoto() {
    // The file is found from the text of the code edit, not from the row, so it shows the photo of
    // whatever code is typed there.
    Foto->setPixmap(QPixmap::fromImage(carregaFoto(arquivoDaFoto(EditCodigo->text()))));
}

// Called by Cadastro whenever a record is shown, so the photo follows navigation.
void TFormCliente::registroMostrado() {
    mostraFoto();
}

void TFormCliente::BotaoMostraFotoClick() {
    mostraFoto();
}

void TFormCliente::BotaoFotoClick() {
    // An empty path is taken to mean no usable code: the user is warned and no dialog opens.
    const QString destino = arquivoDaFoto(EditCodigo->text());
    if (destino.isEmpty()) {
        Mensagem(kAtencao, kSemCodigo, QStringLiteral("1"));
        return;
    }
    QFileDialog dialogo(this, QStringLiteral("Foto do Cliente"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, which speaks the program's language on every desktop.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setNameFilters(filtrosDeImagem());
    // Cancelling the dialog, or accepting with no file, leaves the stored photo as it was.
    if (exibeModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    // gravaFoto writes the chosen file to the client's path; on refusal the warning is shown and
    // the view keeps the old photo.
    if (!gravaFoto(dialogo.selectedFiles().constFirst(), destino)) {
        Mensagem(kAtencao, kFotoIlegivel, QStringLiteral("1"));
        return;
    }
    // Reloads from the file just written, so the view shows what was stored.
    mostraFoto();
}

void TFormCliente::registroExcluido(qint64 codigo) {
    // The photo goes with the client, so that a new client given the same code
    // does not show it; it stays while another row still has the code.
    if (tabela().findRow(definicao().colunaCodigo, codigo) >= 0)
        return;
    // The path is built from the deleted code, since the code edit may no longer hold it.
    const QString arquivo = arquivoDaFoto(QString::number(codigo));
    if (!arquivo.isEmpty())
        QFile::remove(arquivo);
}

// ---------------------------------------------------------------- the row

void TFormCliente::registroCriado() {
    // Runs after Cadastro has created the row: the template is written into MEMO and stored at
    // once, so the new client starts with it.
    Table& t = tabela();
    t.edit();
    t.fieldByName(QStringLiteral("MEMO")).setString(modeloPreferencias());
    t.post();
}

void TFormCliente::antesDeGravar() {
    // Runs before every store, so OPERADOR always names the operator who last saved the row.
    tabela().fieldByName(QStringLiteral("OPERADOR")).setString(NomeOperador);
}

void TFormCliente::abreLocalizador() {
    // Modal search window; the code shown here does not read a result from it.
    TFormBusca busca(this);
    exibeModal(busca);
}

// ---------------------------------------------------------------- birthday

bool TFormCliente::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        // Only a focus-out whose reason movesBetweenControls accepts runs the check; other
        // reasons, such as the window losing focus, skip it.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (movesBetweenControls(motivo)) {
            if (objeto == campo(QStringLiteral("DEPEN3")))
                EditDiaExit();
            else if (objeto == campo(QStringLiteral("DEPEN4")))
                EditMesExit();
        }
    }
    // The event is always passed on, so the edits still lose the focus normally.
    return Cadastro::eventFilter(objeto, evento);
}

void TFormCliente::EditDiaExit() {
    // Day: 0 to 31 accepted and written with two digits.
    corrigeAniversario(campo(QStringLiteral("DEPEN3")), 31, kDiaDemais);
}

void TFormCliente::EditMesExit() {
    // Month: 0 to 12 accepted and written with two digits.
    corrigeAniversario(campo(QStringLiteral("DEPEN4")), 12, kMesDemais);
}

// The day and the month are kept as two digits; one too large becomes "00"
// and the focus stays on it, selected: the right value typed next replaces it
// instead of landing in the following field.
void TFormCliente::corrigeAniversario(QLineEdit* edit, int maximo, const QString& aviso) {
    // "7" gives 7, which is within 31 and becomes "07"; "45" exceeds 31, warns and becomes "00".
    // Text that does not parse, or a negative number, leaves texto empty, so the edit is cleared.
    const std::optional<qint64> numero = values::parseInteger(edit->text());
    QString texto;
    bool recusado = false;
    if (numero && *numero >= 0) {
        if (*numero > maximo) {
            Mensagem(kAtencao, aviso, QStringLiteral("1"));
            texto = QStringLiteral("00");
            recusado = true;
        } else {
            texto = values::formatNumber(QStringLiteral("00"), double(*numero));
        }
    }
    // The focus is asked back before the early returns, so a refused value keeps the focus even
    // when the edit already read "00".
    if (recusado)
        edit->setFocus();
    // Nothing is written when the text would not change, e.g. "07" left as "07", or an empty edit
    // that does not parse.
    if (texto == edit->text())
        return;
    // The cast relies on the birthday edits being DbEdit, which link() needs.
    auto* ligado = static_cast<DbEdit*>(edit);
    // Without a current row there is nothing to write into, so the typed text stays as it is.
    if (!ligado->link().hasRow())
        return;
    edit->setText(texto);
    // Written into the row as if typed, when the edit lets the focus go.
    ligado->link().beginTyping();
    // Selected after setText, so the selection covers the new "00".
    if (recusado)
        edit->selectAll();
}
