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
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <numeric>

#include <gtest/gtest.h>

namespace {

class ControlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        linhas.addDataField(QStringLiteral("NOME"), FieldType::Text, 20);
        linhas.addDataField(QStringLiteral("VALOR"), FieldType::Float)
            .setDisplayFormat(QStringLiteral("0.00"));
        linhas.addDataField(QStringLiteral("DATA"), FieldType::Date);
        linhas.addDataField(QStringLiteral("ATIVO"), FieldType::Text, 1);
        linhas.addDataField(QStringLiteral("NOTAS"), FieldType::Memo);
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
    EXPECT_EQ(grade.currentIndex().row(), 3);
    linhas.remove();
    EXPECT_EQ(m->rowCount(), 3);
    linhas.close();
    EXPECT_EQ(m->rowCount(), 0);
}

// Columns take what their rows need and share the grid's width: a one-letter
// column stays narrow beside a long name, nothing wraps, and the window's width
// is used, whatever its size.
// The grid keeps the field of each column between reads; fields defined
// again (a field added moves the calculated ones after it) are found again.
TEST(GradeColunasTest, CamposDefinidosDeNovoAchadosDeNovo) {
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
    const auto larguras = [&grade] {
        QList<int> l;
        for (int c = 0; c < grade.model()->columnCount(); ++c)
            l << grade.columnWidth(c);
        return l;
    };
    const auto soma = [](const QList<int>& l) { return std::accumulate(l.begin(), l.end(), 0); };
    const int nomeInteiro = grade.fontMetrics().horizontalAdvance(longo);

    mostra(grade);
    grade.resize(700, 200);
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

TEST_F(ControlesTest, EdicaoDigitadaGravadaAoMoverOuGravar) {
    DbEdit nome;
    nome.bind(linhas, QStringLiteral("NOME"));
    nome.setLetterCase(DbEdit::LetterCase::Upper);
    DbEdit valor;
    valor.bind(linhas, QStringLiteral("VALOR"));
    EXPECT_EQ(nome.text(), QStringLiteral("ANA"));
    EXPECT_EQ(valor.text(), QStringLiteral("1,50"));

    nome.clear();
    digita(&nome, QStringLiteral("ana paula"));
    EXPECT_EQ(nome.text(), QStringLiteral("ANA PAULA"));
    EXPECT_EQ(linhas.state(), DatasetState::Edit);
    valor.selectAll();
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
    EXPECT_THROW(linhas.post(), DatabaseError);
    EXPECT_EQ(linhas.state(), DatasetState::Edit);
    linhas.cancel();
    EXPECT_EQ(valor.text(), QStringLiteral("12,50"));

    // An emptied edit writes NULL.
    valor.selectAll();
    pressiona(&valor, Qt::Key_Backspace);
    EXPECT_EQ(linhas.state(), DatasetState::Edit);
    linhas.post();
    EXPECT_TRUE(linhas.fieldByName(QStringLiteral("VALOR")).isNull());

    DbEdit senha;
    senha.setPasswordMode(true);
    EXPECT_EQ(senha.echoMode(), QLineEdit::Password);
}

TEST_F(ControlesTest, DataComMascaraMemoECaixaDeMarcar) {
    DateEdit solta;
    EXPECT_EQ(solta.maskedText(), QStringLiteral("  /  /  "));
    EXPECT_TRUE(solta.isBlank());
    solta.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(solta.maskedText(), QStringLiteral("05/03/24"));
    EXPECT_EQ(solta.date(), QDate(2024, 3, 5));

    DateEdit data;
    data.bind(linhas, QStringLiteral("DATA"));
    EXPECT_EQ(data.maskedText(), QStringLiteral("  /  /  "));
    data.setCursorPosition(0);
    digita(&data, QStringLiteral("050324"));
    EXPECT_EQ(data.maskedText(), QStringLiteral("05/03/24"));
    linhas.post();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2024, 3, 5));
    data.setCursorPosition(0);
    digita(&data, QStringLiteral("310224"));
    EXPECT_THROW(linhas.post(), DatabaseError);
    linhas.cancel();
    EXPECT_EQ(data.maskedText(), QStringLiteral("05/03/24"));

    DbMemo notas;
    notas.bind(linhas, QStringLiteral("NOTAS"));
    digita(&notas, QStringLiteral("Corte curto"));
    linhas.post();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("NOTAS")).asString(),
              QStringLiteral("Corte curto"));
    linhas.next();
    EXPECT_EQ(notas.toPlainText(), QString());

    DbCheckBox ativo;
    ativo.bind(linhas, QStringLiteral("ATIVO"));
    EXPECT_FALSE(ativo.isChecked());
    ativo.click();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("S"));
    linhas.post();
    ativo.click();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("N"));
    linhas.cancel();
    EXPECT_TRUE(ativo.isChecked());
}

// A year typed with four digits, as many write it, is the year meant: the two
// digits past the mask's end used to be dropped, "01022024" reading 2020.
TEST_F(ControlesTest, AnoDigitadoComQuatroAlgarismosNaMascaraDeData) {
    DateEdit solta;
    DbEdit comMascara;
    comMascara.bind(linhas, QStringLiteral("DATA"));
    comMascara.setDateMask(QStringLiteral("Data da admissão"));
    struct Caso {
        QLineEdit* edit;
        QString digitado;
        QString mostrado;
    };
    for (const Caso& c :
         {Caso{&solta, QStringLiteral("01022024"), QStringLiteral("01/02/24")},
          Caso{&solta, QStringLiteral("010224"), QStringLiteral("01/02/24")},
          Caso{&solta, QStringLiteral("01/02/2024"), QStringLiteral("01/02/24")},
          Caso{&solta, QStringLiteral("15031999"), QStringLiteral("15/03/99")},
          Caso{&comMascara, QStringLiteral("01022024"), QStringLiteral("01/02/24")}}) {
        SCOPED_TRACE(c.digitado.toStdString());
        c.edit->setCursorPosition(0);
        digita(c.edit, c.digitado);
        EXPECT_EQ(c.edit->displayText(), c.mostrado);
    }
    EXPECT_EQ(solta.date(), QDate(1999, 3, 15));
    // Typed into a bound edit, the date is written as meant.
    linhas.post();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2024, 2, 1));

    // A selected date is typed over as before, and a read-only one takes nothing.
    solta.selectAll();
    digita(&solta, QStringLiteral("1"));
    EXPECT_TRUE(solta.displayText().startsWith(u'1'));
    EXPECT_FALSE(solta.date().isValid());
    solta.setDate(QDate(2024, 2, 1));
    solta.setReadOnly(true);
    solta.setCursorPosition(8);
    digita(&solta, QStringLiteral("5"));
    EXPECT_EQ(solta.displayText(), QStringLiteral("01/02/24"));
}

// Tab and Shift+Tab leave the grid for the next and the previous control and
// leave the current row where it was; the arrows move inside the grid.
TEST_F(ControlesTest, TabSaiDaGradeESetasAndamDentroDela) {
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
    pressiona(grade, Qt::Key_Down);
    EXPECT_EQ(linhas.recNo(), 3);
    pressiona(grade, Qt::Key_Up);
    pressiona(grade, Qt::Key_Up);
    EXPECT_EQ(linhas.recNo(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grade);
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
    pressiona(b, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), b); // b is the end of its chain
    pressiona(c, Qt::Key_Return);
    EXPECT_EQ(cliques, 1);
}

} // namespace
