/*
 * Shows vendedor rows so one professional can be picked. Each load runs a statement on LOGON's
 * Vendedor query and copies its rows into the in-memory GCliente, which is what the grid shows.
 * The constructor loads the first twenty by name, and each change to the edit reloads with a name
 * pattern. Enter in the edit moves the focus to the grid, and done reads the current row's CODIGO.
 */
#include "dialogs/UnitBuscaVerd.h"

#include "core/Globais.h"
#include "data/UnitLogon.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ErrorBox.h"

#include <QLineEdit>

TFormBuscaVend::TFormBuscaVend(QWidget* parent) : JanelaDeBusca(parent) {
    GCliente = new MemTable(this);
    GCliente->setObjectName(QStringLiteral("GCliente"));
    GCliente->addDataField(QStringLiteral("ID"), FieldType::Integer).setRequired(true);
    GCliente->addDataField(QStringLiteral("CODIGO"), FieldType::Integer);
    GCliente->addDataField(QStringLiteral("NOME"), FieldType::Text, 30);
    GCliente->createDataset();
    montaTela();
    carrega(QStringLiteral("Select First 20 * from vendedor order by nome"), QString());
}

TFormBuscaVend::~TFormBuscaVend() = default;

void TFormBuscaVend::montaTela() {
    montaFormulario({QStringLiteral("Pesquisa Vendedor"), false, true, QStringLiteral("Nome")});
    Grade->setDataset(*GCliente);
    Grade->addColumn(QStringLiteral("CODIGO"));
    Grade->addColumn(QStringLiteral("NOME"));
    resize(460, 440);

    connect(EditBusca, &QLineEdit::textChanged, this, &TFormBuscaVend::EditBuscaChange);
    connect(EditBusca, &QLineEdit::returnPressed, this, &TFormBuscaVend::EditBuscaEnterKey);
    connect(Grade, &DbGrid::enterPressed, this, &QDialog::accept);
    connect(Grade, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
}

void TFormBuscaVend::carrega(const QString& sql, const QString& padrao) {
    Query& vendedor = LOGON->Vendedor;
    try {
        vendedor.close();
        vendedor.setSql(sql);
        // A null padrao, which is what the constructor passes, means the statement has no :NOME to
        // bind.
        if (!padrao.isNull())
            vendedor.setParam(QStringLiteral("NOME"), padrao);
        vendedor.open();
        // copyFrom runs only after open succeeds, so a failed search leaves GCliente, and the
        // grid, as they were.
        GCliente->copyFrom(vendedor);
        GCliente->first();
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
}

// Emptying the edit still searches: the pattern becomes "%%", which lists up to 25 rows in no set
// order, since the statement has no ORDER BY.
void TFormBuscaVend::EditBuscaChange() {
    // Compared with the name as stored: a name kept in small letters is not found.
    carrega(QStringLiteral("SELECT first 25 * FROM vendedor WHERE NOME LIKE :NOME"),
            QStringLiteral("%") + EditBusca->text().toUpper() + QStringLiteral("%"));
}

void TFormBuscaVend::EditBuscaEnterKey() {
    Grade->setFocus();
}

void TFormBuscaVend::done(int resultado) {
    // However the picker closes, the current professional is the choice.
    const QString codigo = GCliente->isEmpty()
                               ? QString()
                               : GCliente->fieldByName(QStringLiteral("CODIGO")).asString();
    // An empty list, or a row whose code reads empty, hands back "0" rather than an empty string.
    CodigoEscolhido = codigo.isEmpty() ? QStringLiteral("0") : codigo;
    JanelaDeBusca::done(resultado);
}
