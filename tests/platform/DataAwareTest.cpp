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
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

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
