#include "payables/UnitCadDupX.h"

#include "core/Datas.h"
#include "core/DialogoRelatorio.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/Guardas.h"
#include "dialogs/UnitBuscaFor.h"
#include "dialogs/UnitCalender.h"
#include "payables/ConsultasPagar.h"
#include "payables/UnitBusDupX.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UnitOfWork.h"
#include "platform/system/Calculator.h"
#include "platform/ui/CaptionKeys.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/KeyboardRules.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr int kNomeDoTitulo = 30; // PAGARQ.NOME; a supplier's name holds 40
constexpr int kBanco = 10;

const QString kColunas = QStringLiteral(
    "ID, DUPLICATA, CODIGO, NOME, EMISSAO, VENCIMENTO, BAIXA, TIPO, BANCO, VALOR, JUROS");

QVariant nulo(QMetaType::Type tipo) {
    return QVariant(QMetaType(tipo));
}

// A new title whose number is already stored: nothing is written.
struct RecusaGravacao {};

// A settlement of a title whose settlement another workstation changed since
// the title was shown: nothing is written.
struct BaixadaEmOutraEstacao {
    QDate baixa; // as stored now; null when the settlement was reversed
};

// An edit of columns another workstation changed since the title was shown:
// nothing is written.
struct AlteradaEmOutraEstacao {};

QDate dataDe(const QVariant& valor) {
    return valor.isNull() ? QDate() : valor.toDate();
}

// When the settlement date stored now is no longer the one the operator saw,
// nothing may be written on the title.
void conferaBaixa(const QVariantMap& gravado, const QDate& mostrada) {
    const QDate agora = dataDe(gravado.value(QStringLiteral("BAIXA")));
    if (agora != mostrada)
        throw BaixadaEmOutraEstacao{agora};
}

// Whether two values of one column are the same: money to the cent, an empty
// text as no value.
bool mesmoValor(const QVariant& a, const QVariant& b) {
    const auto vazio = [](const QVariant& v) {
        return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    };
    if (vazio(a) || vazio(b))
        return vazio(a) && vazio(b);
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    bool numeroA = false;
    bool numeroB = false;
    const double x = a.toDouble(&numeroA);
    const double y = b.toDouble(&numeroB);
    if (numeroA && numeroB && a.typeId() != QMetaType::QString)
        return qRound64(x * 100) == qRound64(y * 100);
    return a.toString() == b.toString();
}

// The title's settlement date as stored now; nothing when the title is gone.
std::optional<QDate> baixaGravada(qint64 id) {
    Query consulta(LOGON->Logon);
    consulta.setSql(QStringLiteral("SELECT BAIXA FROM PAGARQ WHERE ID = :ID"));
    consulta.setParam(QStringLiteral("ID"), id);
    consulta.open();
    if (consulta.isEmpty())
        return std::nullopt;
    return dataDe(consulta.fieldByName(QStringLiteral("BAIXA")).value());
}

QString baixaMudou(const QString& duplicata, const QDate& agora) {
    return agora.isNull() ? QStringLiteral("A baixa da duplicata %1 foi extornada em outra "
                                           "estação: nada foi gravado.")
                                .arg(duplicata.trimmed())
                          : QStringLiteral("A duplicata %1 foi baixada em outra estação em %2: "
                                           "nada foi gravado.")
                                .arg(duplicata.trimmed(), formataData(agora));
}

// The title was deleted at another workstation: nothing was written on it.
QString tituloExcluido(const QString& duplicata) {
    return QStringLiteral("A duplicata %1 não existe mais no arquivo: foi excluída em outra "
                          "estação.")
        .arg(duplicata.trimmed());
}

// The title as stored, read again and held by the open unit of work until it
// ends; deleted meanwhile at another workstation, nothing is written on it.
QVariantMap travaTitulo(qint64 id, const QString& duplicata) {
    std::optional<QVariantMap> gravado =
        lockRow(LOGON->Logon,
                QStringLiteral("SELECT ") + kColunas +
                    QStringLiteral(" FROM PAGARQ WHERE ID = :ID WITH LOCK"),
                {{QStringLiteral("ID"), id}});
    if (!gravado)
        throw DatabaseError(tituloExcluido(duplicata));
    return std::move(*gravado);
}

QString alteradaMudou(const QString& duplicata) {
    return QStringLiteral("A duplicata %1 foi alterada em outra estação: nada foi gravado. "
                          "A tela mostra agora a duplicata como está gravada.")
        .arg(duplicata.trimmed());
}

QString valorEmTexto(const QVariant& valor) {
    return formataMascara(QStringLiteral("0.00"), valor.toDouble());
}

void invalido(const QString& caixa, const QString& texto) {
    avisa(QStringLiteral("O campo \"%1\" não tem um valor válido: %2").arg(caixa, texto.trimmed()));
}

} // namespace

struct TFormCadDupX::Valores {
    QString duplicata;
    QString nome;
    QString banco;
    std::optional<qint64> codigo;
    std::optional<qint64> tipo;
    std::optional<QDate> emissao;
    std::optional<QDate> vencimento;
    std::optional<QDate> baixa;
    std::optional<double> valor;
    std::optional<double> juros;
};

QDate TFormCadDupX::Titulo::baixa() const {
    return dataDe(lido.value(QStringLiteral("BAIXA")));
}

void TFormCadDupX::Titulo::poeBaixa(const QDate& data) {
    lido.insert(QStringLiteral("BAIXA"), data.isValid() ? QVariant(data) : nulo(QMetaType::QDate));
}

TFormCadDupX::TFormCadDupX(QWidget* parent) : QDialog(parent) {
    montaTela();
    withErrorBox([this] { preencheTipos(); });
    limpaCaixas();
    // F6 to F9 are the key handler's, as the buttons name them.
    answersCaptionKeysItself(*this);
    // The key handler must not outlive the window it clicks.
    KeyHook::install(QStringLiteral("TFormCadDupX"),
                     [janela = QPointer<TFormCadDupX>(this)](const QKeyEvent& tecla) {
                         if (janela)
                             janela->HandleDupMessage(tecla);
                     });
}

TFormCadDupX::~TFormCadDupX() {
    if (KeyHook::currentName() == QLatin1String("TFormCadDupX"))
        KeyHook::install(QString(), {});
}

void TFormCadDupX::montaTela() {
    setWindowTitle(QStringLiteral("Arquivo de Duplicatas"));
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(faixaCabecalho(QStringLiteral("Contas a Pagar"), this));

    auto* grade = new QGridLayout;
    corpo->addLayout(grade);
    const auto rotulo = [&](int linha, int coluna, const QString& texto) {
        grade->addWidget(new QLabel(texto, this), linha, coluna);
    };
    const auto texto = [&](int largura, bool maiusculas) {
        auto* campo = new QLineEdit(this);
        campo->setFixedWidth(largura);
        if (maiusculas)
            makeUpperCase(campo);
        return campo;
    };
    const auto data = [&] {
        auto* campo = new DateEdit(this);
        campo->setFixedWidth(96);
        // A typed blank empties the box.
        campo->installEventFilter(this);
        return campo;
    };

    EditDuplicata = texto(140, true);
    EditDuplicata->setMaxLength(15);
    BotaoAjuda = new QPushButton(this);
    BotaoAjuda->setFixedWidth(26);
    BotaoAjuda->setText(QStringLiteral("?"));
    BotaoAjuda->setFocusPolicy(Qt::NoFocus);
    BotaoBusca = new QPushButton(QStringLiteral("F9/"), this);
    BotaoBusca->setToolTip(QStringLiteral("Localizar duplicata no arquivo"));
    BotaoBusca->setFixedWidth(48);
    BotaoBusca->setFocusPolicy(Qt::NoFocus);
    rotulo(0, 0, QStringLiteral("Duplicata"));
    auto* linhaDuplicata = new QHBoxLayout;
    linhaDuplicata->addWidget(EditDuplicata);
    linhaDuplicata->addWidget(BotaoBusca);
    linhaDuplicata->addWidget(BotaoAjuda);
    linhaDuplicata->addStretch();
    grade->addLayout(linhaDuplicata, 0, 1, 1, 3);

    EditCodigo = texto(80, true);
    BotaoFornecedor = new QPushButton(QStringLiteral("..."), this);
    BotaoFornecedor->setFixedWidth(32);
    BotaoFornecedor->setToolTip(QStringLiteral("Localizar fornecedor no arquivo"));
    BotaoFornecedor->setFocusPolicy(Qt::NoFocus);
    EditFornecedor = texto(300, true);
    EditFornecedor->setMaxLength(kNomeDoTitulo);
    rotulo(1, 0, QStringLiteral("Codigo"));
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(EditCodigo);
    linhaCodigo->addWidget(BotaoFornecedor);
    linhaCodigo->addWidget(new QLabel(QStringLiteral("Fornecedor"), this));
    linhaCodigo->addWidget(EditFornecedor);
    linhaCodigo->addStretch();
    grade->addLayout(linhaCodigo, 1, 1, 1, 3);

    MaskEmissao = data();
    MaskVencimento = data();
    MaskBaixa = data();
    rotulo(2, 0, QStringLiteral("Emissao"));
    grade->addWidget(MaskEmissao, 2, 1);
    rotulo(3, 0, QStringLiteral("Vencimento"));
    grade->addWidget(MaskVencimento, 3, 1);
    rotulo(4, 0, QStringLiteral("Baixa"));
    grade->addWidget(MaskBaixa, 4, 1);
    EditEstorno = data();
    EditEstorno->setToolTip(QStringLiteral("A baixa"));
    EditEstorno->hide();
    grade->addWidget(EditEstorno, 4, 2);

    EditTipo = texto(50, false);
    EditBanco = texto(110, true);
    EditBanco->setMaxLength(kBanco);
    ComboTipos = new QComboBox(this);
    ComboTipos->setPlaceholderText(QStringLiteral("Banco de Tipos"));
    ComboTipos->setMinimumWidth(200);
    ComboTipos->installEventFilter(this);
    rotulo(5, 0, QStringLiteral("Tipo"));
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(EditTipo);
    linhaTipo->addWidget(EditBanco);
    linhaTipo->addWidget(ComboTipos);
    linhaTipo->addStretch();
    grade->addLayout(linhaTipo, 5, 1, 1, 3);

    EditValor = texto(110, true);
    EditJuros = texto(110, true);
    makeDecimalCommaEdit(EditValor);
    makeDecimalCommaEdit(EditJuros);
    rotulo(6, 0, QStringLiteral("Valor"));
    grade->addWidget(EditValor, 6, 1);
    rotulo(7, 0, QStringLiteral("Juros"));
    grade->addWidget(EditJuros, 7, 1);
    grade->setColumnStretch(3, 1);

    auto* botoes = new QHBoxLayout;
    BotaoBaixar = new QPushButton(QStringLiteral("F6/&Baixar"), this);
    BotaoBaixar->setToolTip(QStringLiteral("Baixar titulo"));
    BotaoConfirmar = new QPushButton(QStringLiteral("F7/Con&firmar"), this);
    BotaoConfirmar->setToolTip(QStringLiteral("Confirmar cadastro/alteração"));
    BotaoLimparBaixa = new QPushButton(QStringLiteral("Limpar Baixa"), this);
    BotaoLimparBaixa->setToolTip(QStringLiteral("Extornar baixa"));
    BotaoExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("F8/&Retornar"), this);
    BotaoRetornar->setToolTip(QStringLiteral("Retornar ao menu principal"));
    for (QPushButton* botao :
         {BotaoBaixar, BotaoConfirmar, BotaoLimparBaixa, BotaoExcluir, BotaoRetornar})
        botoes->addWidget(botao);
    corpo->addStretch();
    corpo->addLayout(botoes);

    PainelAjuda = new QFrame(this);
    PainelAjuda->setFrameShape(QFrame::Box);
    PainelAjuda->setAutoFillBackground(true);
    auto* ajuda = new QVBoxLayout(PainelAjuda);
    auto* memo = new QPlainTextEdit(PainelAjuda);
    memo->setReadOnly(true);
    memo->setPlainText(QStringList{
        QString(),
        QStringLiteral("Voce deve lancar as duplicatas descritas em cada nota que receber "),
        QStringLiteral("ex: NF 10001 c/3 duplicatas dup: 10001-A, 10002-B, 10001-C "),
        QStringLiteral("infomrar o codigo do fornrcedor, emissao e vencimento de cada duplicata "),
        QString(), QStringLiteral("no caso de conta de energia por exemplo "),
        QStringLiteral("Conta do mes de julho de 2010 "),
        QStringLiteral("a duplicata voce faz assim "),
        QStringLiteral("ENER072010 <- ENER (Energia) 07 (mes) 2010 (o ano) "),
        QStringLiteral("e preenche o restante, codigo do fornecedor, emissao evencimento e valor")}
                           .join(u'\n'));
    ajuda->addWidget(memo);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), PainelAjuda);
    ajuda->addWidget(fechar, 0, Qt::AlignRight);
    PainelAjuda->setGeometry(8, 8, 560, 260);
    PainelAjuda->hide();

    auto* enter = new EnterChain(this);
    enter->chain({EditDuplicata, EditCodigo, EditFornecedor, MaskEmissao, MaskVencimento, MaskBaixa,
                  EditTipo, EditBanco, EditValor, EditJuros, BotaoConfirmar});
    enter->link(EditEstorno, EditValor);
    // Enter in the settlement-type list leaves it for "Tipo", which takes the
    // type chosen; left to the dialog, the key would press "F6/&Baixar".
    enter->link(ComboTipos, EditTipo);
    for (QWidget* caixa : {static_cast<QWidget*>(EditDuplicata), static_cast<QWidget*>(EditCodigo),
                           static_cast<QWidget*>(EditEstorno)})
        caixa->installEventFilter(this);

    connect(BotaoBusca, &QPushButton::clicked, this, &TFormCadDupX::BuscaClick);
    connect(BotaoFornecedor, &QPushButton::clicked, this, &TFormCadDupX::FornecedorClick);
    connect(BotaoBaixar, &QPushButton::clicked, this, &TFormCadDupX::BaixarClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormCadDupX::ConfirmarClick);
    connect(BotaoLimparBaixa, &QPushButton::clicked, this, &TFormCadDupX::LimparBaixaClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormCadDupX::ExcluirClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BotaoAjuda, &QPushButton::clicked, PainelAjuda, [this] {
        PainelAjuda->show();
        PainelAjuda->raise();
    });
    connect(fechar, &QPushButton::clicked, this, [this] {
        PainelAjuda->hide();
        EditDuplicata->setFocus();
    });
    // No default button: Enter in a box moves on, and presses only the
    // button it was sent to.
    for (QPushButton* botao : findChildren<QPushButton*>())
        botao->setAutoDefault(false);
    resize(640, 350);
}

void TFormCadDupX::preencheTipos() {
    ComboTipos->clear();
    Table& tipos = Tabela->TabTipBaixa;
    const bool abriu = !tipos.isOpen();
    if (abriu)
        tipos.open();
    ComboTipos->addItems(itensTiposDeBaixa(tipos));
    if (abriu)
        tipos.close();
    ComboTipos->setCurrentIndex(-1);
}

// ---------------------------------------------------------------- keys

void TFormCadDupX::HandleDupMessage(const QKeyEvent& tecla) {
    if (tecla.type() != QEvent::KeyPress)
        return;
    switch (tecla.key()) {
    case Qt::Key_F2:
        startCalculator();
        return;
    case Qt::Key_F3:
        abreCalendario();
        return;
    default:
        break;
    }
    // The register's own keys act on its buttons only while it is the window
    // in front: F7 typed in the title search writes nothing.
    if (QApplication::activeWindow() != this)
        return;
    // The handlers run without moving the focus: a box being edited is not left.
    switch (tecla.key()) {
    case Qt::Key_F6:
        BaixarClick();
        break;
    case Qt::Key_F7:
        ConfirmarClick();
        break;
    case Qt::Key_F8:
        reject();
        break;
    case Qt::Key_F9:
        BuscaClick();
        break;
    default:
        break;
    }
}

bool TFormCadDupX::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* data = qobject_cast<DateEdit*>(objeto);
        if (data && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
            data->clear();
            return true;
        }
    } else if (evento->type() == QEvent::FocusIn) {
        if (objeto == EditDuplicata)
            EditEstorno->hide();
        // An empty date box is typed from its first position.
        auto* data = qobject_cast<DateEdit*>(objeto);
        if (data && data->isBlank())
            data->setCursorPosition(0);
    } else if (evento->type() == QEvent::FocusOut) {
        // Leaving a box is moving to another control of the register, not a
        // message or another window coming to the front.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (movesBetweenControls(motivo)) {
            if (objeto == EditDuplicata)
                DuplicataExit();
            else if (objeto == EditCodigo)
                CodigoExit();
            else if (objeto == EditEstorno)
                EstornoExit();
            else if (objeto == ComboTipos && ComboTipos->currentIndex() >= 0) {
                // Only a type chosen is copied: the caption is no code.
                EditTipo->setText(ComboTipos->currentText().left(3));
                EditTipo->setFocus();
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- finding

bool TFormCadDupX::carregaTitulo(const QString& condicao, const QVariant& valor) {
    Query consulta(LOGON->Logon);
    consulta.setSql(QStringLiteral("SELECT FIRST 1 ") + kColunas +
                    QStringLiteral(" FROM PAGARQ WHERE ") + condicao +
                    QStringLiteral(" ORDER BY ID"));
    consulta.setParam(QStringLiteral("CHAVE"), valor);
    consulta.open();
    if (consulta.isEmpty())
        return false;
    const auto campo = [&](const char* nome) -> const Field& {
        return consulta.fieldByName(QString::fromLatin1(nome));
    };
    Titulo titulo;
    titulo.id = campo("ID").asInteger();
    titulo.duplicata = campo("DUPLICATA").asString();
    for (const QString& coluna : kColunas.split(QStringLiteral(", ")))
        titulo.lido.insert(coluna, consulta.fieldByName(coluna).value());
    m_numeroNovo.clear();

    EditDuplicata->setText(titulo.duplicata);
    EditCodigo->setText(campo("CODIGO").asString());
    EditFornecedor->setText(campo("NOME").asString());
    EditValor->setText(valorEmTexto(campo("VALOR").value()));
    EditJuros->setText(valorEmTexto(campo("JUROS").value()));
    EditTipo->setText(campo("TIPO").asString());
    EditBanco->setText(campo("BANCO").asString());
    MaskEmissao->setDate(campo("EMISSAO").asDate());
    MaskVencimento->setDate(campo("VENCIMENTO").asDate());
    MaskBaixa->setDate(campo("BAIXA").asDate());
    for (const auto& [coluna, caixa] : caixasDasColunas())
        titulo.mostrado.insert(coluna, caixa->text());
    m_atual = titulo;
    // A title found is the one the next confirmation edits.
    NovoTitulo = QStringLiteral("N");
    return true;
}

QList<std::pair<QString, QLineEdit*>> TFormCadDupX::caixasDasColunas() const {
    return {{QStringLiteral("DUPLICATA"), EditDuplicata},
            {QStringLiteral("CODIGO"), EditCodigo},
            {QStringLiteral("NOME"), EditFornecedor},
            {QStringLiteral("EMISSAO"), MaskEmissao},
            {QStringLiteral("VENCIMENTO"), MaskVencimento},
            {QStringLiteral("BAIXA"), MaskBaixa},
            {QStringLiteral("TIPO"), EditTipo},
            {QStringLiteral("BANCO"), EditBanco},
            {QStringLiteral("VALOR"), EditValor},
            {QStringLiteral("JUROS"), EditJuros}};
}

bool TFormCadDupX::localizaTitulo(const QString& numero) {
    // Numbers stored with blanks around them are found too, as the check for
    // a number already stored finds them.
    return carregaTitulo(QStringLiteral("TRIM(DUPLICATA) = :CHAVE"), numero);
}

void TFormCadDupX::DuplicataExit() {
    // The focus this moves away from the box must not look the number up again.
    if (m_saindo)
        return;
    m_saindo = true;
    const auto fim = qScopeGuard([this] { m_saindo = false; });
    const QString numero = EditDuplicata->text().trimmed();
    if (numero.isEmpty()) {
        BotaoRetornar->setFocus();
        return;
    }
    bool achou = false;
    try {
        achou = localizaTitulo(numero);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return;
    }
    if (achou)
        return;
    m_atual.reset();
    if (Mensagem(kAtencao, QStringLiteral("Dupolicata nao Localizada, Cadastra?"),
                 QStringLiteral("2")) == QLatin1String("S")) {
        NovoTitulo = QStringLiteral("S");
        BaixaPendente = QStringLiteral("N");
        // Asked again about the number being registered, the boxes hold what
        // the operator typed for it: they are kept.
        if (numero == m_numeroNovo) {
            EditCodigo->setFocus();
            return;
        }
        m_numeroNovo = numero;
        for (QLineEdit* caixa :
             {EditCodigo, EditFornecedor, EditValor, EditJuros,
              static_cast<QLineEdit*>(MaskEmissao), static_cast<QLineEdit*>(MaskVencimento),
              static_cast<QLineEdit*>(MaskBaixa)})
            caixa->clear();
        EditCodigo->setFocus();
    } else {
        m_numeroNovo.clear();
        EditDuplicata->clear();
        EditDuplicata->setFocus();
    }
}

void TFormCadDupX::CodigoExit() {
    if (NovoTitulo != QLatin1String("S"))
        return;
    bool achou = false;
    withErrorBox([&] {
        // A code no INTEGER holds names no supplier (the engine would cut it into one).
        const std::optional<qint64> codigo = leInteiro(EditCodigo->text());
        const std::optional<QString> nome = codigo ? nomeDoFornecedor(*codigo) : std::nullopt;
        if (nome) {
            achou = true;
            EditFornecedor->setText(nome->left(kNomeDoTitulo));
        }
    });
    if (achou)
        return;
    avisa(QStringLiteral("         Fornecedor não Cadastrado            "));
    EditCodigo->setFocus();
}

void TFormCadDupX::FornecedorClick() {
    {
        TFormBuscaFor busca(this);
        exibeModal(busca);
    }
    withErrorBox([this] {
        bool ok = false;
        const qint64 codigo = CodigoEscolhido.trimmed().toLongLong(&ok);
        const std::optional<QString> nome = ok ? nomeDoFornecedor(codigo) : std::nullopt;
        if (!nome)
            return;
        EditCodigo->setText(QString::number(codigo));
        EditFornecedor->setText(nome->left(kNomeDoTitulo));
    });
    EditCodigo->setFocus();
}

void TFormCadDupX::BuscaClick() {
    // The reversal box belongs to the title shown: what it holds is written
    // before another title can be chosen, and it closes, so that it never
    // lands on the title the search brings.
    if (EditEstorno->isVisible()) {
        if (EditEstorno->hasFocus() && !gravaEstorno())
            return;
        EditEstorno->hide();
    }
    QVariant id;
    {
        TFormBusDupX busca(this);
        exibeModal(busca);
        id = busca.IdEscolhido;
    }
    if (id.isNull())
        return;
    withErrorBox([&] { carregaTitulo(QStringLiteral("ID = :CHAVE"), id); });
}

bool TFormCadDupX::numeroNovoNaCaixa() const {
    return !m_atual && !m_numeroNovo.isEmpty() && m_numeroNovo == EditDuplicata->text().trimmed();
}

// Whether the title box still holds the number of the title last shown. When it
// does not, the number is looked up as leaving the box does, and the caller
// writes nothing: the operator sees which title the boxes now show.
bool TFormCadDupX::tituloNaCaixa() {
    if (m_atual && m_atual->duplicata.trimmed() == EditDuplicata->text().trimmed())
        return true;
    DuplicataExit();
    return false;
}

// ---------------------------------------------------------------- writing

void TFormCadDupX::BaixarClick() {
    // A title settled already may be settled again (after "Limpar Baixa" that
    // is how it is done), but never without a word: another workstation may
    // have settled it since it was shown.
    if (m_atual && m_atual->duplicata.trimmed() == EditDuplicata->text().trimmed()) {
        std::optional<QDate> gravada;
        try {
            gravada = baixaGravada(m_atual->id);
        } catch (const DatabaseError& erro) {
            showErrorBox(erro.text());
            return;
        }
        if (gravada && gravada->isValid()) {
            if (Mensagem(kAtencao,
                         QStringLiteral("A duplicata %1 já foi baixada em %2. Baixar novamente?")
                             .arg(m_atual->duplicata.trimmed(), formataData(*gravada)),
                         QStringLiteral("2")) != QLatin1String("S"))
                return;
            // The operator settles again knowing the stored date: the
            // confirmation checks against it, and the box shows it to be
            // typed over unless a date was typed there already.
            const QString baixa = QStringLiteral("BAIXA");
            if (MaskBaixa->text() == m_atual->mostrado.value(baixa)) {
                MaskBaixa->setDate(*gravada);
                m_atual->mostrado.insert(baixa, MaskBaixa->text());
            }
            m_atual->poeBaixa(*gravada);
        }
    }
    NovoTitulo = QStringLiteral("N");
    BaixaPendente = QStringLiteral("S");
    MaskBaixa->setFocus();
    // A date already in the box is typed over.
    if (!MaskBaixa->isBlank())
        MaskBaixa->selectAll();
}

std::optional<TFormCadDupX::Valores> TFormCadDupX::leCaixas() {
    Valores v;
    v.duplicata = EditDuplicata->text();
    v.nome = EditFornecedor->text().left(kNomeDoTitulo);
    v.banco = EditBanco->text().left(kBanco);
    // Each box is read for its PAGARQ column: a value the column cannot hold is
    // refused here, naming the box, before anything is written.
    const auto confere = [](QLineEdit* caixa, const QString& nome, const ColunaNumerica& coluna,
                            std::optional<double>& destino) {
        const QString texto = caixa->text().trimmed();
        if (texto.isEmpty())
            return true;
        const NumeroDigitado lido = leCampoNumerico(nome, texto, coluna);
        if (lido.situacao == SituacaoNumero::NaoNumero)
            invalido(nome, texto);
        else if (!lido.aceito())
            avisa(lido.recusa);
        if (!lido.aceito()) {
            caixa->setFocus();
            return false;
        }
        destino = lido.valor;
        return true;
    };
    const auto inteiro = [&confere](QLineEdit* caixa, const QString& nome,
                                    std::optional<qint64>& destino) {
        std::optional<double> lido;
        if (!confere(caixa, nome, kColunaInteira, lido))
            return false;
        if (lido)
            destino = qint64(*lido);
        return true;
    };
    const auto numero = [&confere](QLineEdit* caixa, const QString& nome,
                                   std::optional<double>& destino, bool negativo) {
        return confere(caixa, nome, negativo ? kColunaDinheiro : kColunaDinheiro.semNegativo(),
                       destino);
    };
    const auto data = [](DateEdit* caixa, const QString& nome, std::optional<QDate>& destino) {
        if (caixa->isBlank())
            return true;
        destino = leData(caixa->maskedText());
        if (!destino)
            invalido(nome, caixa->maskedText());
        return destino.has_value();
    };
    if (inteiro(EditCodigo, QStringLiteral("Codigo"), v.codigo) &&
        data(MaskEmissao, QStringLiteral("Emissao"), v.emissao) &&
        data(MaskVencimento, QStringLiteral("Vencimento"), v.vencimento) &&
        data(MaskBaixa, QStringLiteral("Baixa"), v.baixa) &&
        inteiro(EditTipo, QStringLiteral("Tipo"), v.tipo) &&
        numero(EditValor, QStringLiteral("Valor"), v.valor, false) &&
        numero(EditJuros, QStringLiteral("Juros"), v.juros, true))
        return v;
    return std::nullopt;
}

void TFormCadDupX::ConfirmarClick() {
    if (EditDuplicata->text().trimmed().isEmpty()) {
        EditDuplicata->setFocus();
        return;
    }
    // "F6/&Baixar" on a title being registered turns new-title mode off; the
    // title is still the new one whose boxes were filled, registered settled.
    if (NovoTitulo != QLatin1String("S") && numeroNovoNaCaixa())
        NovoTitulo = QStringLiteral("S");
    if (NovoTitulo != QLatin1String("S") && !tituloNaCaixa())
        return;
    // The reversal and the title written by one F7 wait within one budget.
    const WaitBudget espera;
    // F7 typed in the reversal box, which is not left by it: the reversal is
    // written first, as leaving the box does, and the confirmation keeps it.
    if (EditEstorno->hasFocus() && !gravaEstorno())
        return;
    const std::optional<Valores> valores = leCaixas();
    if (!valores)
        return;
    // A debt of no amount is no debt: a new title needs its value.
    if (NovoTitulo == QLatin1String("S") && !valores->valor) {
        avisa(QStringLiteral("O campo \"Valor\" precisa de um valor"));
        EditValor->setFocus();
        return;
    }
    if (BaixaPendente == QLatin1String("S") && !valores->baixa) {
        avisa(QStringLiteral("|     Informe a data da baixa     |"));
        MaskBaixa->setFocus();
        return;
    }
    try {
        gravaTitulo(*valores);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return;
    } catch (const RecusaGravacao&) {
        avisa(QStringLiteral("|     Duplicata já cadastrada: %1     |")
                  .arg(EditDuplicata->text().trimmed()));
        EditDuplicata->setFocus();
        return;
    } catch (const BaixadaEmOutraEstacao& agora) {
        avisa(baixaMudou(m_atual->duplicata, agora.baixa));
        mostraGravado();
        return;
    } catch (const AlteradaEmOutraEstacao&) {
        avisa(alteradaMudou(m_atual->duplicata));
        mostraGravado();
        return;
    }
    NovoTitulo = QStringLiteral("N");
    BaixaPendente = QStringLiteral("N");
    limpaCaixas();
}

// After a refusal for another workstation's change: the title as stored now,
// for the operator to see and decide again.
void TFormCadDupX::mostraGravado() {
    BaixaPendente = QStringLiteral("N");
    withErrorBox([this] { carregaTitulo(QStringLiteral("ID = :CHAVE"), m_atual->id); });
}

void TFormCadDupX::gravaTitulo(const Valores& v) {
    // The columns the boxes set, in the register's order; number, name and bank
    // always, the others only when their box holds a value.
    QStringList colunas;
    QVariantMap parametros;
    const auto poe = [&](const QString& coluna, const QVariant& valor) {
        colunas << coluna;
        parametros.insert(coluna, valor);
    };
    poe(QStringLiteral("DUPLICATA"), v.duplicata);
    if (v.codigo)
        poe(QStringLiteral("CODIGO"), *v.codigo);
    poe(QStringLiteral("NOME"), v.nome);
    if (v.emissao)
        poe(QStringLiteral("EMISSAO"), *v.emissao);
    if (v.vencimento)
        poe(QStringLiteral("VENCIMENTO"), *v.vencimento);
    if (v.baixa)
        poe(QStringLiteral("BAIXA"), *v.baixa);
    if (v.tipo)
        poe(QStringLiteral("TIPO"), *v.tipo);
    if (v.valor)
        poe(QStringLiteral("VALOR"), *v.valor);
    if (v.juros)
        poe(QStringLiteral("JUROS"), *v.juros);
    poe(QStringLiteral("BANCO"), v.banco);

    // On a title shown, only the columns whose boxes the operator changed are
    // written: another workstation's change of the others stays.
    QStringList alteradas;
    if (m_atual && NovoTitulo != QLatin1String("S")) {
        for (const auto& [coluna, caixa] : caixasDasColunas()) {
            if (parametros.contains(coluna) && caixa->text() != m_atual->mostrado.value(coluna))
                alteradas << coluna;
        }
    }

    const auto lancamento = [](const QString& dc, const QVariantMap& linha, const QVariant& data) {
        Query::run(LOGON->Logon,
                   QStringLiteral("INSERT INTO PAGFIC (ID, DUPLICATA, CODIGO, DATA, VENCIMENTO, "
                                  "VALOR, JUROS, DC) VALUES (GEN_ID(PAGFIC, 1), :DUPLICATA, "
                                  ":CODIGO, :DATA, :VENCIMENTO, :VALOR, :JUROS, :DC)"),
                   {{QStringLiteral("DUPLICATA"), linha.value(QStringLiteral("DUPLICATA"))},
                    {QStringLiteral("CODIGO"),
                     linha.value(QStringLiteral("CODIGO"), nulo(QMetaType::LongLong))},
                    {QStringLiteral("DATA"), data.isNull() ? nulo(QMetaType::QDate) : data},
                    {QStringLiteral("VENCIMENTO"),
                     linha.value(QStringLiteral("VENCIMENTO"), nulo(QMetaType::QDate))},
                    {QStringLiteral("VALOR"),
                     linha.value(QStringLiteral("VALOR"), nulo(QMetaType::Double))},
                    {QStringLiteral("JUROS"),
                     linha.value(QStringLiteral("JUROS"), nulo(QMetaType::Double))},
                    {QStringLiteral("DC"), dc}});
    };

    runTransaction(LOGON->Logon, [&] {
        qint64 id = 0;
        if (NovoTitulo == QLatin1String("S")) {
            // Two workstations registering one number take turns here: the
            // second finds the title the first one wrote.
            TTabela::travaGeraId(LOGON->Logon);
            Query existe(LOGON->Logon);
            existe.setSql(QStringLiteral(
                "SELECT COUNT(*) AS N FROM PAGARQ WHERE TRIM(DUPLICATA) = :DUPLICATA"));
            existe.setParam(QStringLiteral("DUPLICATA"), v.duplicata.trimmed());
            existe.open();
            if (existe.fieldByName(QStringLiteral("N")).asInteger() > 0)
                throw RecusaGravacao{};
            Query gerador(LOGON->Logon);
            id = TTabela::GeraNovoID(gerador, QStringLiteral("PAGARQ"), QStringLiteral("GeraId"));
            QStringList marcas;
            for (const QString& coluna : colunas)
                marcas << u':' + coluna;
            QVariantMap comId = parametros;
            comId.insert(QStringLiteral("ID"), id);
            Query::run(LOGON->Logon,
                       QStringLiteral("INSERT INTO PAGARQ (ID, ") +
                           colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:ID, ") +
                           marcas.join(QStringLiteral(", ")) + u')',
                       comId);
            lancamento(QStringLiteral("D"), parametros,
                       parametros.value(QStringLiteral("EMISSAO")));
        } else {
            id = m_atual->id;
            // The title is read again and held: settled meanwhile at another
            // workstation, it is not settled a second time; a column the
            // operator changed that was changed there too is not written over.
            const QVariantMap gravado = travaTitulo(id, m_atual->duplicata);
            if (BaixaPendente == QLatin1String("S"))
                conferaBaixa(gravado, m_atual->baixa());
            QStringList atribuicoes;
            QVariantMap valores{{QStringLiteral("ID"), id}};
            for (const QString& coluna : alteradas) {
                if (!mesmoValor(gravado.value(coluna), m_atual->lido.value(coluna)))
                    throw AlteradaEmOutraEstacao{};
                atribuicoes << coluna + QStringLiteral(" = :") + coluna;
                valores.insert(coluna, parametros.value(coluna));
            }
            if (!atribuicoes.isEmpty())
                Query::run(LOGON->Logon,
                           QStringLiteral("UPDATE PAGARQ SET ") +
                               atribuicoes.join(QStringLiteral(", ")) +
                               QStringLiteral(" WHERE ID = :ID"),
                           valores);
        }
        if (BaixaPendente == QLatin1String("S")) {
            // The "C" row carries the title as stored now.
            Query titulo(LOGON->Logon);
            titulo.setSql(QStringLiteral("SELECT DUPLICATA, CODIGO, VENCIMENTO, VALOR, JUROS "
                                         "FROM PAGARQ WHERE ID = :ID"));
            titulo.setParam(QStringLiteral("ID"), id);
            titulo.open();
            QVariantMap linha;
            for (const char* coluna : {"DUPLICATA", "CODIGO", "VENCIMENTO", "VALOR", "JUROS"}) {
                const Field& campo = titulo.fieldByName(QString::fromLatin1(coluna));
                if (!campo.isNull())
                    linha.insert(QString::fromLatin1(coluna), campo.value());
            }
            lancamento(QStringLiteral("C"), linha, *v.baixa);
        }
    });
}

void TFormCadDupX::LimparBaixaClick() {
    if (!tituloNaCaixa())
        return;
    withErrorBox([this] {
        // The date shown is the one the reversal may replace.
        m_atual->poeBaixa(baixaGravada(m_atual->id).value_or(QDate()));
        EditEstorno->setDate(m_atual->baixa());
    });
    EditEstorno->show();
    EditEstorno->setFocus();
}

void TFormCadDupX::EstornoExit() {
    gravaEstorno();
}

bool TFormCadDupX::gravaEstorno() {
    if (!EditEstorno->isVisible() || !m_atual)
        return true;
    std::optional<QDate> baixa;
    if (!EditEstorno->isBlank()) {
        baixa = leData(EditEstorno->maskedText());
        if (!baixa) {
            invalido(QStringLiteral("Baixa"), EditEstorno->maskedText());
            return false;
        }
    }
    try {
        runTransaction(LOGON->Logon, [&] {
            const QVariantMap gravado = travaTitulo(m_atual->id, m_atual->duplicata);
            conferaBaixa(gravado, m_atual->baixa());
            Query::run(
                LOGON->Logon, QStringLiteral("UPDATE PAGARQ SET BAIXA = :BAIXA WHERE ID = :ID"),
                {{QStringLiteral("BAIXA"), baixa ? QVariant(*baixa) : nulo(QMetaType::QDate)},
                 {QStringLiteral("ID"), m_atual->id}});
        });
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
        return false;
    } catch (const BaixadaEmOutraEstacao& agora) {
        // The box shows the date as stored now, for the operator to decide again.
        avisa(baixaMudou(m_atual->duplicata, agora.baixa));
        m_atual->poeBaixa(agora.baixa);
        EditEstorno->setDate(agora.baixa);
        MaskBaixa->setDate(agora.baixa);
        return false;
    }
    m_atual->poeBaixa(baixa.value_or(QDate()));
    MaskBaixa->clear();
    return true;
}

void TFormCadDupX::ExcluirClick() {
    if (!tituloNaCaixa())
        return;
    const Titulo titulo = *m_atual;
    const auto recomeca = qScopeGuard([this] {
        limpaCaixas();
        EditDuplicata->setFocus();
    });
    if (!passaGuarda(Guarda::PromptMaster))
        return;
    if (Mensagem(kAtencao, QStringLiteral("Deseja Excluir Este Titulo ?"), QStringLiteral("2"),
                 QStringLiteral("1")) != QLatin1String("S"))
        return;
    withErrorBox([&] {
        runTransaction(LOGON->Logon, [&] {
            // Deleted meanwhile at another workstation (and perhaps registered
            // again there), the title's number may name another title's rows.
            const QVariantMap gravado = travaTitulo(titulo.id, titulo.duplicata);
            Query::run(LOGON->Logon, QStringLiteral("DELETE FROM PAGARQ WHERE ID = :ID"),
                       {{QStringLiteral("ID"), titulo.id}});
            // The title's own ledger rows: its supplier and its number, as stored.
            Query::run(
                LOGON->Logon,
                QStringLiteral("DELETE FROM PAGFIC WHERE COALESCE(CODIGO, 0) = :CODIGO "
                               "AND TRIM(DUPLICATA) = :DUPLICATA"),
                {{QStringLiteral("CODIGO"), gravado.value(QStringLiteral("CODIGO")).toLongLong()},
                 {QStringLiteral("DUPLICATA"),
                  gravado.value(QStringLiteral("DUPLICATA")).toString().trimmed()}});
        });
    });
}

void TFormCadDupX::limpaCaixas() {
    for (QLineEdit* caixa :
         {EditDuplicata, EditCodigo, EditFornecedor, EditTipo, EditBanco, EditValor, EditJuros,
          static_cast<QLineEdit*>(MaskEmissao), static_cast<QLineEdit*>(MaskVencimento),
          static_cast<QLineEdit*>(MaskBaixa)})
        caixa->clear();
    m_atual.reset();
    m_numeroNovo.clear();
    EditDuplicata->setFocus();
}
