#pragma once

#include "platform/ui/UpperCaseEdit.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class DbGrid;
class QIcon;
class EnterChain;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class Table;

// The shape every register of the program shares: a code edit not bound to
// the table; "Novo" proposes the last code + 1 without writing; leaving the
// code edit searches the code (and, where the register says so, creates a
// missing one after a question); the fields walked with Enter; first,
// previous, next and last; "Excluir" after "Deseja Excluir Este Registro ?".
//
// A register is a subclass that declares itself in its constructor and then
// opens:
//
//   TFormForne::TFormForne(QWidget* parent) : Cadastro(parent) {
//       DefinicaoCadastro d;
//       d.titulo = ".:  Cadastro de Fornecedor  :.";
//       d.faixa = "Cadastro de Fornecedor";
//       d.tabela = &Tabela->TabForne;
//       d.naoCadastrado = "Fornecedor Nao Cadastrado";
//       d.campos = {ligado("Fornecedor", "NOME"), ligado("Endereço", "ENDERECO"), ...};
//       montaCadastro(d);
//       abreCadastro();
//   }
//
// and overrides the few hooks below where it does more (the client's photo,
// the payment methods' checks). Bound fields make "Confirme" store the current
// row; plain fields make it write the row of the typed code.
//
// The table is read a page at a time in code order: opening, the moves and
// the search of a code are each one keyed select, whatever its size.
//
// The buttons of the bar are speed buttons: a click gives them no focus, so
// pressing one neither runs the code search nor ends a typed field; Tab
// reaches them, and Enter or Space presses the one with the focus. A change typed into
// the bound fields is stored by every action that moves or reopens the table,
// and a store the database refuses is shown with the row left in edit.

// What a declared field is.
enum class TipoCampo {
    Ligado,  // a data-aware edit of the current row
    Livre,   // a plain edit; "Confirme" writes it into the row of the typed code
    Exibido, // shown only, never typed into (the operator of the last change)
};

struct CampoCadastro {
    QString legenda;
    QString coluna;
    TipoCampo tipo = TipoCampo::Ligado;
    LetterCase caixa = LetterCase::Upper;
    // Width of the edit in characters; 0 takes what the line leaves.
    int largura = 0;
    // Starts a new line of the form.
    bool novaLinha = true;
    // A plain field that "Novo" leaves as it is.
    bool mantemNoNovo = false;
    // A bound date, typed over the date mask.
    bool data = false;
};

// The declarations of fields, one line of the form per call:
//   ligado("Cidade", "CIDADE", 22), ligado("Estado", "ESTADO", 4, NaMesmaLinha)
enum LinhaDoCampo : bool { NaMesmaLinha = false, NovaLinha = true };

inline CampoCadastro ligado(const QString& legenda, const QString& coluna, int largura = 0,
                            LinhaDoCampo linha = NovaLinha, LetterCase caixa = LetterCase::Upper) {
    CampoCadastro c{legenda, coluna, TipoCampo::Ligado, caixa};
    c.largura = largura;
    c.novaLinha = linha;
    return c;
}
inline CampoCadastro ligadoData(const QString& legenda, const QString& coluna, int largura = 0,
                                LinhaDoCampo linha = NovaLinha) {
    CampoCadastro c = ligado(legenda, coluna, largura, linha, LetterCase::Normal);
    c.data = true;
    return c;
}
inline CampoCadastro exibido(const QString& legenda, const QString& coluna, int largura = 0,
                             LinhaDoCampo linha = NovaLinha) {
    CampoCadastro c{legenda, coluna, TipoCampo::Exibido, LetterCase::Normal};
    c.largura = largura;
    c.novaLinha = linha;
    return c;
}
inline CampoCadastro livre(const QString& legenda, const QString& coluna, int largura = 0,
                           LinhaDoCampo linha = NovaLinha, bool mantemNoNovo = false) {
    CampoCadastro c{legenda, coluna, TipoCampo::Livre, LetterCase::Upper};
    c.largura = largura;
    c.novaLinha = linha;
    c.mantemNoNovo = mantemNoNovo;
    return c;
}

// What leaving the code edit does.
enum class BuscaDoCodigo {
    // Found: the code is shown with its mask and the focus goes to the first
    // field. Missing: the register's question; "S" creates the row at once.
    PerguntaECria,
    // Found: the plain fields show the row; missing: they are emptied.
    MostraCampos,
    // Nothing: the code counts only when "Confirme" writes.
    Nenhuma,
};

// What a code edit left with a text that is no code does.
enum class CodigoInvalido {
    FechaJanela, // closes the register
    VoltaAZero,  // the edit shows "0" and keeps the focus; 0 itself is no code
};

struct DefinicaoCadastro {
    QString titulo; // the window's caption
    QString faixa;  // the title band
    Table* tabela = nullptr;
    QString colunaCodigo = QStringLiteral("CODIGO");
    QString mascara = QStringLiteral("000000");
    QString dicaCodigo;
    BuscaDoCodigo busca = BuscaDoCodigo::PerguntaECria;
    QString naoCadastrado; // the question before a missing code is created
    CodigoInvalido codigoInvalido = CodigoInvalido::VoltaAZero;
    // Enter in the code edit goes to a "Procura" button of no action of its
    // own, so that the search runs, instead of to the first field.
    bool botaoProcura = false;
    QList<CampoCadastro> campos;
    // A read-only grid of the code and the plain fields; a row chosen in it is
    // copied into the edits.
    bool grade = false;
    // The optional buttons.
    bool alterar = false;
    bool localizar = false;
    QString legendaConfirma = QStringLiteral("Confirme");
    QString dicaNovo;
    QString dicaExcluir;
    QString dicaLocalizar;
};

// A button of a register's tool bar: the picture over the caption (the picture
// alone without one), flat; a click gives it no focus, so that pressing it
// neither runs the code search nor ends a typed field, and Tab reaches it.
QToolButton* botaoDaBarra(const QString& legenda, const QIcon& icone, QWidget* pai);
// The thin upright line between two groups of the bar's buttons.
void separadorDaBarra(QBoxLayout* linha, QWidget* barra);
// The bar's "Retornar", alone at its right end.
QToolButton* retornarDaBarra(QBoxLayout* linha, QWidget* barra);

class Cadastro : public QDialog {
    Q_OBJECT
public:
    ~Cadastro() override;

    QLabel* Faixa = nullptr;
    QLineEdit* EditCodigo = nullptr;
    QPushButton* BotaoProcura = nullptr; // only with botaoProcura
    QToolButton* BotaoPrimeiro = nullptr;
    QToolButton* BotaoAnterior = nullptr;
    QToolButton* BotaoProximo = nullptr;
    QToolButton* BotaoUltimo = nullptr;
    QToolButton* BotaoNovo = nullptr;
    QToolButton* BotaoAlterar = nullptr; // only with alterar
    QToolButton* BotaoExcluir = nullptr;
    QToolButton* BotaoLocalizar = nullptr; // only with localizar
    QToolButton* BotaoRetornar = nullptr;
    QPushButton* BotaoConfirma = nullptr;
    DbGrid* Grade = nullptr; // only with grade

    // The edit of a declared field, by its column.
    QLineEdit* campo(const QString& coluna) const;
    Table& tabela() const;
    const DefinicaoCadastro& definicao() const { return m_def; }

public slots:
    void PrimeiroClick();
    void AnteriorClick();
    void ProximoClick();
    void UltimoClick();
    void NovoClick();
    void AlterarClick();
    void ExcluirClick();
    void LocalizarClick();
    void ConfirmaClick();
    void RetornarClick();
    // Runs when the focus leaves the code edit for another control of the window.
    void EditCodigoExit();
    // The grid's current row into the edits.
    void GradeClick();

public:
    void done(int resultado) override;

protected:
    explicit Cadastro(QWidget* parent = nullptr);

    // Builds the window from the declaration; the areas below are then free
    // for the register's own controls.
    void montaCadastro(const DefinicaoCadastro& definicao);
    // The opening: the table reopened in code order, on its first row.
    void abreCadastro();

    // Beside the fields (the client's photo) and under them (notes, a memo).
    QVBoxLayout* areaLateral() const { return m_lateral; }
    QVBoxLayout* areaInferior() const { return m_inferior; }
    EnterChain& enter() const { return *m_enter; }

    // The code edit's text as a code; nullopt when it is none.
    std::optional<qint64> codigoDigitado() const;
    QString codigoFormatado(qint64 codigo) const;

    // --- hooks
    // After the record on screen changed (a move, the search, "Novo", a delete).
    virtual void registroMostrado() {}
    // A missing code was just created and stored; the row is current.
    virtual void registroCriado() {}
    // A text refuses the delete of the current row before the question.
    virtual QString recusaExclusao() const { return {}; }
    // The row of this code was deleted.
    virtual void registroExcluido(qint64 /*codigo*/) {}
    // Bound registers: the row is in edit, just before "Confirme" stores it.
    virtual void antesDeGravar() {}
    // Plain registers: a text refuses what "Confirme" would write.
    virtual QString recusaGravacao() const { return {}; }
    // "Localizar": runs the register's picker, which leaves its choice in
    // CodigoEscolhido.
    virtual void abreLocalizador() {}

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Campo;

    void montaFaixa(QBoxLayout* coluna);
    void montaBotoes(QBoxLayout* coluna);
    void montaCampos(QBoxLayout* coluna);
    void ligaEnter();

    // Runs the steps (a reopen and a move) with the table's views told once,
    // at the end, instead of at each step.
    void semAvisosIntermediarios(const std::function<void()>& passos);
    void reabreOrdenado();
    void restauraTabela();
    void guardaPendente();
    void mostraRegistro();
    void mostraCamposLivres();
    void limpaCamposLivres(bool novo);
    QWidget* primeiroCampo() const;
    void buscaCriando(qint64 codigo);
    void gravaLivre();
    void gravaLigado();
    void codigoInvalido();

    DefinicaoCadastro m_def;
    QList<Campo*> m_campos;
    QVBoxLayout* m_lateral = nullptr;
    QVBoxLayout* m_inferior = nullptr;
    EnterChain* m_enter = nullptr;
    QString m_ordemAnterior;
    int m_paginaAnterior = 0;
    bool m_buscando = false;
    // A key went down in the grid and has not come up yet.
    bool m_teclaNaGrade = false;
};
