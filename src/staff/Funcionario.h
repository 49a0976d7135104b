#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Dataset;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The balance a professional owes: the sum of DEBITO less CREDITO over the
// rows of VALES the dataset holds (a null amount counts 0), to the cent.
double saldoDevedor(const Dataset& vales);

// The professional part that the entry of debits and credits and the card
// share: "Codigo do Funcionario" (digits only), the picker "Pes&q Func", the
// name and the balance ("Saldo Devedor").
//
// Leaving the code edit for another control of the window locates the
// professional: an empty code asks the window to close (fechaJanela); a code no
// professional has shows "|      Funcionario Não Localizado...        |" and
// keeps the focus on the code; a professional found shows the name, filters
// TabVales on that code and shows the balance. The windows write and print
// only for the professional located (codigoLocalizado), never for whatever
// the code edit holds.
//
// It opens TabVendedor and TabVales; liberaTabelas() (the windows' closing)
// takes the filter off and closes them.
class ParteFuncionario : public QObject {
    Q_OBJECT
public:
    explicit ParteFuncionario(QWidget* janela);
    ~ParteFuncionario() override;

    QLineEdit* EditCodigo = nullptr;
    QPushButton* BotaoPesquisa = nullptr;
    QLabel* LabelNome = nullptr;
    QLabel* LabelSaldo = nullptr;

    const std::optional<qint64>& codigoLocalizado() const { return m_codigo; }
    QString nome() const;
    // Locates the code typed (what leaving the code edit does).
    void EditCodigoExit();
    // "Pes&q Func": the professional picker; its choice goes into the code edit.
    void BotaoPesquisaClick();
    // Empties the code, the name and the balance.
    void limpa();
    void liberaTabelas();

signals:
    void fechaJanela();
    void localizado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> m_janela;
    std::optional<qint64> m_codigo;
    bool m_abriuVendedor = false;
    bool m_abriuVales = false;
};
