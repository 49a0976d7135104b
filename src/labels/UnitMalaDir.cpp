/*
 * Runs the direct-mail dialog. Its inputs are a label height, a filter decided by the first two
 * characters of an editable combo, and a month or client code in an edit shown only for filters 01
 * and 02. verifica normalizes the edit and the height and rejects an unknown filter.
 * selecionaLinhas then reads CLIENTES through TabRela with the WHERE clause of that filter and
 * turns the rows into label bands. criaRelatorio opens the three-across label page with the row
 * height taken from the field.
 */
#include "labels/UnitMalaDir.h"

#include "core/Numeros.h"
#include "data/UnitLogon.h"
#include "labels/EtiHist.h"
#include "labels/PaginaEtiquetas.h"
#include "labels/UnitHisEtiQui.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/ui/EnterChain.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The codes opcao() is compared with; each combo item begins with one of them.
const QString kTodos = QStringLiteral("00");
const QString kAniversario = QStringLiteral("01");
const QString kCliente = QStringLiteral("02");

// A whole number, however large: one no client code holds still names no
// client, and is not replaced by client 1.
bool ehInteiro(const QString& texto) {
    // parseInteger accepts a number that fits, and leCampoNumerico is asked only whether the text
    // is a number too large, so both count as whole and keep the text as typed. Text neither
    // accepts is replaced by "1" in verifica.
    return values::parseInteger(texto).has_value() ||
           leCampoNumerico(QString(), texto, kColunaInteira).situacao ==
               SituacaoNumero::GrandeDemais;
}

} // namespace

TFormMalaDir::TFormMalaDir(QWidget* parent)
    : DialogoRelatorio(QStringLiteral(".: Mala Direta - Etiquetas Endereços :."), parent) {
    // TabRela runs on the logon connection and is reused, closed and reset, by each
    // selecionaLinhas.
    TabRela = new Query(LOGON->Logon, this);
    montaTela();
}

TFormMalaDir::~TFormMalaDir() = default;

void TFormMalaDir::montaTela() {
    cabecalho(QStringLiteral("Mala Direta"));
    EditAltura = new CampoAlturaEtiqueta(this);
    BotaoPadrao = new QPushButton(QStringLiteral("Restaurar Padrão"), this);
    linha(QStringLiteral("Tamanho da Etiqueta (megapixal)"), {EditAltura, BotaoPadrao});
    auto* avisos = new QLabel(
        QStringLiteral("Somente informar numeros inteiros\nCoordenadas informadas em Pixels"),
        this);
    avisos->setStyleSheet(QStringLiteral("color: #5a6670;"));
    layout()->addWidget(avisos);

    ComboFiltro = new QComboBox(this);
    // Editable, so opcao() can return any two characters, not only 00, 01 or 02; verifica rejects
    // the others.
    ComboFiltro->setEditable(true);
    ComboFiltro->addItems({QStringLiteral("00 - Todos os Clientes"),
                           QStringLiteral("01 - Filtrar por aniversario"),
                           QStringLiteral("02 - Filtrar por cliente (Cod)")});
    ComboFiltro->setMinimumWidth(240);
    linha(QStringLiteral("Filtro para impressão"), {ComboFiltro});
    LabelFiltro = new QLabel(this);
    // Starts at "1" and hidden; FiltroChange or Enter in the combo shows it.
    EditFiltro = new QLineEdit(QStringLiteral("1"), this);
    EditFiltro->setFixedWidth(80);
    auto* fila = new QHBoxLayout;
    fila->addWidget(LabelFiltro);
    fila->addWidget(EditFiltro);
    fila->addStretch();
    static_cast<QBoxLayout*>(layout())->addLayout(fila);
    LabelFiltro->hide();
    EditFiltro->hide();

    botoes(QStringLiteral("Retornar"), QStringLiteral("Confirmar"));

    auto* enter = new EnterChain(this);
    enter->link(EditAltura, ComboFiltro);
    enter->link(EditFiltro, BotaoImprimir);
    // Enter in the combo is caught in eventFilter because its target depends on the chosen filter.
    ComboFiltro->installEventFilter(this);
    connect(BotaoPadrao, &QPushButton::clicked, this, &TFormMalaDir::RestaurarPadraoClick);
    // currentTextChanged also fires while typing in the editable combo, so typing "02" shows the
    // code edit at once.
    connect(ComboFiltro, &QComboBox::currentTextChanged, this, &TFormMalaDir::FiltroChange);
    resize(460, 300);
}

QString TFormMalaDir::opcao() const {
    // For "01 - Filtrar por aniversario" this gives "01"; a typed "1" gives "1", which matches
    // none of the codes.
    return ComboFiltro->currentText().left(2);
}

void TFormMalaDir::RestaurarPadraoClick() {
    // Only the height is restored; the filter and its value stay as they are.
    EditAltura->setText(QStringLiteral("100"));
}

void TFormMalaDir::FiltroChange() {
    const QString escolha = opcao();
    // Any other text, a typed one included, hides the edit but leaves its value untouched.
    const bool mostra = escolha == kAniversario || escolha == kCliente;
    if (escolha == kAniversario) {
        LabelFiltro->setText(QStringLiteral("Aniversariante do mes "));
        // Each change resets the value: switching to 01 gives month "01", switching to 02 gives
        // code "0".
        EditFiltro->setText(QStringLiteral("01"));
    } else if (escolha == kCliente) {
        LabelFiltro->setText(QStringLiteral("Codigo do Cliente "));
        EditFiltro->setText(QStringLiteral("0"));
    }
    LabelFiltro->setVisible(mostra);
    EditFiltro->setVisible(mostra);
}

// Enter in the list goes to the month or the code, or straight to "Confirmar"
// when every client is wanted.
bool TFormMalaDir::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ComboFiltro && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Every code but 00, an unknown typed one included, shows the edit and moves focus
            // there; verifica later rejects the unknown one.
            if (opcao() != kTodos) {
                LabelFiltro->show();
                EditFiltro->show();
                EditFiltro->setFocus();
            } else {
                BotaoImprimir->setFocus();
            }
            // Returning true consumes the key, so the combo does not handle this Enter itself.
            return true;
        }
    }
    return DialogoRelatorio::eventFilter(objeto, evento);
}

void TFormMalaDir::verifica() {
    DialogoRelatorio::verifica();
    // Checked even while the edit is hidden, so a leftover value is kept only if it is a whole
    // number.
    if (!ehInteiro(EditFiltro->text()))
        EditFiltro->setText(QStringLiteral("1"));
    EditAltura->setText(alturaValida(EditAltura->text()));
    const QString escolha = opcao();
    // Any code outside the three ends verifica with an exception quoting the combo's full text.
    if (escolha != kTodos && escolha != kAniversario && escolha != kCliente)
        throw DatabaseError(QStringLiteral("Filtro para impressão \"%1\" desconhecido: escolha "
                                           "00, 01 ou 02 na lista.")
                                .arg(ComboFiltro->currentText()));
}

std::shared_ptr<const report::ReportSource> TFormMalaDir::selecionaLinhas() {
    const QString colunas =
        QStringLiteral("SELECT NOME, ENDERECO, CIDADE, ESTADO, CEP FROM CLIENTES");
    const QString escolha = opcao();
    // Closing and clearing the parameters first keeps a MES or CODIGO bound on an earlier run out
    // of the new SQL.
    TabRela->close();
    TabRela->clearParams();
    if (escolha == kAniversario) {
        TabRela->setSql(colunas + QStringLiteral(" WHERE DEPEN4 = :MES ORDER BY ID"));
        // DEPEN4 is compared with two-digit text: "3" or " 3 " binds "03", "12" binds "12". There
        // is no range check, so "13" is bound as it is.
        TabRela->setParam(QStringLiteral("MES"),
                          QStringLiteral("%1").arg(EditFiltro->text().trimmed().toInt(), 2, 10,
                                                   QLatin1Char('0')));
    } else if (escolha == kCliente) {
        // A number no INTEGER holds names no client: cut to 32 bits it would
        // name another one.
        const std::optional<qint64> codigo = leInteiro(EditFiltro->text());
        // When leInteiro gives no value, empty label bands come back and no query runs.
        if (!codigo)
            return bandasDeEtiquetas({}, true);
        TabRela->setSql(colunas + QStringLiteral(" WHERE CODIGO = :CODIGO ORDER BY ID"));
        TabRela->setParam(QStringLiteral("CODIGO"), *codigo);
    } else {
        TabRela->setSql(colunas + QStringLiteral(" ORDER BY ID"));
    }
    TabRela->open();
    QList<EnderecoEtiqueta> enderecos;
    // recordCount only sizes the list in advance; the loop stops at eof.
    enderecos.reserve(TabRela->recordCount());
    for (TabRela->first(); !TabRela->eof(); TabRela->next()) {
        const auto texto = [this](const char* campo) {
            // Each column is read by name from the current row, as text.
            return TabRela->fieldByName(QString::fromLatin1(campo)).asString();
        };
        enderecos.append(
            {texto("NOME"), texto("ENDERECO"), texto("CIDADE"), texto("ESTADO"), texto("CEP")});
    }
    // Closed once the addresses are copied into the list, before the bands are built.
    TabRela->close();
    return bandasDeEtiquetas(enderecos, true);
}

std::unique_ptr<JanelaRelatorio>
TFormMalaDir::criaRelatorio(std::shared_ptr<const report::ReportSource> linhas) {
    auto janela = std::make_unique<TFormHisEtiQui>(std::move(linhas));
    // The band height is the field's text as a whole number, as verifica left it.
    janela->QRBand1->setHeight(EditAltura->text().toInt());
    return janela;
}
