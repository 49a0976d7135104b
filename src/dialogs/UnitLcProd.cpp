/*
 * The product and composition picker, on its own query QProd over the LOGON connection. It opens
 * on an unfiltered list of the first 20 products. Typing, or switching the group once something is
 * typed, rebuilds the SQL through abre with a name filter for the mode read from the radio
 * buttons. Enter or a double click in the grid accepts. done reads the current row into the two
 * results, whatever way the window closes, and then closes the query.
 */
#include "dialogs/UnitLcProd.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Products and compositions come in the same three columns, the price named
// VALOR for both (a composition keeps its price in VALOT).
const QString kProdutos = QStringLiteral("CODIGO, NOME, VALOR FROM Produtos");
// The alias lets one grid column and one display format serve both tables.
const QString kComposicoes = QStringLiteral("CODIGO, NOME, VALOT AS VALOR FROM KitMaster");
// The leading newline keeps the clause apart from FROM. The :NOME parameter receives the typed
// text between "%" signs, so a match may sit anywhere in the name.
const QString kFiltro = QStringLiteral("\nWHERE (UPPER(NOME) LIKE :NOME)");

} // namespace

TFormLcPro::TFormLcPro(QWidget* parent) : JanelaDeBusca(parent) {
    QProd = new Query(LOGON->Logon, this);
    QProd->setObjectName(QStringLiteral("QProd"));
    montaTela();
    // The opening list carries no filter, as LabelPrimeiros announces.
    abre(QStringLiteral("SELECT first 20 ") + kProdutos, false);
}

TFormLcPro::~TFormLcPro() = default;

void TFormLcPro::montaTela() {
    montaFormulario({QStringLiteral("Pesquisa de Produto"), true, true, QStringLiteral("Nome")});

    GrupoCadastro = new QGroupBox(QStringLiteral("| Cadastro de |"), this);
    auto* linhaGrupo = new QHBoxLayout(GrupoCadastro);
    OpcaoProdutos = new QRadioButton(QStringLiteral("Nome/Produtos"), GrupoCadastro);
    OpcaoComposicoes = new QRadioButton(QStringLiteral("Composições (kits)"), GrupoCadastro);
    OpcaoProdutos->setChecked(true);
    linhaGrupo->addWidget(OpcaoProdutos);
    linhaGrupo->addWidget(OpcaoComposicoes);
    linhaGrupo->addStretch();
    m_grupo = new QButtonGroup(this);
    // The ids are what idClicked passes on; modo() reads the radio button itself.
    m_grupo->addButton(OpcaoProdutos, 0);
    m_grupo->addButton(OpcaoComposicoes, 1);
    areaExtra()->addWidget(GrupoCadastro);

    LabelPrimeiros = new QLabel(QStringLiteral("Visualiza os 20 primeiros produtos"), this);
    LabelPrimeiros->setStyleSheet(QStringLiteral("color: #5a6270;"));
    areaExtra()->addWidget(LabelPrimeiros);

    Grade->setDataset(*QProd);
    Grade->addColumn(QStringLiteral("CODIGO"));
    Grade->addColumn(QStringLiteral("NOME"));
    Grade->addColumn(QStringLiteral("VALOR"), QStringLiteral("VALOR"));
    Grade->installEventFilter(this);
    EditBusca->installEventFilter(this);
    resize(640, 480);

    connect(EditBusca, &QLineEdit::textChanged, this, &TFormLcPro::EditBuscaChange);
    connect(m_grupo, &QButtonGroup::idClicked, this, &TFormLcPro::GrupoCadastroClick);
    // The choice is taken before accept; done takes it again from the same row.
    connect(Grade, &DbGrid::enterPressed, this, [this] {
        ProdutoEscolhido = escolhaAtual();
        accept();
    });
    connect(Grade, &QAbstractItemView::doubleClicked, this, &TFormLcPro::GradeDblClick);
}

int TFormLcPro::modo() const {
    return OpcaoComposicoes->isChecked() ? 1 : 0;
}

QString TFormLcPro::escolhaAtual() const {
    // With no row the code is empty, and in mode 1 escolhaAtual then returns just "0".
    const QString codigo = QProd->isOpen() && !QProd->isEmpty()
                               ? QProd->fieldByName(QStringLiteral("CODIGO")).asString()
                               : QString();
    // For example, composition 15 comes back as "015", while product 15 comes back as "15".
    return modo() == 1 ? QStringLiteral("0") + codigo : codigo;
}

void TFormLcPro::abre(const QString& sql, bool comFiltro) {
    try {
        // Each call replaces the whole SQL. Typing "sab" binds "%SAB%".
        QProd->setSql(comFiltro ? sql + kFiltro : sql);
        if (comFiltro)
            QProd->setParam(QStringLiteral("NOME"), QStringLiteral("%") +
                                                        EditBusca->text().toUpper() +
                                                        QStringLiteral("%"));
        QProd->open();
        // The format is set after open, when the field exists. On an error the box is shown and
        // the grid keeps whatever the query now holds.
        QProd->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("0.00"));
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

void TFormLcPro::EditBuscaChange() {
    if (EditBusca->text().toUpper().isEmpty())
        return;
    // Without "first 20", so a typed search lists every match, while a mode switch lists at most
    // 20.
    abre(QStringLiteral("SELECT ") + (modo() == 1 ? kComposicoes : kProdutos), true);
}

void TFormLcPro::EditBuscaEnterKey() {
    Grade->setFocus();
}

void TFormLcPro::GrupoCadastroClick() {
    // With nothing typed the list stays as it is, whatever the mode says.
    if (EditBusca->text().toUpper().isEmpty())
        return;
    abre(QStringLiteral("SELECT first 20 ") + (modo() == 1 ? kComposicoes : kProdutos), true);
}

void TFormLcPro::GradeKeyPress() {
    ProdutoEscolhido = escolhaAtual();
}

void TFormLcPro::GradeDblClick() {
    ProdutoEscolhido = escolhaAtual();
    accept();
}

void TFormLcPro::done(int resultado) {
    // However the picker closes, the current row is the choice.
    if (QProd->isOpen()) {
        // CodigoEscolhido gets the plain code. If the query is not open, both results keep their
        // earlier values.
        CodigoEscolhido =
            QProd->isEmpty() ? QString() : QProd->fieldByName(QStringLiteral("CODIGO")).asString();
        ProdutoEscolhido = escolhaAtual();
        QProd->close();
    }
    JanelaDeBusca::done(resultado);
}

bool TFormLcPro::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (objeto == EditBusca && enter) {
            EditBuscaEnterKey();
            return true;
        }
        // Only keys that produce text update the choice; arrows and Enter do not.
        if (objeto == Grade && !enter && !tecla->text().isEmpty())
            GradeKeyPress();
    }
    return JanelaDeBusca::eventFilter(objeto, evento);
}
