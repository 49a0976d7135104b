#pragma once

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>

class DateEdit;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Arquivo de Duplicatas": the payable titles register. A title number typed
// and left is looked up: found, the boxes show the title; not found, after a
// question, a new title is registered. "F7/Con&firmar" writes the title with
// its ledger rows ("D" when registered, "C" when settled after "F6/&Baixar") in
// one transaction; "&Excluir" (master prompt) deletes it with its ledger rows.
//
// Confirmation, settlement reversal and deletion act only on the title last
// shown, and only while the title box still holds its number; otherwise the
// number in the box is looked up first, as leaving the box does, and nothing
// is written. A number accepted as new stays the one registered by F7 (also
// after F6, then settled at once) while the box holds it. A new number is
// checked and inserted under a lock, and a settlement re-reads its title under
// a lock: a title registered or settled meanwhile at another workstation is
// refused with a message. An edit writes only the columns whose boxes the
// operator changed, after reading the title again under a lock: another
// workstation's change of other columns survives, and one of the same columns
// refuses the edit with a message, the boxes showing the title as stored. A box
// left empty keeps the stored value; a box that holds no valid number or date
// is named in a message and nothing is written.
//
// While it is open the register's keys are the program's: F2 the calculator,
// F3 the calendar, and, while it is the active window, F6 to F9 its buttons.
class TFormCadDupX : public QDialog {
    Q_OBJECT
public:
    explicit TFormCadDupX(QWidget* parent = nullptr);
    ~TFormCadDupX() override;

    // The boxes, in the order Enter walks them.
    QLineEdit* EditDuplicata = nullptr;
    QLineEdit* EditCodigo = nullptr;
    QLineEdit* EditFornecedor = nullptr;
    DateEdit* MaskEmissao = nullptr;
    DateEdit* MaskVencimento = nullptr;
    DateEdit* MaskBaixa = nullptr;
    QLineEdit* EditTipo = nullptr;
    QLineEdit* EditBanco = nullptr;
    QLineEdit* EditValor = nullptr;
    QLineEdit* EditJuros = nullptr;
    // "Banco de Tipos": "001 BOLETO" per settlement code; leaving it copies the
    // code into "Tipo".
    QComboBox* ComboTipos = nullptr;
    // The settlement date of the current title, shown by "Limpar Baixa".
    DateEdit* EditEstorno = nullptr;

    QPushButton* BotaoBaixar = nullptr;      // "F6/&Baixar"
    QPushButton* BotaoConfirmar = nullptr;   // "F7/Con&firmar"
    QPushButton* BotaoRetornar = nullptr;    // "F8/&Retornar"
    QPushButton* BotaoBusca = nullptr;       // "F9/"
    QPushButton* BotaoFornecedor = nullptr;  // the supplier picker
    QPushButton* BotaoLimparBaixa = nullptr; // "Limpar Baixa"
    QPushButton* BotaoExcluir = nullptr;     // "&Excluir"
    QPushButton* BotaoAjuda = nullptr;
    QFrame* PainelAjuda = nullptr;

    // "S" while a title number that was not found is being registered; "S"
    // after "F6/&Baixar" until the confirmation writes the "C" ledger row.
    QString NovoTitulo = QStringLiteral("N");
    QString BaixaPendente = QStringLiteral("N");

public slots:
    void DuplicataExit();
    void CodigoExit();
    void FornecedorClick();
    void BuscaClick();
    void BaixarClick();
    void ConfirmarClick();
    void LimparBaixaClick();
    void EstornoExit();
    void ExcluirClick();
    void HandleDupMessage(const QKeyEvent& tecla);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Titulo {
        qint64 id = 0;
        QString duplicata;
        // The columns as stored when the title was shown (or as the window
        // wrote them since): what another workstation may have changed.
        QVariantMap lido;
        // What each column's box showed then: a box whose text differs holds
        // a change of the operator's.
        QHash<QString, QString> mostrado;
        QDate baixa() const;
        void poeBaixa(const QDate& data);
    };
    // What the boxes hold for a write: a column is set only when its box does.
    struct Valores;

    void montaTela();
    void preencheTipos();
    bool localizaTitulo(const QString& numero);
    bool carregaTitulo(const QString& condicao, const QVariant& valor);
    bool tituloNaCaixa();
    // Whether the title box holds the number accepted as new by the question,
    // whose boxes the operator is filling (F6 turns new-title mode off).
    bool numeroNovoNaCaixa() const;
    // Writes the settlement date of the reversal box to the current title;
    // false when it could not (the message has been shown).
    bool gravaEstorno();
    // The boxes that show a column of the title, by column.
    QList<std::pair<QString, QLineEdit*>> caixasDasColunas() const;
    std::optional<Valores> leCaixas();
    void gravaTitulo(const Valores& valores);
    void mostraGravado();
    void limpaCaixas();

    std::optional<Titulo> m_atual;
    QString m_numeroNovo;  // trimmed; empty when no number was accepted as new
    bool m_saindo = false; // while the title box is being left
};
