// Controls bound to datasets: the grid that follows the current row, the edits
// that start an edit when typed into and write before a post or a move, the
// masked date edit and the Enter-moves-on chain.

#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/EnterChain.h"
#include "support/Teclado.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <numeric>

#include <gtest/gtest.h>

namespace {

// Fixture with an in-memory table of three rows (ANA 1,5; BIA 2; CAU 3,25) holding text, float,
// date, one-letter flag and memo fields, plus a calculated DOBRO; each test starts on ANA.
class ControlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        linhas.addDataField(QStringLiteral("NOME"), FieldType::Text, 20);
        // The "0.00" format displays with the locale's comma, so 1.5 reads "1,50".
        linhas.addDataField(QStringLiteral("VALOR"), FieldType::Float)
            .setDisplayFormat(QStringLiteral("0.00"));
        linhas.addDataField(QStringLiteral("DATA"), FieldType::Date);
        linhas.addDataField(QStringLiteral("ATIVO"), FieldType::Text, 1);
        linhas.addDataField(QStringLiteral("NOTAS"), FieldType::Memo);
        // DOBRO is computed from the row's stored VALOR each time it is read, so when CAU's value
        // is edited to 10, DOBRO shows 20,00 without being written.
        linhas
            .addCalculatedField(QStringLiteral("DOBRO"), FieldType::Float, 0,
                                [](const Dataset& d, int r) {
                                    return QVariant(
                                        d.valueAt(r, QStringLiteral("VALOR")).toDouble() * 2);
                                })
            .setDisplayFormat(QStringLiteral("0.00"));
        linhas.createDataset();
        for (const auto& [nome, valor] :
             {std::pair{"ANA", 1.5}, std::pair{"BIA", 2.0}, std::pair{"CAU", 3.25}}) {
            linhas.append();
            linhas.fieldByName(QStringLiteral("NOME")).setString(QString::fromLatin1(nome));
            linhas.fieldByName(QStringLiteral("VALOR")).setFloat(valor);
            linhas.post();
        }
        // The cursor goes back to ANA, which is record 1, since recNo counts from 1.
        linhas.first();
    }

    MemTable linhas;
};

TEST_F(ControlesTest, GradeMostraAsLinhasESegueOCursorNosDoisSentidos) {
    DbGrid grade;
    grade.setDataset(linhas);
    grade.addColumn(QStringLiteral("NOME"), QStringLiteral("CLIENTE"));
    grade.addColumn(QStringLiteral("VALOR"));
    grade.addColumn(QStringLiteral("DOBRO"));
    // One model row per dataset row and one column per added column; row 0 of DOBRO is 1.5 × 2 =
    // 3,00.
    QAbstractItemModel* m = grade.model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(m->index(2, 0).data().toString(), QStringLiteral("CAU"));
    EXPECT_EQ(m->index(2, 1).data().toString(), QStringLiteral("3,25"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("3,00"));

    // The dataset moves: the grid follows.
    EXPECT_EQ(grade.currentIndex().row(), 0);
    linhas.next();
    EXPECT_EQ(grade.currentIndex().row(), 1);
    linhas.last();
    EXPECT_EQ(grade.currentIndex().row(), 2);

    // The grid moves: the dataset follows, posting a pending edit on the way.
    linhas.edit();
    linhas.fieldByName(QStringLiteral("VALOR")).setFloat(10);
    // Moving the grid to row 0 first posts CAU's pending edit, so the dataset lands on record 1 in
    // Browse and row 2 shows 10,00 and 20,00.
    grade.setCurrentIndex(m->index(0, 1));
    EXPECT_EQ(linhas.recNo(), 1);
    EXPECT_EQ(linhas.state(), DatasetState::Browse);
    EXPECT_EQ(m->index(2, 1).data().toString(), QStringLiteral("10,00"));
    EXPECT_EQ(m->index(2, 2).data().toString(), QStringLiteral("20,00"));

    // Rows added and removed show at once; a closed dataset shows none.
    linhas.append();
    linhas.fieldByName(QStringLiteral("NOME")).setString(QStringLiteral("DUDA"));
    linhas.post();
    EXPECT_EQ(m->rowCount(), 4);
    // The appended row becomes the current one, at index 3.
    EXPECT_EQ(grade.currentIndex().row(), 3);
    linhas.remove();
    EXPECT_EQ(m->rowCount(), 3);
    // Once the dataset is closed, the grid stays bound but its model has no rows.
    linhas.close();
    EXPECT_EQ(m->rowCount(), 0);
}

// Columns take what their rows need and share the grid's width: a one-letter
// column stays narrow beside a long name, nothing wraps, and the window's width
// is used, whatever its size.
// The grid keeps the field of each column between reads; fields defined
// again (a field added moves the calculated ones after it) are found again.
TEST(GradeColunasTest, CamposDefinidosDeNovoAchadosDeNovo) {
    // C is calculated from A; column B is requested before any field B exists, and its cells read
    // as an invalid value instead of failing.
    MemTable t;
    t.addDataField(QStringLiteral("A"), FieldType::Text, 5);
    t.addCalculatedField(QStringLiteral("C"), FieldType::Text, 5, [](const Dataset& d, int r) {
        return QVariant(d.valueAt(r, QStringLiteral("A")).toString() + QStringLiteral("!"));
    });
    t.createDataset();
    t.append();
    t.fieldByName(QStringLiteral("A")).setString(QStringLiteral("a1"));
    t.post();
    DbGrid grade;
    grade.setDataset(t);
    grade.addColumn(QStringLiteral("C"));
    grade.addColumn(QStringLiteral("B"));
    const QAbstractItemModel* m = grade.model();
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("a1!"));
    EXPECT_FALSE(m->index(0, 1).data().isValid()) << "no field B yet";

    // Redefining the table adds B ahead of the calculated C, so field positions change; the
    // columns keep showing C and B without being added again.
    t.close();
    t.addDataField(QStringLiteral("B"), FieldType::Text, 5);
    t.createDataset();
    t.append();
    t.fieldByName(QStringLiteral("A")).setString(QStringLiteral("a2"));
    t.fieldByName(QStringLiteral("B")).setString(QStringLiteral("b2"));
    t.post();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("a2!"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("b2"));
}

// The rows hold a two-letter code, a long name, a one-letter flag and a formatted value; fitting
// is on by default and word wrap is off.
TEST(GradeColunasTest, ColunasPeloConteudoEPelaLarguraDaGrade) {
    const QString longo = QStringLiteral("CARTAO CREDITO PARCELADO");
    MemTable formas;
    formas.addDataField(QStringLiteral("CD"), FieldType::Text, 2);
    formas.addDataField(QStringLiteral("NOME"), FieldType::Text, 40);
    formas.addDataField(QStringLiteral("BX"), FieldType::Text, 1);
    formas.addDataField(QStringLiteral("VALOR"), FieldType::Float)
        .setDisplayFormat(QStringLiteral("#,##0.00"));
    formas.createDataset();
    for (const auto& [cd, nome, bx] :
         {std::tuple{"01", "DINHEIRO", "S"}, std::tuple{"03", "CARTAO CREDITO PARCELADO", "C"}}) {
        formas.append();
        formas.fieldByName(QStringLiteral("CD")).setString(QString::fromLatin1(cd));
        formas.fieldByName(QStringLiteral("NOME")).setString(QString::fromLatin1(nome));
        formas.fieldByName(QStringLiteral("BX")).setString(QString::fromLatin1(bx));
        formas.fieldByName(QStringLiteral("VALOR")).setFloat(1234.5);
        formas.post();
    }
    DbGrid grade;
    grade.setDataset(formas);
    EXPECT_TRUE(grade.fitsColumns());
    EXPECT_FALSE(grade.wordWrap());
    // Reads every column's current width in column order.
    const auto larguras = [&grade] {
        QList<int> l;
        for (int c = 0; c < grade.model()->columnCount(); ++c)
            l << grade.columnWidth(c);
        return l;
    };
    const auto soma = [](const QList<int>& l) { return std::accumulate(l.begin(), l.end(), 0); };
    // The width the longest name needs in the grid's font, which the wide layout must exceed.
    const int nomeInteiro = grade.fontMetrics().horizontalAdvance(longo);

    mostra(grade);
    grade.resize(700, 200);
    // The resize is laid out through events, so they are processed before any widths are read.
    QApplication::processEvents();
    QList<int> largas = larguras();
    EXPECT_EQ(soma(largas), grade.viewport()->width()) << "a grade toda usada";
    EXPECT_GT(largas[1], nomeInteiro) << "o nome inteiro cabe";
    EXPECT_LT(largas[2], largas[1] / 3) << "uma letra não toma o lugar do nome";
    EXPECT_GE(largas[3], grade.fontMetrics().horizontalAdvance(QStringLiteral("1.234,50")));

    // Narrower than the rows need: the short columns keep their width, the
    // name gives way.
    grade.resize(260, 200);
    QApplication::processEvents();
    const QList<int> estreitas = larguras();
    EXPECT_EQ(soma(estreitas), grade.viewport()->width());
    EXPECT_LT(estreitas[1], nomeInteiro);
    EXPECT_GE(estreitas[2], grade.fontMetrics().horizontalAdvance(QStringLiteral("BX")));
    EXPECT_GE(estreitas[3], grade.fontMetrics().horizontalAdvance(QStringLiteral("1.234,50")));

    // A window that lays the columns out itself keeps them.
    grade.setFitColumns(false);
    grade.setColumnWidth(1, 50);
    grade.resize(700, 200);
    QApplication::processEvents();
    EXPECT_EQ(grade.columnWidth(1), 50);
}

// The first row of an empty list comes in empty and is filled after: its
// date and value are shown whole, not "13…" and "35,…".
TEST(GradeColunasTest, PrimeiraLinhaPreenchidaDepoisDeEntrarCabeInteira) {
    // The grid is shown and laid out while the table is still empty, so the first row arrives
    // after the first sizing.
    MemTable despesas;
    despesas.addDataField(QStringLiteral("DATA"), FieldType::Date);
    despesas.addDataField(QStringLiteral("HISTORICO"), FieldType::Text, 40);
    despesas.addDataField(QStringLiteral("VALOR"), FieldType::Float)
        .setDisplayFormat(QStringLiteral("#,##0.00"));
    despesas.createDataset();
    DbGrid grade;
    grade.setDataset(despesas);
    mostra(grade);
    grade.resize(500, 200);
    QApplication::processEvents();

    despesas.append();
    despesas.fieldByName(QStringLiteral("DATA")).setDate(QDate(2026, 3, 13));
    despesas.fieldByName(QStringLiteral("HISTORICO")).setString(QStringLiteral("LANCHE"));
    despesas.fieldByName(QStringLiteral("VALOR")).setFloat(35.5);
    despesas.post();
    QApplication::processEvents();
    // Columns 0 and 2 must be wider than the text they show (13/03/26 style date and 35,50),
    // checked against the displayed strings.
    for (int c : {0, 2}) {
        const QString mostrado = grade.model()->index(0, c).data().toString();
        EXPECT_GT(grade.columnWidth(c), grade.fontMetrics().horizontalAdvance(mostrado))
            << mostrado.toStdString();
    }
}

// Two edits are bound to the same current row, and the name edit forces upper case.
TEST_F(ControlesTest, EdicaoDigitadaGravadaAoMoverOuGravar) {
    DbEdit nome;
    nome.bind(linhas, QStringLiteral("NOME"));
    nome.setLetterCase(DbEdit::LetterCase::Upper);
    DbEdit valor;
    valor.bind(linhas, QStringLiteral("VALOR"));
    EXPECT_EQ(nome.text(), QStringLiteral("ANA"));
    EXPECT_EQ(valor.text(), QStringLiteral("1,50"));

    nome.clear();
    // Typing into a bound edit puts the dataset in Edit, and the letters are uppercased as they
    // are typed.
    digita(&nome, QStringLiteral("ana paula"));
    EXPECT_EQ(nome.text(), QStringLiteral("ANA PAULA"));
    EXPECT_EQ(linhas.state(), DatasetState::Edit);
    valor.selectAll();
    // The dot typed shows as a comma, "12,5", while editing; after the post the field's format
    // makes it "12,50".
    digita(&valor, QStringLiteral("12.5"));
    EXPECT_EQ(valor.text(), QStringLiteral("12,5"));

    linhas.next(); // the typed text is written, then posted
    EXPECT_EQ(nome.text(), QStringLiteral("BIA"));
    linhas.first();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ANA PAULA"));
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("VALOR")).asFloat(), 12.5);
    EXPECT_EQ(valor.text(), QStringLiteral("12,50"));

    // A text that is no number stops the post; the row stays in edit.
    valor.selectAll();
    digita(&valor, QStringLiteral("abc"));
    // The post throws DatabaseError and leaves the row in Edit, so cancel can restore the stored
    // 12,50.
    EXPECT_THROW(linhas.post(), DatabaseError);
    EXPECT_EQ(linhas.state(), DatasetState::Edit);
    linhas.cancel();
    EXPECT_EQ(valor.text(), QStringLiteral("12,50"));

    // An emptied edit writes NULL.
    valor.selectAll();
    // Backspace over the selected text empties the edit, which still counts as an edit, and the
    // post writes NULL.
    pressiona(&valor, Qt::Key_Backspace);
    EXPECT_EQ(linhas.state(), DatasetState::Edit);
    linhas.post();
    EXPECT_TRUE(linhas.fieldByName(QStringLiteral("VALOR")).isNull());

    // An unbound edit; password mode maps to Qt's Password echo.
    DbEdit senha;
    senha.setPasswordMode(true);
    EXPECT_EQ(senha.echoMode(), QLineEdit::Password);
}

TEST_F(ControlesTest, DataComMascaraMemoECaixaDeMarcar) {
    DateEdit solta;
    // An empty date edit shows the bare mask, with two spaces for each part.
    EXPECT_EQ(solta.maskedText(), QStringLiteral("  /  /  "));
    EXPECT_TRUE(solta.isBlank());
    solta.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(solta.maskedText(), QStringLiteral("05/03/24"));
    EXPECT_EQ(solta.date(), QDate(2024, 3, 5));

    DateEdit data;
    data.bind(linhas, QStringLiteral("DATA"));
    EXPECT_EQ(data.maskedText(), QStringLiteral("  /  /  "));
    // The caret is put at 0 so the six digits fill day, month and two-digit year in order.
    data.setCursorPosition(0);
    digita(&data, QStringLiteral("050324"));
    EXPECT_EQ(data.maskedText(), QStringLiteral("05/03/24"));
    linhas.post();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2024, 3, 5));
    data.setCursorPosition(0);
    digita(&data, QStringLiteral("310224"));
    // 31/02/24 is no date, so the post throws, and cancel brings back 05/03/24.
    EXPECT_THROW(linhas.post(), DatabaseError);
    linhas.cancel();
    EXPECT_EQ(data.maskedText(), QStringLiteral("05/03/24"));

    DbMemo notas;
    notas.bind(linhas, QStringLiteral("NOTAS"));
    digita(&notas, QStringLiteral("Corte curto"));
    linhas.post();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("NOTAS")).asString(),
              QStringLiteral("Corte curto"));
    // Moving to BIA, which has no NOTAS, empties the memo.
    linhas.next();
    EXPECT_EQ(notas.toPlainText(), QString());

    // Bound on BIA, whose ATIVO is still empty, so the box shows unchecked; checking it writes "S"
    // and unchecking writes "N".
    DbCheckBox ativo;
    ativo.bind(linhas, QStringLiteral("ATIVO"));
    EXPECT_FALSE(ativo.isChecked());
    ativo.click();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("S"));
    linhas.post();
    ativo.click();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("N"));
    // Cancel drops the unposted "N", and the box shows the posted "S" again.
    linhas.cancel();
    EXPECT_TRUE(ativo.isChecked());
}

// Tab and Shift+Tab leave the grid for the next and the previous control and
// leave the current row where it was; the arrows move inside the grid.
TEST_F(ControlesTest, TabSaiDaGradeESetasAndamDentroDela) {
    // Focus order follows the order of creation: edit, grid, button.
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* antes = new QLineEdit(&janela);
    auto* grade = new DbGrid(&janela);
    auto* depois = new QPushButton(QStringLiteral("OK"), &janela);
    layout->addWidget(antes);
    layout->addWidget(grade);
    layout->addWidget(depois);
    grade->setDataset(linhas);
    grade->addColumn(QStringLiteral("NOME"));
    grade->addColumn(QStringLiteral("VALOR"));
    mostra(janela);

    for (const bool paraTras : {false, true}) {
        // Each pass starts on record 2, so a row change caused by Tab would show.
        linhas.setRecNo(2);
        grade->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), grade);
        if (paraTras)
            pressiona(grade, Qt::Key_Backtab, {}, Qt::ShiftModifier);
        else
            pressiona(grade, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(),
                  paraTras ? static_cast<QWidget*>(antes) : static_cast<QWidget*>(depois));
        EXPECT_EQ(linhas.recNo(), 2) << "Tab não troca a linha";
    }

    grade->setFocus(Qt::TabFocusReason);
    // Down moves from record 2 to 3, and two presses of Up go from 3 back to 1 while focus stays
    // in the grid.
    pressiona(grade, Qt::Key_Down);
    EXPECT_EQ(linhas.recNo(), 3);
    pressiona(grade, Qt::Key_Up);
    pressiona(grade, Qt::Key_Up);
    EXPECT_EQ(linhas.recNo(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grade);
}

// A year typed in four digits over the dd/mm/yy mask is read as typed, never
// cut to its first two digits (29/02/2025 once became 29/02/20, a valid date of
// 2020). On leaving, the field goes back to two digits when they name the same
// year.
TEST_F(ControlesTest, AnoDigitadoComQuatroDigitosNaoEhCortado) {
    // Each case gives the text typed, the date the edit should then hold and its text after focus
    // leaves; 2025 has no 29 February, 2024 has one, 1950 keeps four digits and a three-digit year
    // gives no date.
    const struct {
        const char* digitado;
        QDate data; // invalid: no date, which the windows refuse
        const char* aoSair;
    } casos[] = {
        {"29/02/2025", QDate(), "29/02/2025"},
        {"28/02/2025", QDate(2025, 2, 28), "28/02/25"},
        {"29/02/2024", QDate(2024, 2, 29), "29/02/24"},
        {"01/01/1950", QDate(1950, 1, 1), "01/01/1950"},
        {"05/03/24", QDate(2024, 3, 5), "05/03/24"},
        {"29/02/202", QDate(), "29/02/202 "},
    };
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* data = new DateEdit;
    auto* outro = new QLineEdit;
    layout->addWidget(data);
    layout->addWidget(outro);
    mostra(janela);
    for (const auto& c : casos) {
        data->setFocus();
        // Cleared on each pass, and expected back at the blank mask before typing starts.
        data->clear();
        EXPECT_EQ(data->maskedText(), QStringLiteral("  /  /  ")) << c.digitado;
        data->setCursorPosition(0);
        digita(data, QString::fromLatin1(c.digitado));
        EXPECT_EQ(data->date(), c.data) << c.digitado;
        // Tab focus moving to the other edit triggers the rewrite on leaving.
        outro->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(data->maskedText(), QString::fromLatin1(c.aoSair)) << c.digitado;
        EXPECT_EQ(data->date(), c.data) << c.digitado;
    }

    // Bound to a field, the year typed is the year written.
    data->bind(linhas, QStringLiteral("DATA"));
    data->setFocus();
    data->setCursorPosition(0);
    digita(data, QStringLiteral("01/01/1950"));
    outro->setFocus(Qt::TabFocusReason);
    linhas.post();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("DATA")).asDate(), QDate(1950, 1, 1));
    data->setFocus();
    data->setCursorPosition(0);
    digita(data, QStringLiteral("29/02/2025"));
    // The invalid 29/02/2025 makes the post throw, and cancel restores the stored 01/01/1950 with
    // its four digits.
    EXPECT_THROW(linhas.post(), DatabaseError);
    linhas.cancel();
    EXPECT_EQ(data->maskedText(), QStringLiteral("01/01/1950"));
}

TEST(EnterChainTest, EnterPassaAoProximoControleOuClicaOBotao) {
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    auto* c = new QLineEdit;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                       static_cast<QWidget*>(ok)})
        layout->addWidget(w);
    int cliques = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++cliques; });
    // The chain runs from a to b, with b as its last member, and Return in c clicks ok.
    EnterChain enter(&janela);
    enter.chain({a, b});
    enter.linkClick(c, ok);
    janela.show();
    QApplication::setActiveWindow(&janela);
    a->setFocus();
    QApplication::processEvents();

    pressiona(a, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), b);
    // Keypad Enter acts like Return, but at the end of the chain focus stays where it is.
    pressiona(b, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), b); // b is the end of its chain
    // Return in c clicks ok exactly once.
    pressiona(c, Qt::Key_Return);
    EXPECT_EQ(cliques, 1);
}

} // namespace
