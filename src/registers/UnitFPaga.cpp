/*
 * Defines the payment-method register on the Cadastro frame, keyed by column CD with mask "00",
 * with two unbound fields, NOME and BX, and a read-only side memo of usage notes. Cadastro asks
 * recusaGravacao before a store and recusaExclusao before a delete; a non-empty text is the
 * refusal shown. recusaFormaPagamento holds the store rules as a static function over the typed
 * code and BX.
 */
#include "registers/UnitFPaga.h"

#include "data/UnitTabela.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

const QString kCodigoForaDaFaixa =
    QStringLiteral("|   O codigo da forma de pagamento deve ser de 01 a 99   |");
const QString kBxInvalido = QStringLiteral("|   BX deve ser S, N ou C   |");
const QString kDinheiroNaoSeExclui =
    QStringLiteral("|   A forma de pagamento 01 - Dinheiro nao pode ser excluida   |");

// The code of cash, the only method recusaExclusao refuses to delete.
constexpr qint64 kDinheiro = 1;

// Each entry is one line of the side memo; the text holds accented characters, hence the UTF-8
// conversion below.
const char* const kConsideracoes[] = {
    "======   Considerações: ============",
    "- Nunca mude o codigo 01 - Dinheiro, ",
    "pois o sistema reservou esse codigo para ",
    "essa forma de pagamento",
    "",
    "- BX - Marcar S para os tipos como ",
    "cartão e outras formas de pagamenos, ",
    "assim o sistema lanca um debito e um ",
    "credito ao mesmo tempo na conta do ",
    "cliente",
    "",
    "- BX - Marcar N para os casos como ",
    "conta corrente, assim o valor fica em ",
    "aberto na conta do cliente",
    "",
    "- BX - Marcar C para os Cartões Credido ",
    "ou debito (com taxas)",
    "",
    "- Cuidado ao excluir forma de ",
    "pagamento, pois se ja houver ",
    "pagamentos realizados com esse codigo, ",
    "isso poderá trazer erro nos relatorios",
    "",
    "- O codigo da forma de pagamento não ",
    "pode ultrapassar 2 digitos",
};

} // namespace

TFormFPaga::TFormFPaga(QWidget* parent) : Cadastro(parent) {
    DefinicaoCadastro d;
    d.titulo = QStringLiteral("bom ");
    d.faixa = QStringLiteral("Cadastro de forma Pagamento");
    d.tabela = &Tabela->TabForma;
    d.colunaCodigo = QStringLiteral("CD");
    d.mascara = QStringLiteral("00");
    d.busca = BuscaDoCodigo::MostraCampos;
    // The fields are livre, so what the edits hold reaches the table only through the base's
    // store.
    d.grade = true;
    const bool novoMantemBx = true;
    d.campos = {livre(QStringLiteral("Nome"), QStringLiteral("NOME"), 22),
                livre(QStringLiteral("BX"), QStringLiteral("BX"), 3, NaMesmaLinha, novoMantemBx)};
    montaCadastro(d);

    QStringList linhas;
    for (const char* linha : kConsideracoes)
        linhas << QString::fromUtf8(linha);
    MemoConsideracoes = new QPlainTextEdit(linhas.join(u'\n'), this);
    MemoConsideracoes->setReadOnly(true);
    // Read-only and without focus, so Tab and Enter pass over the notes.
    MemoConsideracoes->setFocusPolicy(Qt::NoFocus);
    MemoConsideracoes->setFixedWidth(300);
    MemoConsideracoes->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: #fffbe6; border: 1px solid #e3d9a8; color: #4a3f1c; }"));
    areaLateral()->addWidget(MemoConsideracoes, 1);

    resize(760, 520);
    abreCadastro();
}

TFormFPaga::~TFormFPaga() = default;

QString TFormFPaga::recusaFormaPagamento(const QString& codigo, const QString& bx) {
    // The code is checked before BX, so only the first problem is reported. "05" with "s " gives 5
    // and "S", and passes; "0", "100" and text that is no number all fail the range check.
    const std::optional<qint64> numero = values::parseInteger(codigo);
    if (!numero || *numero < 1 || *numero > 99)
        return kCodigoForaDaFaixa;
    // Spaces and case are ignored: " c" counts as "C".
    const QString letra = bx.trimmed().toUpper();
    if (letra != u"S" && letra != u"N" && letra != u"C")
        return kBxInvalido;
    return {};
}

QString TFormFPaga::recusaGravacao() const {
    // Both values are taken from the edits, as typed, not from the row.
    return recusaFormaPagamento(EditCodigo->text(), campo(QStringLiteral("BX"))->text());
}

QString TFormFPaga::recusaExclusao() const {
    // Reads the code of the table's current row, not the code edit: deleting the row holding 01 is
    // refused whatever is typed.
    if (tabela().fieldByName(QStringLiteral("CD")).asInteger() == kDinheiro)
        return kDinheiroNaoSeExclui;
    return {};
}
